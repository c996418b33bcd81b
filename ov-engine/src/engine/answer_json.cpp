#include <cmath>
#include <cstring>

#include "engine/answer.h"
#include "engine/fixed_texts_json.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "json/plain_bytes.h"
#include "lib/fatal.h"
#include "num/json_float_text.h"
#include "pack/model.h"

namespace ov {
namespace {

// The answer gathered on the stack in short stretches and appended a stretch at a time: most of
// its pieces are a few bytes, and every append to the string has a cost of its own.
class AnswerSink {
  public:
    explicit AnswerSink(std::string& out) : out_(out) {}
    AnswerSink(const AnswerSink&) = delete;
    AnswerSink& operator=(const AnswerSink&) = delete;
    ~AnswerSink() { flush(); }

    void add(char c) {
        if (used_ == kSize) flush();
        buf_[used_++] = c;
    }
    void add(std::string_view text) {
        if (text.size() > kSize - used_) {
            flush();
            if (text.size() > kSize) {
                out_ += text;
                return;
            }
        }
        std::memcpy(buf_ + used_, text.data(), text.size());
        used_ += text.size();
    }
    // A text as a JSON string: copied between quotes when no byte of it needs a look (printable
    // ASCII other than '"' and '\\'), else through the escaper.
    void add_string(std::string_view text) {
        if (json_bytes::is_plain_ascii(text)) {
            add('"');
            add(text);
            add('"');
            return;
        }
        append_json_string(flushed(), text);
    }
    // A double as a JSON number; null for NaN and the infinities, which JSON cannot write.
    void add_number(double x) {
        if (!std::isfinite(x)) {
            add("null");
            return;
        }
        if (kJsonFloatChars > kSize - used_) flush();
        used_ = static_cast<std::size_t>(json_float_chars(x, buf_ + used_) - buf_);
    }
    // An output value: numbers and texts, the common ones, as append_json writes them.
    void add_json(const JsonValue& value) {
        if (value.is_number()) {
            add(value.number_text());
            return;
        }
        if (value.is_string()) {
            add_string(value.as_string());
            return;
        }
        append_json(flushed(), value);
    }
    // Writes out the buffered bytes and gives the string, for a writer that appends to it itself.
    std::string& flushed() {
        flush();
        return out_;
    }

  private:
    void flush() {
        out_.append(buf_, used_);
        used_ = 0;
    }

    static constexpr std::size_t kSize = 256;
    std::string& out_;
    std::size_t used_ = 0;
    char buf_[kSize];
};

// The keys are this file's own names, none of which needs escaping: each is written with its comma
// and colon as one literal.
void write_answer(std::string& out, const Answer& a, const Capability* texts_from) {
    AnswerSink sink(out);
    sink.add("{\"outcome\":");
    sink.add_string(a.outcome);
    sink.add(",\"message\":");
    sink.add_string(a.message);
    sink.add(",\"value\":");
    if (a.value) {
        sink.add_number(*a.value);
    } else {
        sink.add("null");
    }
    sink.add(",\"unit\":");
    if (a.unit) {
        sink.add_string(*a.unit);
    } else {
        sink.add("null");
    }
    if (a.solved_for) {
        sink.add(",\"solved_for\":");
        sink.add_string(*a.solved_for);
    }
    if (!a.si.empty()) {
        sink.add(",\"si\":[");
        for (std::size_t i = 0; i < a.si.size(); ++i) {
            sink.add(i ? ",[" : "[");
            sink.add_string(a.si[i].first);
            sink.add(',');
            sink.add_number(a.si[i].second);
            sink.add(']');
        }
        sink.add(']');
    }
    if (!a.values.empty()) {
        sink.add(",\"values\":[");
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            sink.add(i ? ",[" : "[");
            sink.add_string(a.values[i].name);
            sink.add(',');
            sink.add_json(a.values[i].value);
            sink.add(',');
            sink.add_string(a.values[i].unit);
            sink.add(']');
        }
        sink.add(']');
    }
    if (a.target) {
        sink.add(",\"target\":");
        sink.add_string(*a.target);
    }
    // As solved_answer copies them: the first output's meaning, the assumptions, name and method.
    if (texts_from) {
        sink.add(fixed_texts_json(*texts_from));
    } else {
        append_fixed_texts_json(sink.flushed(),
                                FixedTexts{a.phrase, a.assumptions, a.name, a.equation});
    }
    sink.add('}');
}

}  // namespace

void append_answer_json(std::string& out, const Answer& answer) {
    write_answer(out, answer, nullptr);
}

void append_answer_json(std::string& out, const LeanAnswer& lean) {
    write_answer(out, lean.answer, lean.texts_from);
}

std::string answer_to_json(const Answer& answer) {
    std::string out;
    out.reserve(1024);  // a computed answer's text is mostly under this: one allocation
    append_answer_json(out, answer);
    return out;
}

JsonValue answer_to_json_value(const Answer& answer) {
    Checked<JsonValue> tree = read_json(answer_to_json(answer));
    if (!tree) fatal_stop("the answer JSON does not read back: " + tree.message());
    return std::move(tree).value();
}

}  // namespace ov
