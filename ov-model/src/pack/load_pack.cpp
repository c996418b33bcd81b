/*
 * Parses a pack's JSON text and fills a Model through a Loader. The Loader reads kinds, relations
 * and procedures, each of which can fail, then labels and the header texts, which cannot. The
 * first failure sets Loader::error and ends the run, and load_pack returns that message instead of
 * the partly filled model. Formula trees go through read_pack_node, so their errors carry the tree
 * reader's own text.
 */
#include "pack/load_pack.h"

#include <cmath>

#include "json/json_read.h"
#include "num/standard_float.h"
#include "pack/pack_fields.h"
#include "text/unicode_text.h"
#include "units/exponent.h"

namespace ov {
namespace {

// Fallback for member with static storage, so the returned reference stays valid after the call.
const JsonValue kNull;

// A member, or null when absent (so a missing required tree meets the node reader's message).
const JsonValue& member(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    return v ? *v : kNull;
}

// The elements of an array member; none when it is missing or not an array.
const JsonArray& array_member(const JsonValue& object, std::string_view key) {
    // Function-local static, so the returned reference stays valid after the call.
    static const JsonArray kEmpty;
    const JsonValue* v = object.find(key);
    return v && v->is_array() ? v->as_array() : kEmpty;
}

class Loader {
  public:
    // The document's "terms" and "forms" move into the model, so the loader may change it.
    explicit Loader(JsonValue& doc) : doc_(doc) {}

    bool run(Model& m) {
        if (!read_kinds(m) || !read_relations(m) || !read_procedures(m)) return false;
        read_labels(m);
        m.model = text_field(doc_, "model");
        m.distribution = text_field(doc_, "distribution");
        m.version = text_field(doc_, "version");
        // A missing "terms" leaves m.terms as it was; the move leaves the document's value
        // moved-from, and load_pack never reads it again.
        if (JsonValue* terms = doc_.find("terms")) m.terms = std::move(*terms);
        // "forms" is taken only when it is an array; any other value leaves m.forms as it was.
        if (JsonValue* forms = doc_.find("forms"); forms && forms->is_array()) {
            m.forms = std::move(forms->as_array());
        }
        return true;
    }

    // Holds the first failure's message; every reader returns as soon as fail is called, so a
    // later failure never overwrites it.
    std::string error;

  private:
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool node(const JsonValue& value, ExprPtr& out) {
        Checked<ExprPtr> r = read_pack_node(value);
        if (!r) return fail(r.message());
        out = std::move(r).value();
        return true;
    }

    // value is null for a missing key, which expr_list_field reports as "expected a list"; every
    // unguarded call therefore makes that list member required.
    bool node_list(const JsonValue* value, std::vector<ExprPtr>& out) {
        Checked<std::vector<ExprPtr>> r = expr_list_field(value);
        if (!r) return fail(r.message());
        out = std::move(r).value();
        return true;
    }

    bool read_kinds(Model& m) {
        const JsonValue* kinds = doc_.find("kinds");
        if (!kinds || !kinds->is_object()) return fail("no kinds");
        for (const JsonMember& k : kinds->as_object()) {
            Kind kind;
            kind.name = k.key;
            // text_list keeps only string elements, so slots are filled by position among the
            // strings; entries past kDimSlots are ignored, and missing ones leave Kind's Dim slot
            // as it is.
            std::vector<std::string> dim = text_list(k.value, "dim");
            for (std::size_t slot = 0; slot < kDimSlots && slot < dim.size(); ++slot) {
                auto e = parse_exponent(dim[slot]);
                if (!e) return fail("bad dimension of " + k.key);
                kind.dim.exp[slot] = *e;
            }
            kind.unit = text_field(k.value, "unit");
            kind.difference = bool_field(k.value, "difference", false);
            // If a name comes again, the later kind replaces the earlier one.
            m.kinds.insert_or_assign(k.key, std::move(kind));
        }
        return true;
    }

    bool read_default(const JsonValue& object, std::string_view relation_key,
                      std::optional<QuantityDefault>& out) {
        const JsonValue* d = object.find("default");
        // A missing default, or one that is not an object, is not an error; out stays empty.
        if (!d || !d->is_object()) return true;
        QuantityDefault def;
        const JsonValue* value = d->find("value");
        if (value && value->is_number()) {
            double x = value->as_double();
            // A non-finite number becomes 0.0 instead of being refused.
            def.value = std::isfinite(x) ? x : 0.0;
        } else if (value && value->is_string()) {
            // A string value is trimmed and parsed, so " 2.5 " gives 2.5; an empty or unreadable
            // string fails with a message that does not name the relation.
            std::string_view text = trim_white_space(value->as_string());
            if (text.empty()) return fail("cannot parse float from empty string");
            auto x = read_standard_float(text);
            if (!x) return fail("invalid float literal");
            def.value = *x;
        } else {
            // A missing value or one of any other JSON type fails and names the relation key.
            return fail(std::string(relation_key) + ": bad default");
        }
        def.unit = text_field(*d, "unit");
        if (const JsonValue* a = d->find("assumption"); a && a->is_string()) {
            def.assumption = a->as_string();
        }
        def.unless = text_list(*d, "unless");
        out = std::move(def);
        return true;
    }

    bool read_solved_form(const JsonValue& object, SolvedForm& f) {
        // alt and variants are optional and are read only when they have the right JSON type;
        // form, terms and bounded_terms are required.
        if (const JsonValue* alt = object.find("alt"); alt && alt->is_object()) {
            if (!node(*alt, f.alt)) return false;
        }
        if (const JsonValue* variants = object.find("variants"); variants && variants->is_array()) {
            if (!node_list(variants, f.variants)) return false;
        }
        return node(member(object, "form"), f.form) && node_list(object.find("terms"), f.terms) &&
               node_list(object.find("bounded_terms"), f.bounded_terms);
    }

    bool read_relation(const JsonValue& object, Relation& r) {
        const JsonValue* symbols = object.find("symbols");
        if (!symbols || !symbols->is_object()) return fail("no symbols");
        // Read first because the error messages below name the relation by it; r.key is set only
        // at the end.
        const std::string key = text_field(object, "key");
        // Quantities follow the "order" list: a symbol missing from "order" is skipped, and a name
        // in "order" without an entry in symbols refuses the pack. The temporary list lives for
        // the whole loop, so moving each name out is allowed.
        for (std::string& name : text_list(object, "order")) {
            const JsonValue* s = symbols->find(name);
            if (!s) return fail(key + ": unknown symbol " + name);
            Quantity q;
            if (!read_default(*s, key, q.default_value)) return false;
            q.role = text_field(*s, "role");
            // An empty or missing role or sign gets the same default as Quantity's own
            // initialiser.
            if (q.role.empty()) q.role = "plain";
            q.sign = text_field(*s, "sign");
            if (q.sign.empty()) q.sign = "any";
            q.kind = text_field(*s, "kind");
            q.desc = text_field(*s, "desc");
            q.symbol = std::move(name);
            r.symbols.push_back(std::move(q));
        }
        const JsonValue* forms = object.find("forms");
        if (!forms || !forms->is_object()) return fail("no forms");
        for (const JsonMember& entry : forms->as_object()) {
            // Each entry must be an array of solved forms; a repeated key replaces the earlier
            // list.
            if (!entry.value.is_array()) return fail("bad forms");
            std::vector<SolvedForm> list;
            for (const JsonValue& f : entry.value.as_array()) {
                SolvedForm form;
                if (!read_solved_form(f, form)) return false;
                list.push_back(std::move(form));
            }
            r.forms.insert_or_assign(entry.key, std::move(list));
        }
        r.key = key;
        r.name = text_field(object, "name");
        r.equation = text_field(object, "equation");
        r.lhs = text_field(object, "lhs");
        r.assumptions = text_list(object, "assumptions");
        r.requires_list = text_list(object, "requires");
        r.excludes = text_list(object, "excludes");
        r.dimensions_consistent = bool_field(object, "dimensions_consistent", false);
        // Unlike alt and variants, both residual lists are required arrays.
        if (!node_list(object.find("residual_terms"), r.residual_terms) ||
            !node_list(object.find("residual_bounded"), r.residual_bounded)) {
            return false;
        }
        r.family = text_field(object, "family");
        r.examples = text_list(object, "examples");
        return true;
    }

    bool read_relations(Model& m) {
        const JsonValue* relations = doc_.find("relations");
        if (!relations || !relations->is_array()) return fail("no relations");
        for (const JsonValue& object : relations->as_array()) {
            Relation r;
            if (!read_relation(object, r)) return false;
            m.formulas.push_back(std::move(r));
        }
        return true;
    }

    bool read_capability(const JsonValue& object, Capability& c) {
        // read_input_spec has no failure case, so a malformed input object yields only empty or
        // default fields.
        for (const JsonValue& in : array_member(object, "inputs"))
            c.inputs.push_back(read_input_spec(in));
        for (const JsonValue& o : array_member(object, "outputs")) {
            OutputSpec out;
            // An absent or null expr leaves out.expr null; any other value must be a readable
            // tree.
            if (const JsonValue* expr = o.find("expr"); expr && !expr->is_null()) {
                if (!node(*expr, out.expr)) return false;
            }
            out.symbol = text_field(o, "symbol");
            out.kind = text_field(o, "kind");
            out.meaning = text_field(o, "meaning");
            c.outputs.push_back(std::move(out));
        }
        for (const JsonValue& o : array_member(object, "conditions")) {
            Condition cond;
            cond.text = text_field(o, "text");
            // A condition's diff and an equation's lhs and rhs are required trees.
            if (!node(member(o, "diff"), cond.diff)) return false;
            cond.op = text_field(o, "op");
            c.conditions.push_back(std::move(cond));
        }
        for (const JsonValue& o : array_member(object, "equations")) {
            Equation eq;
            if (!node(member(o, "lhs"), eq.lhs) || !node(member(o, "rhs"), eq.rhs)) return false;
            c.equations.push_back(std::move(eq));
        }
        c.key = text_field(object, "key");
        c.name = text_field(object, "name");
        c.method = text_field(object, "method");
        c.primary = text_field(object, "primary");
        c.assumptions = text_list(object, "assumptions");
        c.structured_example = text_field(object, "structured_example");
        c.native = bool_field(object, "native", false);
        c.topic = text_field(object, "topic");
        c.keywords = text_list(object, "keywords");
        c.templates = text_list(object, "templates");
        c.questions = text_list(object, "questions");
        return true;
    }

    bool read_procedures(Model& m) {
        for (const JsonValue& object : array_member(doc_, "procedures")) {
            Capability c;
            if (!read_capability(object, c)) return false;
            m.procedures.push_back(std::move(c));
        }
        return true;
    }

    void read_labels(Model& m) {
        const JsonValue* labels = doc_.find("labels");
        if (!labels || !labels->is_object()) return;
        for (const JsonMember& l : labels->as_object()) {
            // An entry that is not a two-element array is skipped, and a non-string element
            // becomes an empty text; ["length", "bar"] gives kind "length" and variant "bar".
            if (!l.value.is_array() || l.value.size() != 2) continue;
            const JsonValue& kind = *l.value.item(0);
            const JsonValue& variant = *l.value.item(1);
            m.labels.insert_or_assign(
                l.key, Label{kind.is_string() ? kind.as_string() : std::string(),
                             variant.is_string() ? variant.as_string() : std::string()});
        }
    }

    JsonValue& doc_;
};

}  // namespace

Checked<Model> load_pack(std::string_view text) {
    // A JSON syntax error is returned unchanged, before any Loader is built.
    OV_TRY(doc, read_json(text));
    Model model;
    Loader loader(doc);
    if (!loader.run(model)) return Failure{std::move(loader.error)};
    return model;
}

}  // namespace ov
