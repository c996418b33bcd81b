/*
 * Reads the generator's JSON sources into declarations and validates the side documents,
 * collecting every fault into one shared list instead of stopping at the first. ObjectReader wraps
 * one JSON value with a location prefix, and each reader call both fetches a member and reports a
 * missing, mistyped or unknown one. read_declarations builds one CapabilityDecl per array entry
 * through read_capability and read_input. read_kinds builds the KindTable that check_labels needs,
 * so kinds must be read before labels are checked; check_terms only reports faults.
 */
#include "read_declarations.h"

#include <initializer_list>

#include "num/int_to_text.h"
#include "units/parse_unit.h"

namespace packgen {
namespace {

// Reads the members of one object, each by name and type, reporting faults with their place.
class ObjectReader {
  public:
    // Holds references to the value and the error list, so it must not outlive either. A
    // non-object is reported once here; every getter then returns nothing and the required checks
    // stay silent, so one bad value yields one message.
    ObjectReader(const ov::JsonValue& v, std::string where, std::vector<std::string>& errors)
        : v_(v), where_(std::move(where)), errors_(errors) {
        if (!v.is_object()) error("is not an object");
    }

    // Declared const yet still appends, because errors_ refers to the caller's list.
    void error(const std::string& message) const { errors_.push_back(where_ + ": " + message); }

    // Each member key is compared with every allowed name, and any other key is reported,
    // including a misspelt optional one that would otherwise be silently ignored.
    void allow_only(std::initializer_list<std::string_view> names) const {
        if (!v_.is_object()) return;
        for (const ov::JsonMember& m : v_.as_object()) {
            bool known = false;
            for (std::string_view n : names) known = known || m.key == n;
            if (!known) error("unknown member '" + m.key + "'");
        }
    }

    const ov::JsonValue* get(std::string_view name) const {
        return v_.is_object() ? v_.find(name) : nullptr;
    }

    // A missing required member is reported and read as an empty string; a missing optional one
    // gives an empty string without a message.
    std::string text(std::string_view name, bool required = true) const {
        const ov::JsonValue* m = get(name);
        if (m == nullptr) {
            if (required && v_.is_object()) error("no '" + std::string(name) + "'");
            return {};
        }
        if (!m->is_string()) {
            error("'" + std::string(name) + "' is not a string");
            return {};
        }
        return m->as_string();
    }

    // Non-string items are reported and skipped, and the others are kept in order.
    std::vector<std::string> texts(std::string_view name, bool required = true) const {
        std::vector<std::string> out;
        const ov::JsonValue* m = get(name);
        if (m == nullptr) {
            if (required && v_.is_object()) error("no '" + std::string(name) + "'");
            return out;
        }
        if (!m->is_array()) {
            error("'" + std::string(name) + "' is not an array");
            return out;
        }
        for (const ov::JsonValue& item : m->as_array()) {
            if (!item.is_string())
                error("'" + std::string(name) + "' holds something that is not a string");
            else
                out.push_back(item.as_string());
        }
        return out;
    }

    const ov::JsonArray* array(std::string_view name, bool required = true) const {
        const ov::JsonValue* m = get(name);
        if (m == nullptr) {
            if (required && v_.is_object()) error("no '" + std::string(name) + "'");
            return nullptr;
        }
        if (!m->is_array()) {
            error("'" + std::string(name) + "' is not an array");
            return nullptr;
        }
        return &m->as_array();
    }

    // Always optional: an absent member gives an empty text without a message, as does a mistyped
    // one after its message. The result is the number's text as written, not a converted value.
    std::string number(std::string_view name) const {
        const ov::JsonValue* m = get(name);
        if (m == nullptr) return {};
        if (!m->is_number()) {
            error("'" + std::string(name) + "' is not a number");
            return {};
        }
        return m->number_text();
    }

    // Absent gives nullopt silently. A value that is not a number, that as_int64 gives no value
    // for, or that is negative is reported and also gives nullopt.
    std::optional<std::uint64_t> count(std::string_view name) const {
        const ov::JsonValue* m = get(name);
        if (m == nullptr) return std::nullopt;
        std::optional<std::int64_t> n = m->is_number() ? m->as_int64() : std::nullopt;
        if (!n || *n < 0) {
            error("'" + std::string(name) + "' is not a whole number of entries");
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(*n);
    }

  private:
    const ov::JsonValue& v_;
    std::string where_;
    std::vector<std::string>& errors_;
};

InputDecl read_input(const ov::JsonValue& v, const std::string& where,
                     std::vector<std::string>& errors) {
    ObjectReader r(v, where, errors);
    r.allow_only({"symbol", "kind", "type", "meaning", "required", "choices", "min", "max",
                  "min_length", "max_length"});
    // Members that fail to read stay at InputDecl's defaults or at the empty values the reader
    // returns. The input is still appended, so later inputs keep their numbering.
    InputDecl in;
    in.symbol = r.text("symbol");
    in.kind = r.text("kind");
    in.type = r.text("type");
    in.meaning = r.text("meaning");
    // An absent 'required' leaves InputDecl's own default in place.
    if (const ov::JsonValue* req = r.get("required")) {
        if (!req->is_bool())
            r.error("'required' is not true or false");
        else
            in.required = req->as_bool();
    }
    in.choices = r.texts("choices", false);
    in.min = r.number("min");
    in.max = r.number("max");
    in.min_length = r.count("min_length");
    in.max_length = r.count("max_length");
    return in;
}

// A number keeps its source text, so 2.0 stays "2.0"; changed_stated_value relies on that to tell
// 2.0 from 2.
std::optional<StatedValue> read_stated_value(const ov::JsonValue& v) {
    if (v.is_number()) return StatedValue{true, v.number_text()};
    if (v.is_string()) return StatedValue{false, v.as_string()};
    return std::nullopt;
}

CapabilityDecl read_capability(const std::string& file, std::size_t index, const ov::JsonValue& v,
                               std::vector<std::string>& errors) {
    CapabilityDecl cap;
    cap.file = file;
    const ov::JsonValue* key = v.is_object() ? v.find("key") : nullptr;
    // Errors name the capability by its key when it has a string key, and otherwise by its 1-based
    // place in the file, such as "capability 3".
    std::string where =
        file + ": " +
        (key && key->is_string() ? key->as_string() : "capability " + std::to_string(index + 1));
    ObjectReader r(v, where, errors);
    r.allow_only({"key", "name", "topic", "method", "primary", "assumptions", "inputs", "outputs",
                  "templates", "extra_questions", "structured_example", "stated_inputs",
                  "listed_checks"});
    cap.key = r.text("key");
    cap.name = r.text("name");
    cap.topic = r.text("topic");
    cap.method = r.text("method");
    cap.primary = r.text("primary");
    cap.assumptions = r.texts("assumptions");
    // Inputs are numbered from 1 by how many were read so far, so the second entry is "input 2".
    if (const ov::JsonArray* inputs = r.array("inputs"))
        for (const ov::JsonValue& in : *inputs)
            cap.inputs.push_back(
                read_input(in, where + ": input " + std::to_string(cap.inputs.size() + 1), errors));
    if (const ov::JsonArray* outputs = r.array("outputs"))
        for (const ov::JsonValue& out : *outputs) {
            ObjectReader o(out, where + ": output " + std::to_string(cap.outputs.size() + 1),
                           errors);
            o.allow_only({"symbol", "kind", "meaning"});
            // The braced list fills OutputDecl's members in declaration order and is evaluated
            // left to right, so messages come out for symbol, kind and meaning in that order.
            cap.outputs.push_back({o.text("symbol"), o.text("kind"), o.text("meaning")});
        }
    cap.templates = r.texts("templates");
    // extra_questions may be absent, but each entry present needs both q and outcome.
    if (const ov::JsonArray* extras = r.array("extra_questions", false))
        for (const ov::JsonValue& q : *extras) {
            ObjectReader e(q, where + ": extra question", errors);
            e.allow_only({"q", "outcome"});
            cap.extra_questions.push_back({e.text("q"), e.text("outcome")});
        }
    cap.structured_example = r.text("structured_example");
    // Maps a question text to its stated values, which keep the object's member order. A member
    // that is neither a number nor a string is reported and left out, while the question's other
    // values are still kept.
    if (const ov::JsonValue* stated = r.get("stated_inputs")) {
        if (!stated->is_object()) {
            r.error("'stated_inputs' is not an object");
        } else {
            for (const ov::JsonMember& q : stated->as_object()) {
                if (!q.value.is_object()) {
                    r.error("stated_inputs of \"" + q.key + "\" is not an object");
                    continue;
                }
                StatedInputs inputs;
                for (const ov::JsonMember& m : q.value.as_object()) {
                    std::optional<StatedValue> value = read_stated_value(m.value);
                    if (!value)
                        r.error("stated_inputs of \"" + q.key + "\": " + m.key +
                                " is neither a number nor a string");
                    else
                        inputs.emplace_back(m.key, *value);
                }
                cap.stated_inputs[q.key] = std::move(inputs);
            }
        }
    }
    // Optional; when absent, listed_checks keeps CapabilityDecl's default.
    if (const ov::JsonValue* listed = r.get("listed_checks")) {
        if (!listed->is_bool())
            r.error("'listed_checks' is not true or false");
        else
            cap.listed_checks = listed->as_bool();
    }
    return cap;
}

}  // namespace

// Appends to caps, so several files can be read into one list; the index passed on is 0-based and
// shown 1-based.
void read_declarations(const std::string& file, const ov::JsonValue& doc,
                       std::vector<CapabilityDecl>& caps, std::vector<std::string>& errors) {
    if (!doc.is_array()) {
        errors.push_back(file + ": the declarations are not a JSON array");
        return;
    }
    for (std::size_t i = 0; i < doc.as_array().size(); ++i)
        caps.push_back(read_capability(file, i, doc.as_array()[i], errors));
}

KindTable read_kinds(const ov::JsonValue& doc, std::vector<std::string>& errors) {
    KindTable kinds;
    if (!doc.is_object()) {
        errors.push_back("kinds.json: not a JSON object");
        return kinds;
    }
    for (const ov::JsonMember& m : doc.as_object()) {
        std::string where = "kinds.json: " + m.key;
        ObjectReader r(m.value, where, errors);
        r.allow_only({"unit", "dim", "difference"});
        KindInfo kind;
        kind.unit = r.text("unit");
        std::vector<std::string> dim = r.texts("dim");
        // A wrong length is reported, yet the loop still reads as many exponents as both lists
        // hold, leaving any remaining slots at zero.
        if (dim.size() != 8) r.error("'dim' does not hold eight exponents");
        std::array<std::int64_t, ov::kDimSlots> exponents{};
        for (std::size_t i = 0; i < dim.size() && i < exponents.size(); ++i) {
            std::optional<std::int64_t> e = ov::text_to_int64(dim[i]);
            if (!e)
                r.error("the exponent '" + dim[i] + "' is not a whole number");
            else
                exponents[i] = *e;
        }
        kind.dim = ov::whole_dim(exponents);
        const ov::JsonValue* difference = r.get("difference");
        // 'difference' is required and must be a boolean; an absent one gets the same message as a
        // mistyped one.
        if (difference == nullptr || !difference->is_bool())
            r.error("'difference' is not true or false");
        else
            kind.difference = difference->as_bool();
        ov::Checked<ov::Unit> unit = ov::parse_unit(kind.unit);
        // A kind's unit must parse to exactly the kind's dimension with factor 1 and offset 0, so
        // values in that unit need no conversion.
        if (!unit)
            r.error("the unit '" + kind.unit + "' does not read: " + unit.message());
        else if (!(unit->dim == kind.dim) || unit->factor != 1.0 || unit->offset != 0.0)
            r.error("the unit '" + kind.unit + "' is not the SI unit of that dimension");
        // The kind is stored even after errors, so later lookups by name still find it.
        kinds[m.key] = std::move(kind);
    }
    return kinds;
}

// Needs the table from read_kinds: each label must be a two-string array whose first item names a
// known kind, and the second item is checked only for being a string.
void check_labels(const ov::JsonValue& doc, const KindTable& kinds,
                  std::vector<std::string>& errors) {
    if (!doc.is_object()) {
        errors.push_back("labels.json: not a JSON object");
        return;
    }
    for (const ov::JsonMember& m : doc.as_object()) {
        const ov::JsonValue& v = m.value;
        // size is checked before item(0) and item(1), and && stops at the first false, so both
        // items exist when read.
        bool ok = v.is_array() && v.size() == 2 && v.item(0)->is_string() && v.item(1)->is_string();
        if (!ok) {
            errors.push_back("labels.json: \"" + m.key + "\" is not [kind, variant]");
        } else if (kinds.count(v.item(0)->as_string()) == 0) {
            errors.push_back("labels.json: \"" + m.key + "\" names the unknown kind '" +
                             v.item(0)->as_string() + "'");
        }
    }
}

void check_terms(const ov::JsonValue& doc, std::vector<std::string>& errors) {
    ObjectReader r(doc, "terms.json", errors);
    r.allow_only(
        {"context", "implied", "kind_tags", "refine", "role_default_tags", "sign", "unsupported"});
    // The texts results are dropped; the calls run only for their messages, which require each of
    // these groups to be an array of strings.
    for (std::string_view group : {"refine", "role_default_tags", "sign", "unsupported"})
        r.texts(group);
    // context and implied are required arrays, and each entry needs its listed text members.
    if (const ov::JsonArray* context = r.array("context"))
        for (const ov::JsonValue& entry : *context) {
            ObjectReader e(entry, "terms.json: context", errors);
            e.allow_only({"phrase", "tag"});
            e.text("phrase");
            e.text("tag");
        }
    if (const ov::JsonArray* implied = r.array("implied"))
        for (const ov::JsonValue& entry : *implied) {
            ObjectReader e(entry, "terms.json: implied", errors);
            e.allow_only({"kind", "phrase", "role", "unit", "value"});
            for (std::string_view name : {"kind", "phrase", "role"}) e.text(name);
            std::string unit = e.text("unit");
            if (!ov::parse_unit(unit).ok()) e.error("the unit '" + unit + "' does not read");
            // number gives an empty text both for an absent value, which it does not report, and
            // after reporting a mistyped one. This message covers the absent case and adds a
            // second line for a mistyped one.
            if (e.number("value").empty()) e.error("an implied entry without a number value");
        }
    const ov::JsonValue* kind_tags = r.get("kind_tags");
    // kind_tags is required and must map each name to a string tag.
    if (kind_tags == nullptr || !kind_tags->is_object()) {
        r.error("'kind_tags' is not an object");
    } else {
        for (const ov::JsonMember& m : kind_tags->as_object())
            if (!m.value.is_string()) r.error("the kind tag of " + m.key + " is not a string");
    }
}

}  // namespace packgen
