#include "json/json_read.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "json/json_error_text.h"
#include "json/json_fast_read.h"
#include "json/json_number.h"
#include "num/read_decimal.h"

namespace ov {
namespace {

using nlohmann::json;

// Where a reading stopped, before it becomes a message.
struct Stop {
    std::size_t offset = 0;  // byte offset of the offending character (the end for "no more input")
    std::string description;
    bool number_overflow = false;
};

// Builds the tree from nlohmann's SAX events. Containers being filled are kept on a stack of
// pointers; each is the last value added to its parent, which does not change until it closes.
class TreeBuilder {
  public:
    // Numbers that the text carries at these positions (counted in document order) are taken
    // from here instead of from the reader; see read_json.
    explicit TreeBuilder(const std::unordered_map<std::size_t, std::string>* replaced)
        : replaced_(replaced) {}

    JsonValue root;
    std::optional<Stop> failure;
    bool too_deep = false;

    bool null() { return add(JsonValue()); }
    bool boolean(bool b) { return add(JsonValue(b)); }
    bool number_integer(json::number_integer_t n) { return number(n); }
    bool number_unsigned(json::number_unsigned_t n) { return number(n); }
    bool number_float(json::number_float_t, const json::string_t& raw) {
        return add_number(std::string(raw));
    }
    bool string(json::string_t& s) { return add(JsonValue(std::move(s))); }
    bool binary(json::binary_t&) { return false; }  // never produced by the text format
    bool start_object(std::size_t) { return open(JsonValue(JsonObject())); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue(JsonArray())); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const json::exception& ex) {
        Stop f;
        f.offset = position == 0 ? 0 : position - 1;  // position counts the offending character
        f.description = json_error_description(ex.what());
        f.number_overflow = ex.id == 406;
        failure = std::move(f);
        return false;
    }

  private:
    template <typename T>
    bool number(T n) {
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, n);
        return add_number(std::string(buf, res.ptr));
    }

    bool add_number(std::string text) {
        const std::size_t ordinal = numbers_++;
        if (replaced_ != nullptr) {
            auto it = replaced_->find(ordinal);
            if (it != replaced_->end()) text = it->second;
        }
        return add(JsonValue::number_text(std::move(text)));
    }

    // Adds a value to the open container (or as the root); returns where it now lives.
    JsonValue* place(JsonValue v) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        JsonValue& parent = *open_.back();
        if (parent.is_array()) return &parent.push_back(std::move(v));
        return &parent.set(std::move(key_), std::move(v));
    }

    bool add(JsonValue v) {
        place(std::move(v));
        return true;
    }

    bool open(JsonValue container) {
        if (open_.size() >= kMaxJsonDepth) {
            too_deep = true;
            return false;
        }
        open_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    const std::unordered_map<std::size_t, std::string>* replaced_;
    std::vector<JsonValue*> open_;
    std::string key_;
    std::size_t numbers_ = 0;
};

// nlohmann refuses a number beyond the double range ("1e400"), but such a number is valid JSON
// and is kept as text. Each one is replaced by a "0" padded with spaces to the same length (so
// positions of later errors do not move) and its text is handed to the builder by its position
// among the document's numbers. Only the part of a run of number characters that the JSON grammar
// accepts is a number: the rest ("1" in "-01e999", "e999" in "1.e999") is left for the parser to
// report as the syntax error it is.
std::string replace_overflowing_numbers(std::string_view text,
                                        std::unordered_map<std::size_t, std::string>& replaced) {
    std::string out(text);
    std::size_t ordinal = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t start = i;
            while (i < text.size() &&
                   (std::string_view("+-.eE0123456789").find(text[i]) != std::string_view::npos))
                ++i;
            const std::string_view run = text.substr(start, i - start);
            const std::string_view number = run.substr(0, json_number_length(run));
            const auto value = read_decimal(number);
            if (value && std::isinf(*value)) {
                replaced.emplace(ordinal, std::string(number));
                out.replace(start, number.size(), "0" + std::string(number.size() - 1, ' '));
            }
            ++ordinal;
        } else {
            ++i;
        }
    }
    return out;
}

bool parse(std::string_view text, TreeBuilder& builder) {
    return json::sax_parse(text.data(), text.data() + text.size(), &builder,
                           json::input_format_t::json, /*strict=*/true,
                           /*ignore_comments=*/false);
}

}  // namespace

Checked<JsonValue> read_json(std::string_view text) {
    if (std::optional<JsonValue> quick = read_json_fast(text)) return std::move(*quick);
    return read_json_full(text);
}

Checked<JsonValue> read_json_full(std::string_view text) {
    TreeBuilder builder(nullptr);
    bool ok = parse(text, builder);

    std::unordered_map<std::size_t, std::string> replaced;
    std::string patched;
    std::optional<TreeBuilder> second;
    TreeBuilder* done = &builder;
    if (!ok && builder.failure && builder.failure->number_overflow) {
        patched = replace_overflowing_numbers(text, replaced);
        second.emplace(&replaced);
        ok = parse(patched, *second);
        done = &*second;
    }
    if (ok) return std::move(done->root);
    if (done->too_deep) {
        return Failure{"nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels" +
                       json_error_place(text, json_too_deep_offset(text, kMaxJsonDepth))};
    }
    if (done->failure)
        return Failure{done->failure->description + json_error_place(text, done->failure->offset)};
    return Failure{"unreadable JSON" + json_error_place(text, 0)};
}

}  // namespace ov
