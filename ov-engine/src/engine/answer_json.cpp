#include <cmath>

#include "engine/answer.h"
#include "json/json_write.h"
#include "num/json_float_text.h"
#include "pack/model.h"

namespace ov {
namespace {

void append_number(std::string& out, double x) {
    if (std::isfinite(x)) {
        append_json_float_text(out, x);
    } else {
        out += "null";
    }
}

// The keys are this file's own names, none of which needs escaping.
void append_key(std::string& out, std::string_view key) {
    out += ",\"";
    out += key;
    out += "\":";
}

// The fixed texts of an answer, from the answer or from the capability they were left with.
struct FixedTextViews {
    std::string_view phrase;
    const std::vector<std::string>& assumptions;
    std::string_view name;
    std::string_view equation;
};

}  // namespace

void append_answer_json(std::string& out, const Answer& a) {
    append_answer_json(out, a, nullptr);
}

void append_answer_json(std::string& out, const Answer& a, const Capability* texts_from) {
    // As solved_answer copies them: the first output's meaning, the assumptions, name and method.
    const FixedTextViews texts =
        texts_from ? FixedTextViews{texts_from->outputs.empty()
                                        ? std::string_view()
                                        : std::string_view(texts_from->outputs.front().meaning),
                                    texts_from->assumptions, texts_from->name, texts_from->method}
                   : FixedTextViews{a.phrase, a.assumptions, a.name, a.equation};
    out += "{\"outcome\":";
    append_json_string(out, a.outcome);
    append_key(out, "message");
    append_json_string(out, a.message);
    append_key(out, "value");
    if (a.value) {
        append_number(out, *a.value);
    } else {
        out += "null";
    }
    append_key(out, "unit");
    if (a.unit) {
        append_json_string(out, *a.unit);
    } else {
        out += "null";
    }
    if (a.solved_for) {
        append_key(out, "solved_for");
        append_json_string(out, *a.solved_for);
    }
    if (!a.si.empty()) {
        append_key(out, "si");
        out += '[';
        for (std::size_t i = 0; i < a.si.size(); ++i) {
            if (i) out += ',';
            out += '[';
            append_json_string(out, a.si[i].first);
            out += ',';
            append_number(out, a.si[i].second);
            out += ']';
        }
        out += ']';
    }
    if (!a.values.empty()) {
        append_key(out, "values");
        out += '[';
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            if (i) out += ',';
            out += '[';
            append_json_string(out, a.values[i].name);
            out += ',';
            append_json(out, a.values[i].value);
            out += ',';
            append_json_string(out, a.values[i].unit);
            out += ']';
        }
        out += ']';
    }
    if (a.target) {
        append_key(out, "target");
        append_json_string(out, *a.target);
    }
    if (!texts.phrase.empty()) {
        append_key(out, "phrase");
        append_json_string(out, texts.phrase);
    }
    if (!texts.assumptions.empty()) {
        append_key(out, "assumptions");
        out += '[';
        for (std::size_t i = 0; i < texts.assumptions.size(); ++i) {
            if (i) out += ',';
            append_json_string(out, texts.assumptions[i]);
        }
        out += ']';
    }
    if (!texts.name.empty()) {
        append_key(out, "name");
        append_json_string(out, texts.name);
    }
    if (!texts.equation.empty()) {
        append_key(out, "equation");
        append_json_string(out, texts.equation);
    }
    out += '}';
}

std::string answer_to_json(const Answer& answer) {
    std::string out;
    out.reserve(1024);  // a computed answer's text is mostly under this: one allocation
    append_answer_json(out, answer);
    return out;
}

}  // namespace ov
