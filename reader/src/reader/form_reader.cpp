/*
 * Turns one documented question entry into a QuestionForm: its template tokens and, for a solved
 * entry, its stated inputs, each either a slot read from a question token or a fixed value. Every
 * number or list token not after "^" is compared with every documented input value to collect
 * candidate readings. A candidate is kept only when it is the sole reading of its token and of its
 * input, and its token text occurs once. When the entry has checks, a check whose question differs
 * from the template at exactly one token must show the bound inputs there changing to the values
 * read from it. Only bindings confirmed and never refuted survive, and inputs left unbound become
 * fixed values.
 */
#include "reader/form_reader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/answer.h"
#include "reader/form_match.h"
#include "reader/question_span.h"
#include "reader/stated_values.h"
#include "text/unicode_text.h"
#include "units/dim.h"

namespace ov {
namespace {

// At most this many checks of an entry are examined; later ones are ignored.
constexpr std::size_t kMaxChecks = 32;

struct ValueCandidate {
    std::string name;
    std::size_t token;
    std::optional<std::size_t> element;  // only for a list element
    // How the token's text becomes the input's value when a question is matched.
    SlotReading reading;
};

struct SlotBinding {
    std::size_t token;
    SlotReading reading;
};

using BindingMap = std::map<std::string, SlotBinding>;
using NameSet = std::set<std::string, std::less<>>;

// What a form reader needs to know of the capability its entry names.
struct FormSubject {
    const Model& model;
    const JsonObject& inputs;
    const Relation* formula;  // null for a procedure
};

// The JSON text of a whole number that fits a signed or unsigned 64-bit integer ("3", not "3.0").
bool has_integer_text(const JsonValue& number) {
    // Otherwise the whole text must parse as an unsigned 64-bit value, which also admits whole
    // numbers too large for the signed type. Any leftover character, such as a decimal point,
    // fails.
    if (number.as_int64()) return true;
    const std::string& text = number.number_text();
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<QuestionToken> span_tokens(std::string_view text) {
    std::vector<QuestionToken> tokens = tokenize_question(text);
    const TokenSpan span = question_span(tokens);
    // The tail is erased first so that span.start still names the same token when the head is
    // erased.
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(span.end), tokens.end());
    tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(span.start));
    return tokens;
}

bool follows_caret(const std::vector<QuestionToken>& tokens, std::size_t i) {
    return i > 0 && tokens[i - 1].text == "^";
}

// The candidates of a procedure's stated value at a number or list token.
void procedure_candidates(const std::vector<QuestionToken>& tpl, std::size_t i,
                          const std::string& name, const JsonValue& value,
                          std::vector<ValueCandidate>& out) {
    const QuestionToken& t = tpl[i];
    if (t.kind == TokenKind::Number) {
        if (value.is_number()) {
            const double x = value.as_double();
            // The stated number is tried first as the number itself, then as a percentage when "%"
            // follows (12 % against 0.12), then converted by the unit after it. The first of these
            // that fits is the only candidate.
            if (numbers_close(t.number, x)) {
                out.push_back({name, i, {}, slot_reading::Number{has_integer_text(value)}});
            } else if (i + 1 < tpl.size() && tpl[i + 1].text == "%" &&
                       numbers_close(t.number / 100.0, x)) {
                out.push_back({name, i, {}, slot_reading::Percent{}});
            } else if (std::optional<UnitReading> u = read_unit_after_number(tpl, i);
                       u && numbers_close(t.number * u->unit.factor + u->unit.offset, x)) {
                // For example, 2 followed by a unit whose factor is 1000 matches a stated 2000,
                // and the slot keeps the unit text as written so it can convert again.
                out.push_back({name, i, {}, slot_reading::ToBase{u->text}});
            }
        } else if (value.is_string()) {
            // "60 mg/L" against 60 followed by the unit written the same way.
            const std::string_view stated = trim_white_space(value.as_string());
            const std::vector<QuestionToken> parts = tokenize_question(stated);
            // The stated text must open with a number close to the template's. What follows that
            // number's own text, trimmed, is the stated unit.
            if (parts.empty() || parts[0].kind != TokenKind::Number ||
                !numbers_close(parts[0].number, t.number) || !stated.starts_with(parts[0].text))
                return;
            const std::string_view unit = trim_white_space(stated.substr(parts[0].text.size()));
            // A string holding only a number, such as "60", gives no candidate here.
            if (unit.empty()) return;
            const std::optional<UnitReading> u = read_unit_after_number(tpl, i);
            // The unit is compared as a string with the unit text read after the template number,
            // so "mg/l" does not match "mg/L".
            if (u && u->text == unit) {
                out.push_back({name, i, {}, slot_reading::NumberAndUnit{std::string(unit), false}});
            }
        }
        return;
    }
    if (t.kind != TokenKind::List) return;
    const std::optional<JsonValue> written = read_list_text(t.text);
    if (!written) return;
    if (value.is_string()) {
        const std::string stated(trim_white_space(value.as_string()));
        // A stated text without brackets, such as "1, 2", is read with brackets added, and the
        // reading remembers which way to give it back.
        const bool bracketed = stated.starts_with('[');
        const std::optional<JsonValue> list =
            read_list_text(bracketed ? stated : "[" + stated + "]");
        if (list && json_values_close(*list, *written)) {
            out.push_back({name, i, {}, slot_reading::ListText{bracketed}});
        }
    } else if (value.is_array()) {
        if (json_values_close(*written, value)) out.push_back({name, i, {}, slot_reading::List{}});
    } else if (value.is_number()) {
        const double x = value.as_double();
        // Every element close to the stated number becomes a candidate. Two such elements make the
        // input ambiguous, so it stays unbound.
        for (std::size_t j = 0; j < written->size(); ++j) {
            const JsonValue& item = *written->item(j);
            if (item.is_number() && numbers_close(item.as_double(), x)) {
                out.push_back({name, i, j, slot_reading::ListElement{j, has_integer_text(value)}});
            }
        }
    }
}

const Quantity* find_quantity(const Relation& formula, std::string_view symbol) {
    for (const Quantity& q : formula.symbols) {
        if (q.symbol == symbol) return &q;
    }
    return nullptr;
}

// A number in the unit read after it, in SI for the quantity's kind (a difference kind converts
// without the offset); a dimensionless kind also takes the bare number.
struct SiReading {
    double value;
    std::string unit;
};

std::optional<SiReading> si_reading(const Kind& kind, double number,
                                    const std::optional<UnitReading>& u) {
    // A unit of the kind's dimension converts to SI, and the offset is dropped for a difference
    // kind. With factor 1 and offset 273.15, 20 gives 293.15, or 20 as a difference.
    if (u && same_dim(u->unit.dim, kind.dim)) {
        return SiReading{number * u->unit.factor + (kind.difference ? 0.0 : u->unit.offset),
                         u->text};
    }
    // Without a unit of the right dimension, only a dimensionless kind accepts the number as it
    // stands, with an empty unit text.
    if (dim_is_dimensionless(kind.dim)) return SiReading{number, ""};
    return std::nullopt;
}

// The candidates of a formula quantity's stated {"si": ...} value at a number token.
void formula_candidates(const Model& model, const Relation& formula,
                        const std::vector<QuestionToken>& tpl, std::size_t i,
                        const std::string& name, const JsonValue& value,
                        std::vector<ValueCandidate>& out) {
    if (tpl[i].kind != TokenKind::Number) return;
    const Quantity* quantity = find_quantity(formula, name);
    const Kind* kind = quantity ? find_kind(model, quantity->kind) : nullptr;
    const JsonValue* si = value.find("si");
    // An input that is not a symbol of the formula, has no known kind, or lacks a numeric "si"
    // gives no candidate.
    if (!kind || !si || !si->is_number()) return;
    const double s = si->as_double();
    const std::optional<SiReading> x =
        si_reading(*kind, tpl[i].number, read_unit_after_number(tpl, i));
    if (!x) return;
    if (numbers_close(x->value, s)) {
        out.push_back({name, i, {}, slot_reading::NumberAndUnit{x->unit, false}});
    } else if (numbers_close(-x->value, s)) {
        out.push_back({name, i, {}, slot_reading::NumberAndUnit{x->unit, true}});
    }
}

std::vector<ValueCandidate> value_candidates(const FormSubject& subject,
                                             const std::vector<QuestionToken>& tpl) {
    std::vector<ValueCandidate> candidates;
    for (std::size_t i = 0; i < tpl.size(); ++i) {
        if (tpl[i].kind != TokenKind::Number && tpl[i].kind != TokenKind::List) continue;
        if (follows_caret(tpl, i)) continue;  // an exponent (m^3) is never a value
        for (const JsonMember& input : subject.inputs) {
            if (subject.formula) {
                formula_candidates(subject.model, *subject.formula, tpl, i, input.key, input.value,
                                   candidates);
            } else {
                procedure_candidates(tpl, i, input.key, input.value, candidates);
            }
        }
    }
    return candidates;
}

// A candidate is taken only when it is the one reading of its token (or list element), the one
// reading of its input, and no other token of the question is written the same way.
BindingMap unambiguous_bindings(const std::vector<ValueCandidate>& candidates,
                                const std::vector<QuestionToken>& tpl) {
    BindingMap bindings;
    for (const ValueCandidate& c : candidates) {
        std::size_t same_token = 0;
        std::size_t same_name = 0;
        for (const ValueCandidate& d : candidates) {
            // Candidates at different elements of one list token do not compete, but a whole-list
            // candidate competes with every element candidate.
            const bool element_compatible = !c.element || !d.element || *c.element == *d.element;
            if (d.token == c.token && element_compatible) ++same_token;
            if (d.name == c.name) ++same_name;
        }
        // Each count includes c itself, so a count of 1 means there is no rival reading.
        if (same_token != 1 || same_name != 1) continue;
        const QuestionToken& t = tpl[c.token];
        bool written_twice = false;
        for (std::size_t j = 0; j < tpl.size() && !written_twice; ++j) {
            // The same text elsewhere, ignoring case and exponents, would leave unclear which
            // occurrence the value came from. In "Y = 0.5, K = 0.5" neither 0.5 binds.
            written_twice = j != c.token && !follows_caret(tpl, j) && tpl[j].kind == t.kind &&
                            tpl[j].lower == t.lower;
        }
        if (!written_twice) bindings.emplace(c.name, SlotBinding{c.token, c.reading});
    }
    return bindings;
}

std::vector<std::size_t> differing_positions(const std::vector<QuestionToken>& a,
                                             const std::vector<QuestionToken>& b, std::size_t from,
                                             std::size_t to) {
    std::vector<std::size_t> positions;
    for (std::size_t i = from; i < to; ++i) {
        // Texts compare with case, so a check that only changes the case of a word still differs
        // at one token.
        if (a[i].text != b[i].text) positions.push_back(i);
    }
    return positions;
}

std::vector<std::pair<std::string, SlotBinding>> bindings_at_token(const BindingMap& bindings,
                                                                   std::size_t token) {
    std::vector<std::pair<std::string, SlotBinding>> at;
    for (const auto& [name, binding] : bindings) {
        if (binding.token == token) at.emplace_back(name, binding);
    }
    return at;
}

// Whether a check states an input as the form does. The checks of a form repeat most of its
// values unchanged, so each (input, stated value) pair is compared once per form.
class StatedValueMemo {
  public:
    // The documented value is not part of the key, because within one form each name always comes
    // with the same documented value.
    bool same(const std::string& name, const JsonValue& documented, const JsonValue& stated,
              bool formula) {
        for (const Entry& e : entries_) {
            if (e.name == name && e.stated == stated) return e.same;
        }
        const bool same = same_stated_value(documented, stated, formula);
        entries_.push_back({name, stated, same});
        return same;
    }

  private:
    struct Entry {
        std::string name;
        JsonValue stated;
        bool same;
    };
    std::vector<Entry> entries_;
};

// The inputs a check states differently from the form, leaves out, or adds.
NameSet changed_inputs(const JsonObject& form_inputs, const JsonObject& check_inputs, bool formula,
                       StatedValueMemo& memo) {
    NameSet changed;
    for (const JsonMember& input : form_inputs) {
        const JsonValue* stated = check_inputs.find(input.key);
        // An input the check does not state counts as changed.
        if (!stated || !memo.same(input.key, input.value, *stated, formula))
            changed.insert(input.key);
    }
    for (const JsonMember& input : check_inputs) {
        // An input that only the check states counts as changed too, so a check that adds an input
        // cannot confirm a binding.
        if (!form_inputs.contains(input.key)) changed.insert(input.key);
    }
    return changed;
}

// The value a binding reads from a check's question, as the check's "inputs" would state it.
std::optional<JsonValue> value_read_by(const FormSubject& subject, const std::string& key,
                                       const std::vector<QuestionToken>& check,
                                       const std::string& name, const SlotBinding& binding) {
    QuestionForm one_slot;
    // The check's own tokens serve as the template, so every fixed token agrees with itself and
    // only the slot's reading is tested.
    one_slot.template_tokens = check;
    one_slot.exact_case.assign(check.size(), 0);
    one_slot.outcome = std::string(kSolved);
    one_slot.key = key;
    one_slot.stated.push_back({name, Slot{binding.reading, binding.token}});
    std::optional<RequestInputs> values = match_form(one_slot, check);
    // No value when the check's token at that position is of another kind, or cannot be read the
    // slot's way.
    if (!values || values->empty()) return std::nullopt;
    const InputValue& value = values->front().second;
    if (!subject.formula) return input_value_to_json(value);
    // A formula slot reads as number-and-unit text, so it is turned back into SI here to compare
    // with a stated {"si": ...}. The offset is left out for a difference kind, and without a unit
    // the number is taken as already SI.
    if (!value.is_text()) return std::nullopt;
    const std::vector<QuestionToken> parts = tokenize_question(value.as_text());
    if (parts.empty() || parts[0].kind != TokenKind::Number) return std::nullopt;
    const Quantity* quantity = find_quantity(*subject.formula, name);
    const Kind* kind = quantity ? find_kind(subject.model, quantity->kind) : nullptr;
    const bool difference = kind && kind->difference;
    double si = parts[0].number;
    if (const std::optional<UnitReading> u = read_unit_after_number(parts, 0)) {
        si = si * u->unit.factor + (difference ? 0.0 : u->unit.offset);
    }
    return JsonValue::object({{"si", si}});
}

bool check_confirms(const FormSubject& subject, const std::string& key,
                    const std::vector<QuestionToken>& check, const JsonObject& check_inputs,
                    const std::vector<std::pair<std::string, SlotBinding>>& at,
                    const NameSet& changed) {
    for (const auto& [name, binding] : at) {
        // A binding whose input the check leaves unchanged is refuted, since changing its token
        // should have changed its value.
        if (!changed.contains(name)) return false;
        const std::optional<JsonValue> read = value_read_by(subject, key, check, name, binding);
        const JsonValue* stated = check_inputs.find(name);
        if (!read || !stated || !same_stated_value(*read, *stated, subject.formula != nullptr))
            return false;
    }
    return true;
}

void retain_confirmed_bindings(BindingMap& bindings, const NameSet& confirmed,
                               const NameSet& refuted) {
    std::erase_if(bindings, [&](const auto& entry) {
        // A binding survives only when some check confirmed it and none refuted it. A binding
        // whose token no usable check changes is therefore dropped as well.
        return !confirmed.contains(entry.first) || refuted.contains(entry.first);
    });
}

void run_checks(const FormSubject& subject, const std::string& key,
                const std::vector<QuestionToken>& tpl, const JsonValue& checks,
                BindingMap& bindings) {
    NameSet confirmed;
    NameSet refuted;
    StatedValueMemo memo;
    for (std::size_t k = 0; k < checks.size() && k < kMaxChecks; ++k) {
        const JsonValue& check = *checks.item(k);
        const JsonValue* q = check.find("q");
        const JsonValue* inputs = check.find("inputs");
        if (!q || !q->is_string() || !inputs || !inputs->is_object()) continue;
        const std::vector<QuestionToken> changed_question = span_tokens(q->as_string());
        // A check whose question has another token count, or differs at zero or several tokens,
        // says nothing about a single binding and is skipped.
        if (changed_question.size() != tpl.size()) continue;
        const std::vector<std::size_t> differ =
            differing_positions(tpl, changed_question, 0, tpl.size());
        if (differ.size() != 1) continue;
        const auto at = bindings_at_token(bindings, differ[0]);
        if (at.empty()) continue;
        const NameSet changed =
            changed_inputs(subject.inputs, inputs->as_object(), subject.formula != nullptr, memo);
        // Equal sizes, plus every binding appearing in changed, means the changed inputs are
        // exactly the inputs bound at this token.
        const bool confirms =
            at.size() == changed.size() &&
            check_confirms(subject, key, changed_question, inputs->as_object(), at, changed);
        // Every binding at the token takes this check's outcome, and one refutation outweighs any
        // number of confirmations.
        for (const auto& entry : at) (confirms ? confirmed : refuted).insert(entry.first);
    }
    retain_confirmed_bindings(bindings, confirmed, refuted);
}

bool has_unit(const SlotReading& reading) {
    // An empty unit text counts as no unit.
    if (const auto* r = std::get_if<slot_reading::NumberAndUnit>(&reading)) return !r->unit.empty();
    if (const auto* r = std::get_if<slot_reading::ToBase>(&reading)) return !r->unit.empty();
    return false;
}

}  // namespace

std::optional<QuestionForm> read_form(const Model& model, const JsonValue& entry) {
    const JsonValue* q = entry.find("q");
    // An entry without a question text gives no form.
    if (!q || !q->is_string()) return std::nullopt;
    QuestionForm form;
    form.template_tokens = span_tokens(q->as_string());
    form.exact_case.assign(form.template_tokens.size(), 0);
    const JsonValue* outcome = entry.find("outcome");
    form.outcome = outcome && outcome->is_string() ? outcome->as_string() : std::string();
    // A form with any other outcome keeps only its template and outcome; no key, inputs or target
    // are read.
    if (form.outcome != kSolved) return form;

    const JsonValue* key = entry.find("key");
    const JsonValue* inputs = entry.find("inputs");
    // A solved entry must name a non-empty key and give its inputs as an object, or the entry is
    // rejected.
    if (!key || !key->is_string() || key->as_string().empty() || !inputs || !inputs->is_object())
        return std::nullopt;
    form.key = key->as_string();
    const FormSubject subject{model, inputs->as_object(),
                              find_capability(model.formulas, form.key)};
    const std::vector<QuestionToken>& tpl = form.template_tokens;

    BindingMap bindings = unambiguous_bindings(value_candidates(subject, tpl), tpl);
    if (const JsonValue* checks = entry.find("checks"); checks && checks->is_array()) {
        // Without a checks array, the unambiguous bindings stand as they were found.
        run_checks(subject, form.key, tpl, *checks, bindings);
    }

    // Stated inputs follow the order of the entry's inputs object, which is also the order
    // match_form returns them in.
    for (const JsonMember& input : subject.inputs) {
        if (auto bound = bindings.find(input.key); bound != bindings.end()) {
            const SlotBinding& b = bound->second;
            form.stated.push_back({input.key, Slot{b.reading, b.token}});
            // Only NumberAndUnit and ToBase readings with a non-empty unit have their unit tokens
            // marked.
            if (!has_unit(b.reading)) continue;
            // The unit written after a bound number compares letter for letter ("mg", not "MG").
            if (const std::optional<UnitReading> u = read_unit_after_number(tpl, b.token)) {
                // The unit's tokens right after the number are marked, stopping at the end of the
                // template.
                for (std::size_t k = 1; k <= u->tokens && b.token + k < tpl.size(); ++k)
                    form.exact_case[b.token + k] = 1;
            }
        } else if (!subject.formula) {
            // An unbound procedure input keeps its documented JSON value as it is.
            form.stated.push_back({input.key, Fixed{input.value}});
        } else {
            const JsonValue* si = input.value.find("si");
            // An unbound formula input needs a numeric "si"; without one the whole entry is
            // rejected.
            if (!si || !si->is_number()) return std::nullopt;
            form.stated.push_back({input.key, Fixed{*si}});
        }
    }
    if (const JsonValue* target = entry.find("target"); target && target->is_string()) {
        // The target is optional, and a value that is not a string is ignored.
        form.target = target->as_string();
    }
    return form;
}

}  // namespace ov
