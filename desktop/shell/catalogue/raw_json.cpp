/*
 * Reads JSON text through nlohmann's SAX parser into a RawJson tree, with a limit on nesting
 * depth. The tree keeps floats as their source text, integers re-written in decimal, and object
 * members in source order. RawBuilder places each event's value into the innermost open array or
 * object, tracked by a stack of pointers, or into root when nothing is open. On failure
 * read_raw_json builds one message with a line and column. to_json_value converts a successful
 * tree into JsonValue.
 */
#include "shell/catalogue/raw_json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace ov::shell {
namespace {

using nlohmann::json;

class RawBuilder {
  public:
    explicit RawBuilder(std::size_t max_depth) : max_depth_(max_depth) {}

    RawJson root;
    std::optional<std::size_t> error_offset;
    std::string error;

    bool null() { return add(RawJson{}); }
    bool boolean(bool b) {
        RawJson v;
        v.kind = JsonKind::Bool;
        v.boolean = b;
        return add(std::move(v));
    }
    bool number_integer(json::number_integer_t n) { return integer(n); }
    bool number_unsigned(json::number_unsigned_t n) { return integer(n); }
    // The float is ignored and the raw source text is kept, so digits survive without a round trip
    // through double.
    bool number_float(json::number_float_t, const json::string_t& raw) { return number(raw); }
    bool string(json::string_t& s) {
        RawJson v;
        v.kind = JsonKind::String;
        v.text = std::move(s);
        return add(std::move(v));
    }
    bool binary(json::binary_t&) { return false; }  // the text format never produces it
    bool start_object(std::size_t) { return open(JsonKind::Object); }
    bool key(json::string_t& k) {
        // A key event always comes just before its value, so place() finds key_ set when the
        // parent is an object.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonKind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const json::exception& ex) {
        // The position counts characters read, so the offending character is one before it. A
        // position of 0 stays 0 rather than wrapping around.
        error_offset = position == 0 ? 0 : position - 1;
        error = describe(ex);
        return false;
    }

    bool too_deep() const { return too_deep_; }

  private:
    template <typename T>
    bool integer(T n) {
        // 24 bytes fits the longest 64-bit value, 20 digits or a sign plus 19 digits.
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, n);
        return number(std::string(buf, res.ptr));
    }

    bool number(std::string text) {
        RawJson v;
        v.kind = JsonKind::Number;
        v.text = std::move(text);
        return add(std::move(v));
    }

    // Pointers on open_ point into a parent's items or members. A parent's vector only grows after
    // the child is closed and popped, so no open pointer is left dangling.
    RawJson* place(RawJson v) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        RawJson& parent = *open_.back();
        if (parent.kind == JsonKind::Array) {
            parent.items.push_back(std::move(v));
            return &parent.items.back();
        }
        parent.members.push_back(RawJsonMember{std::move(key_), std::move(v)});
        return &parent.members.back().value;
    }

    bool add(RawJson v) {
        place(std::move(v));
        return true;
    }

    bool open(JsonKind kind) {
        // With max_depth 2, the third nested bracket finds two open containers and is refused.
        // Returning false ends the parse without a parse_error call, which is why too_deep_ is
        // kept separately.
        if (open_.size() >= max_depth_) {
            too_deep_ = true;
            return false;
        }
        RawJson v;
        v.kind = kind;
        open_.push_back(place(std::move(v)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // nlohmann's text is "[json.exception.parse_error.101] parse error at line 1, column 4:
    // syntax error while parsing value - ..."; the position is added by us.
    static std::string describe(const json::exception& ex) {
        std::string_view what = ex.what();
        // Everything through the first "] " is cut. For parse errors, everything up to the first
        // ": " is cut as well, leaving only the message after the location.
        if (auto close = what.find("] "); close != std::string_view::npos)
            what.remove_prefix(close + 2);
        if (what.starts_with("parse error")) {
            if (auto colon = what.find(": "); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        }
        return std::string(what);
    }

    std::size_t max_depth_;
    std::vector<RawJson*> open_;
    std::string key_;
    bool too_deep_ = false;
};

// Lines and columns count from 1. A newline starts a new line, and UTF-8 continuation bytes
// (10xxxxxx) are skipped, so columns count code points: "é" before the offset adds one column, not
// two. The offset is clamped to the text size.
std::string locate(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// The bracket that opens the first level too deep; only asked after the reader refused it, so the
// text before it is well formed.
std::size_t too_deep_offset(std::string_view text, std::size_t max_depth) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // A backslash skips the next character, so an escaped quote does not end the string
            // and brackets inside strings are not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // The same count as RawBuilder::open: for "[[[" with max_depth 2 the depth reaches 3
            // at offset 2, the refused bracket.
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

RawJsonRead read_raw_json(std::string_view text, std::size_t max_depth) {
    RawBuilder builder(max_depth);
    RawJsonRead result;
    // Strict mode makes anything after the first complete value an error. Comments are not
    // accepted.
    const bool ok = json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                    json::input_format_t::json, /*strict=*/true,
                                    /*ignore_comments=*/false);
    if (ok) {
        result.value = std::move(builder.root);
    } else if (builder.too_deep()) {
        result.error = "nesting deeper than " + std::to_string(max_depth) + " levels" +
                       locate(text, too_deep_offset(text, max_depth));
    } else if (builder.error_offset) {
        result.error = builder.error + locate(text, *builder.error_offset);
    } else {
        result.error = "unreadable JSON" + locate(text, 0);
    }
    return result;
}

JsonValue to_json_value(const RawJson& raw) {
    switch (raw.kind) {
        case JsonKind::Null:
            return JsonValue();
        case JsonKind::Bool:
            return JsonValue(raw.boolean);
        case JsonKind::Number:
            // number_text hands the stored number text to JsonValue as text rather than as a
            // parsed float.
            return JsonValue::number_text(raw.text);
        case JsonKind::String:
            return JsonValue(raw.text);
        case JsonKind::Array: {
            JsonArray items;
            items.reserve(raw.items.size());
            for (const RawJson& item : raw.items) items.push_back(to_json_value(item));
            return JsonValue(std::move(items));
        }
        case JsonKind::Object: {
            JsonValue object{JsonObject()};
            // Members are added in source order.
            for (const auto& [key, value] : raw.members) object.set(key, to_json_value(value));
            return object;
        }
    }
    // Reached only for a kind outside the enumerators handled in the switch, which then converts
    // to null.
    return JsonValue();
}

}  // namespace ov::shell
