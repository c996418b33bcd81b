/*
 * Checks one capability declaration against structural rules and records every broken rule instead
 * of stopping at the first. validate_declaration checks the key, the topic, the counts and
 * uniqueness of inputs and outputs, the primary output and the ASCII of every text. validate_input
 * checks each input's type and kind, and the fields that only certain types may carry. Every
 * message passes through the Context functor, which prefixes the file and key.
 */
#include "validate_declaration.h"

#include <set>

#include "num/int_to_text.h"

namespace packgen {

// The part of a topic before " / " must equal one of these exactly, case included.
const char* const kTopics[7] = {"water treatment", "air pollution", "wastewater", "water quality",
                                "noise",           "gas transfer",  "solid waste"};

namespace {

const char* const kTypes[] = {"number", "integer", "text",   "boolean",
                              "choice", "vector",  "matrix", "edges"};

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "number" counts as known even when the kinds table has no entry for it.
bool known_kind(const KindTable& kinds, const std::string& kind) {
    return kind == "number" || kinds.count(kind) > 0;
}

// Holds references to the declaration and the error list, so it must not outlive either; an empty
// key is shown as "(no key)".
struct Context {
    const CapabilityDecl& cap;
    std::vector<std::string>& errors;
    void operator()(const std::string& message) const {
        errors.push_back(cap.file + ": " + (cap.key.empty() ? "(no key)" : cap.key) + ": " +
                         message);
    }
};

void validate_input(const InputDecl& in, const KindTable& kinds, const Context& error) {
    std::string who = "input '" + in.symbol + "'";
    bool known_type = false;
    for (const char* t : kTypes) known_type = known_type || in.type == t;
    if (!known_type) error(who + " has the unknown type '" + in.type + "'");
    if (!known_kind(kinds, in.kind)) error(who + " has the unknown kind '" + in.kind + "'");
    if (in.meaning.empty()) error(who + " has no meaning");
    if (in.type == "choice") {
        if (in.choices.empty()) error(who + " is a choice without choices");
        // Duplicates show as a set smaller than the list; the comparison is exact, so "A" and "a"
        // count as two choices here, though derive_stated_value matches choices without regard to
        // case.
        std::set<std::string> seen(in.choices.begin(), in.choices.end());
        if (seen.size() != in.choices.size()) error(who + " lists a choice twice");
    } else if (!in.choices.empty()) {
        error(who + " has choices but is not of type choice");
    }
    bool has_bounds = !in.min.empty() || !in.max.empty();
    // An integer input needs both min and max as whole-number text with min not above max; any
    // other type must have neither.
    if (in.type == "integer") {
        auto lo = ov::text_to_int64(in.min);
        auto hi = ov::text_to_int64(in.max);
        if (!lo || !hi)
            error(who + " is an integer input without whole-number min and max");
        else if (*lo > *hi)
            error(who + " has min above max");
    } else if (has_bounds) {
        error(who + " has min or max but is not of type integer");
    }
    bool has_lengths = in.min_length.has_value() || in.max_length.has_value();
    // The same rule for vectors, with min_length and max_length as the pair.
    if (in.type == "vector") {
        if (!in.min_length || !in.max_length)
            error(who + " is a vector input without min_length and max_length");
        else if (*in.min_length > *in.max_length)
            error(who + " has min_length above max_length");
    } else if (has_lengths) {
        error(who + " has min_length or max_length but is not of type vector");
    }
}

}  // namespace

// Printable ASCII is 0x20 to 0x7e: tabs, newlines and every byte of a multi-byte UTF-8 character
// fail, and an empty text passes.
bool is_ascii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x7e || (static_cast<unsigned char>(c) < 0x20))
            return false;
    return true;
}

void validate_declaration(const CapabilityDecl& cap, const KindTable& kinds,
                          std::vector<std::string>& errors) {
    Context error{cap, errors};
    const std::string prefix = "enveng_";
    // The key must be longer than the prefix, so "enveng_" alone fails; every character, prefix
    // included, must be a lower-case letter, digit or '_', so "enveng_Flow" fails.
    bool key_ok = cap.key.size() > prefix.size() && cap.key.compare(0, prefix.size(), prefix) == 0;
    for (char c : cap.key) key_ok = key_ok && is_key_char(c);
    if (!key_ok) error("the key must be enveng_ followed by lower-case letters, digits and _");
    if (cap.name.empty()) error("no name");
    if (cap.method.empty()) error("no method");

    std::size_t slash = cap.topic.find(" / ");
    // The first " / " must be followed by at least one character: "noise / " fails because slash +
    // 3 equals the size.
    bool topic_ok = slash != std::string::npos && slash + 3 < cap.topic.size();
    if (topic_ok) {
        std::string topic = cap.topic.substr(0, slash);
        topic_ok = false;
        for (const char* t : kTopics) topic_ok = topic_ok || topic == t;
    }
    if (!topic_ok)
        error("the topic '" + cap.topic + "' is not \"<topic> / <subtopic>\" of a known topic");

    if (cap.inputs.empty() || cap.inputs.size() > 10)
        error("has " + std::to_string(cap.inputs.size()) + " inputs (1 to 10)");
    std::set<std::string> symbols;
    for (const InputDecl& in : cap.inputs) {
        if (in.symbol.empty()) error("an input without a symbol");
        // An empty symbol is reported once and also takes part in the duplicate check, so two
        // empty symbols give both messages.
        if (!symbols.insert(in.symbol).second) error("the input '" + in.symbol + "' occurs twice");
        validate_input(in, kinds, error);
    }
    if (cap.outputs.empty() || cap.outputs.size() > 7)
        error("has " + std::to_string(cap.outputs.size()) + " outputs (1 to 7)");
    std::set<std::string> outputs;
    for (const OutputDecl& out : cap.outputs) {
        if (out.symbol.empty()) error("an output without a symbol");
        if (!outputs.insert(out.symbol).second)
            error("the output '" + out.symbol + "' occurs twice");
        if (!known_kind(kinds, out.kind))
            error("output '" + out.symbol + "' has the unknown kind '" + out.kind + "'");
        if (out.meaning.empty()) error("output '" + out.symbol + "' has no meaning");
    }
    // The primary must match an output symbol exactly.
    if (outputs.count(cap.primary) == 0)
        error("the primary output '" + cap.primary + "' is not among the outputs");
    if (cap.assumptions.empty() || cap.assumptions.size() > 3)
        error("has " + std::to_string(cap.assumptions.size()) + " assumptions (1 to 3)");
    if (cap.extra_questions.size() > 2)
        error("has " + std::to_string(cap.extra_questions.size()) + " extra questions (at most 2)");

    // Pointers into `cap` stay valid because `cap` outlives this loop; every text is checked, so a
    // text that breaks the rule is reported once per occurrence.
    std::vector<const std::string*> texts = {&cap.key,    &cap.name,    &cap.topic,
                                             &cap.method, &cap.primary, &cap.structured_example};
    for (const std::string& a : cap.assumptions) texts.push_back(&a);
    for (const std::string& t : cap.templates) texts.push_back(&t);
    for (const ExtraQuestion& q : cap.extra_questions) texts.push_back(&q.q);
    for (const InputDecl& in : cap.inputs) {
        texts.push_back(&in.symbol);
        texts.push_back(&in.meaning);
        for (const std::string& c : in.choices) texts.push_back(&c);
    }
    for (const OutputDecl& out : cap.outputs) {
        texts.push_back(&out.symbol);
        texts.push_back(&out.meaning);
    }
    for (const std::string* t : texts)
        if (!is_ascii(*t)) error("the text \"" + *t + "\" is not printable ASCII");
}

}  // namespace packgen
