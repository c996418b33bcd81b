/*
 * Parses the two catalogue documents. Text first goes through read_raw_json with the catalogue
 * depth limit, then a top-level reader fills the record by descending through one reader per
 * record type. Each record reader gives read_record a list of Field entries whose lambdas write
 * straight into that record's members. read_record matches JSON keys to those entries and rejects
 * duplicate keys and missing required keys. The first failure, passed up by OV_CHECK, ends the
 * whole read; math trees and conditions are copied as JsonValue without their shape being checked.
 */
#include "catalogue/catalogue_reader.h"

#include <functional>
#include <initializer_list>

#include "catalogue/raw_json.h"

namespace ov {
namespace {

// Names a value for error messages, quoting scalars with their source text: a number written 1e3
// shows as "number `1e3`" because Number keeps its raw text.
std::string describe(const RawJson& v) {
    switch (v.kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return v.boolean ? "boolean `true`" : "boolean `false`";
        case JsonKind::Number:
            return "number `" + v.text + "`";
        case JsonKind::String:
            return "string \"" + v.text + "\"";
        case JsonKind::Array:
            return "sequence";
        case JsonKind::Object:
            return "map";
    }
    // Reached only if kind holds a value outside the enumerators.
    return "value";
}

Failure invalid_type(const RawJson& v, std::string_view expected) {
    return {"invalid type: " + describe(v) + ", expected " + std::string(expected)};
}

Failure invalid_length(std::size_t length, std::string_view expected) {
    return {"invalid length " + std::to_string(length) + ", expected " + std::string(expected)};
}

// One expected key of a record; read writes into the member its lambda captured and returns that
// read's outcome.
struct Field {
    std::string_view key;
    bool required;
    std::function<Checked<void>(const RawJson&)> read;
};

// The record rules: skipped unknown keys, duplicate and missing fields.
Checked<void> read_record(const RawJson& v, std::string_view record,
                          std::initializer_list<Field> fields) {
    // A non-object is rejected before any field is looked at, e.g. an array for IndexTopic gives
    // "invalid type: sequence, expected struct IndexTopic".
    if (v.kind != JsonKind::Object) return invalid_type(v, "struct " + std::string(record));
    std::vector<bool> seen(fields.size(), false);
    // Members are visited in document order and each key is searched linearly in the field list,
    // so i is the field's position in the initializer list.
    for (const auto& [key, value] : v.members) {
        std::size_t i = 0;
        for (const Field& f : fields) {
            if (f.key == key) break;
            ++i;
        }
        // i equal to the field count means no field has this key; the member is skipped, its value
        // having already been parsed as JSON.
        if (i == fields.size()) continue;
        // The duplicate check comes before reading, so a repeated key fails without its second
        // value being read; the first value is already written.
        if (seen[i]) return Failure{"duplicate field `" + key + "`"};
        seen[i] = true;
        // A failing field stops the read at once, leaving the fields read before it written into
        // the record.
        OV_CHECK(fields.begin()[i].read(value));
    }
    // Missing fields are checked only after every member was read, so a type error anywhere wins
    // over a missing field.
    std::size_t i = 0;
    for (const Field& f : fields) {
        // Fields are checked in list order, so with both "id" and "display" absent the message
        // names `id`.
        if (f.required && !seen[i]) return Failure{"missing field `" + std::string(f.key) + "`"};
        ++i;
    }
    return {};
}

Checked<void> read_string(const RawJson& v, std::string& out) {
    if (v.kind != JsonKind::String) return invalid_type(v, "a string");
    out = v.text;
    return {};
}

Checked<void> read_optional_string(const RawJson& v, std::optional<std::string>& out) {
    // Null clears the optional; an absent key never calls this, so the record's default stays.
    if (v.kind == JsonKind::Null) {
        out.reset();
        return {};
    }
    if (v.kind != JsonKind::String) return invalid_type(v, "a string or null");
    out = v.text;
    return {};
}

template <typename T, typename ReadItem>
Checked<void> read_array(const RawJson& v, std::vector<T>& out, ReadItem read_item) {
    if (v.kind != JsonKind::Array) return invalid_type(v, "a sequence");
    // Clearing first makes the vector hold only this array's items; on failure it keeps the items
    // read before the failing one.
    out.clear();
    out.reserve(v.items.size());
    for (const RawJson& item : v.items) {
        // Each item starts value-initialized, so an item record's absent optional fields keep
        // their defaults.
        T value{};
        OV_CHECK(read_item(item, value));
        out.push_back(std::move(value));
    }
    return {};
}

template <typename T, typename ReadItem>
Checked<void> read_map(const RawJson& v, OrderedMap<T>& out, ReadItem read_item) {
    if (v.kind != JsonKind::Object) return invalid_type(v, "a map");
    // The map is replaced, and set keeps a key's first position with its latest value:
    // {"a":1,"b":2,"a":3} gives order a, b with a's value from 3.
    out = OrderedMap<T>();
    for (const auto& [key, value] : v.members) {
        T item{};
        OV_CHECK(read_item(value, item));
        out.set(key, std::move(item));
    }
    return {};
}

// A fixed-size array of strings.
Checked<void> read_strings(const RawJson& v, std::size_t count, std::string_view expected,
                           std::initializer_list<std::string*> out) {
    if (v.kind != JsonKind::Array) return invalid_type(v, expected);
    // Kind is checked before length; the callers pass out with exactly count pointers, 3 for a
    // triple and 2 for an example pair.
    if (v.items.size() != count) return invalid_length(v.items.size(), expected);
    std::size_t i = 0;
    // i advances with each target, so item k is read into the k-th pointer, and the first
    // non-string item ends the read.
    for (std::string* target : out) OV_CHECK(read_string(v.items[i++], *target));
    return {};
}

Checked<void> read_triple(const RawJson& v, CapabilityTriple& t) {
    return read_strings(v, 3, "an array of 3 strings", {&t.key, &t.title, &t.kind});
}

Checked<void> read_topic(const RawJson& v, IndexTopic& t) {
    return read_record(
        v, "IndexTopic",
        {{"name", true, [&](const RawJson& x) { return read_string(x, t.name); }},
         {"caps", true, [&](const RawJson& x) { return read_array(x, t.caps, read_triple); }}});
}

Checked<void> read_index_model(const RawJson& v, IndexModel& m) {
    // Builds a field reader bound to one string member; the captured reference is used only while
    // read_record runs, inside this call.
    auto text = [](std::string& out) {
        return [&out](const RawJson& x) { return read_string(x, out); };
    };
    return read_record(
        v, "IndexModel",
        {{"id", true, text(m.id)},
         {"display", true, text(m.display)},
         {"field", true, text(m.field)},
         {"summary", true, text(m.summary)},
         {"version", true, text(m.version)},
         {"topics", true, [&](const RawJson& x) { return read_array(x, m.topics, read_topic); }}});
}

// A style is an integer from 0 to 255, written without fraction or exponent.
Checked<void> read_style(const RawJson& v, int& style) {
    const std::string_view expected = "a style from 0 to 255";
    if (v.kind != JsonKind::Number) return invalid_type(v, expected);
    const std::string& t = v.text;
    // Up to three digits only, which keeps stoi in range: "255" passes, "256" fails the value
    // check, and "-1", "1.0" or "1e2" fail because of a non-digit.
    const bool digits =
        !t.empty() && t.size() <= 3 && t.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(t) > 255)
        return Failure{"invalid value: " + describe(v) + ", expected " + std::string(expected)};
    style = std::stoi(t);
    return {};
}

Checked<void> read_run(const RawJson& v, EqRun& run) {
    const std::string_view expected = "an array of a text and a style";
    if (v.kind != JsonKind::Array) return invalid_type(v, expected);
    // Exactly two items; the text is read before the style, so a bad text is reported first.
    if (v.items.size() != 2) return invalid_length(v.items.size(), expected);
    OV_CHECK(read_string(v.items[0], run.text));
    return read_style(v.items[1], run.style);
}

Checked<void> read_output(const RawJson& v, Output& o) {
    // All three keys are optional, so {} gives an Output with empty strings.
    return read_record(
        v, "Output",
        {{"symbol", false, [&](const RawJson& x) { return read_string(x, o.symbol); }},
         {"meaning", false, [&](const RawJson& x) { return read_string(x, o.meaning); }},
         {"unit", false, [&](const RawJson& x) { return read_string(x, o.unit); }}});
}

Checked<void> read_example_value(const RawJson& v, ExampleValue& e) {
    return read_strings(v, 2, "an array of 2 strings", {&e.value, &e.unit});
}

Checked<void> read_any(const RawJson& v, JsonValue& out) {
    // Never fails: a condition may be any JSON value.
    out = to_json_value(v);
    return {};
}

Checked<void> read_optional_tree(const RawJson& v, std::optional<JsonValue>& out) {
    // Null becomes none, so cond_math keeps one slot per condition position even where there is no
    // tree.
    if (v.kind == JsonKind::Null) {
        out.reset();
    } else {
        out = to_json_value(v);
    }
    return {};
}

Checked<void> read_cap_data(const RawJson& v, CapData& c) {
    // Only "name" is required; the other keys keep their defaults when absent.
    return read_record(
        v, "CapData",
        {{"name", true, [&](const RawJson& x) { return read_string(x, c.name); }},
         {"kind", false, [&](const RawJson& x) { return read_string(x, c.kind); }},
         {"purpose", false, [&](const RawJson& x) { return read_string(x, c.purpose); }},
         {"eq", false, [&](const RawJson& x) { return read_array(x, c.eq, read_run); }},
         {"math", false, [&](const RawJson& x) { return read_optional_tree(x, c.math); }},
         {"conditions", false,
          [&](const RawJson& x) { return read_array(x, c.conditions, read_any); }},
         {"cond_math", false,
          [&](const RawJson& x) { return read_array(x, c.cond_math, read_optional_tree); }},
         {"outputs", false,
          [&](const RawJson& x) { return read_array(x, c.outputs, read_output); }},
         {"question", false, [&](const RawJson& x) { return read_string(x, c.question); }},
         {"target", false, [&](const RawJson& x) { return read_optional_string(x, c.target); }},
         {"example", false,
          [&](const RawJson& x) { return read_map(x, c.example, read_example_value); }}});
}

Checked<void> read_explain(const RawJson& v, Explain& e) {
    return read_record(
        v, "Explain",
        {{"standard", false, [&](const RawJson& x) { return read_optional_string(x, e.standard); }},
         {"short", false,
          [&](const RawJson& x) { return read_optional_string(x, e.short_form); }}});
}

Checked<void> read_doc(const RawJson& v, ModelDoc& d) {
    // "caps" is required, "dist", "version" and "explain" are not.
    return read_record(
        v, "ModelDoc",
        {{"id", true, [&](const RawJson& x) { return read_string(x, d.id); }},
         {"dist", false, [&](const RawJson& x) { return read_string(x, d.dist); }},
         {"display", true, [&](const RawJson& x) { return read_string(x, d.display); }},
         {"version", false, [&](const RawJson& x) { return read_string(x, d.version); }},
         {"caps", true, [&](const RawJson& x) { return read_map(x, d.caps, read_cap_data); }},
         {"explain", false,
          [&](const RawJson& x) { return read_map(x, d.explain, read_explain); }}});
}

template <typename T, typename ReadTop>
Checked<T> read_document(std::string_view text, ReadTop read_top) {
    // Parsing and the depth limit come first; read_top then fills a default-constructed T, and any
    // failure replaces the value.
    OV_TRY(raw, read_raw_json(text, kCatalogueMaxDepth));
    T value{};
    OV_CHECK(read_top(raw, value));
    return value;
}

}  // namespace

Checked<std::vector<IndexModel>> read_catalogue_index(std::string_view text) {
    return read_document<std::vector<IndexModel>>(
        text, [](const RawJson& v, auto& out) { return read_array(v, out, read_index_model); });
}

Checked<ModelDoc> read_model_doc(std::string_view text) {
    return read_document<ModelDoc>(text, read_doc);
}

}  // namespace ov
