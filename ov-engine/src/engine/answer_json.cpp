#include <cmath>

#include "engine/answer.h"
#include "json/json_write.h"
#include "num/json_float_text.h"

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

}  // namespace

void append_answer_json(std::string& out, const Answer& a) {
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
    if (!a.phrase.empty()) {
        append_key(out, "phrase");
        append_json_string(out, a.phrase);
    }
    if (!a.assumptions.empty()) {
        append_key(out, "assumptions");
        out += '[';
        for (std::size_t i = 0; i < a.assumptions.size(); ++i) {
            if (i) out += ',';
            append_json_string(out, a.assumptions[i]);
        }
        out += ']';
    }
    if (!a.name.empty()) {
        append_key(out, "name");
        append_json_string(out, a.name);
    }
    if (!a.equation.empty()) {
        append_key(out, "equation");
        append_json_string(out, a.equation);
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
