/*
 * Parses JSON text through nlohmann's SAX interface into a RawJson tree that keeps numbers as text
 * and object members in document order, repeated keys included. RawBuilder receives the events: a
 * scalar is placed into the innermost open container or becomes the root, a start event places an
 * empty container and pushes a pointer to it, and an end event pops. read_raw_json turns a failed
 * parse into one message: the depth limit, the parser's own error with its place, or a generic
 * one. to_json_value converts a finished RawJson into a JsonValue.
 */
#include "catalogue/raw_json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "json/json_error_text.h"

namespace ov {
namespace {

using nlohmann::json;

class RawBuilder {
  public:
    explicit RawBuilder(std::size_t max_depth) : max_depth_(max_depth) {}

    RawJson root;
    // Set only by parse_error.
    std::optional<std::size_t> error_offset;
    std::string error;

    bool null() { return add(RawJson{}); }
    bool boolean(bool b) {
        RawJson v;
        v.kind = JsonKind::Bool;
        v.boolean = b;
        return add(std::move(v));
    }
    // Integers are rewritten as decimal text, while floats keep the parser's raw text, so "1.50"
    // stays "1.50".
    bool number_integer(json::number_integer_t n) { return integer(n); }
    bool number_unsigned(json::number_unsigned_t n) { return integer(n); }
    bool number_float(json::number_float_t, const json::string_t& raw) { return number(raw); }
    bool string(json::string_t& s) {
        RawJson v;
        v.kind = JsonKind::String;
        v.text = std::move(s);
        return add(std::move(v));
    }
    // Returning false stops the parse.
    bool binary(json::binary_t&) { return false; }  // the text format never produces it
    bool start_object(std::size_t) { return open(JsonKind::Object); }
    bool key(json::string_t& k) {
        // Held until the next value event places the member.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonKind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const json::exception& ex) {
        // One before the parser's position, kept at 0 when the position is 0.
        error_offset = position == 0 ? 0 : position - 1;
        error = json_error_description(ex.what());
        return false;
    }

    bool too_deep() const { return too_deep_; }

  private:
    template <typename T>
    bool integer(T n) {
        // Room for any 64-bit integer: at most 20 digits, or 19 and a sign.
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

    // A returned pointer stays valid while its container is open, because a parent's vector grows
    // only after its open child has closed.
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
        // Each member takes the key from the key event just before its value.
        parent.members.push_back(RawJsonMember{std::move(key_), std::move(v)});
        return &parent.members.back().value;
    }

    bool add(RawJson v) {
        place(std::move(v));
        return true;
    }

    bool open(JsonKind kind) {
        // open_ counts containers already open, so with a limit of 127 the 128th nested container
        // is refused.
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

    std::size_t max_depth_;
    std::vector<RawJson*> open_;
    std::string key_;
    bool too_deep_ = false;
};

}  // namespace

Checked<RawJson> read_raw_json(std::string_view text, std::size_t max_depth) {
    RawBuilder builder(max_depth);
    const bool ok = json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                    json::input_format_t::json, /*strict=*/true,
                                    /*ignore_comments=*/false);
    // Strict parsing makes anything but white space after the one value a failure.
    if (ok) return std::move(builder.root);
    // A refused container stops the parse with no parse_error call, so the offset is worked out
    // again from the text.
    if (builder.too_deep()) {
        return Failure{"nesting deeper than " + std::to_string(max_depth) + " levels" +
                       json_error_place(text, json_too_deep_offset(text, max_depth))};
    }
    if (builder.error_offset) {
        return Failure{builder.error + json_error_place(text, *builder.error_offset)};
    }
    // Reached when the parse stopped with neither a parse_error call nor the depth flag.
    return Failure{"unreadable JSON" + json_error_place(text, 0)};
}

JsonValue to_json_value(const RawJson& raw) {
    switch (raw.kind) {
        case JsonKind::Null:
            return JsonValue();
        case JsonKind::Bool:
            return JsonValue(raw.boolean);
        case JsonKind::Number:
            // number_text keeps the source digits rather than a converted double.
            return JsonValue::number_text(raw.text);
        case JsonKind::String:
            return JsonValue(raw.text);
        case JsonKind::Array: {
            JsonArray items;
            items.reserve(raw.items.size());
            // Recurses once per nesting level; input from read_raw_json is bounded by its depth
            // limit.
            for (const RawJson& item : raw.items) items.push_back(to_json_value(item));
            return JsonValue(std::move(items));
        }
        case JsonKind::Object: {
            JsonValue object{JsonObject()};
            for (const auto& [key, value] : raw.members) object.set(key, to_json_value(value));
            return object;
        }
    }
    return JsonValue();
}

}  // namespace ov
