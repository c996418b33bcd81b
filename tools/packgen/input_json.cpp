/*
 * Writes a declared input as a pack JSON object, adding the optional bound members only when they
 * are declared.
 */
#include "input_json.h"

namespace packgen {

ov::JsonValue input_json(const InputDecl& in) {
    ov::JsonValue choices = ov::JsonValue::array();
    for (const std::string& c : in.choices) choices.push_back(c);
    ov::JsonValue v = ov::JsonValue::object({{"choices", std::move(choices)},
                                             {"kind", in.kind},
                                             {"meaning", in.meaning},
                                             {"required", in.required},
                                             {"symbol", in.symbol},
                                             {"type", in.type}});
    // An empty min or max means no bound, and that member is left out; a set bound is written from
    // its JSON number text.
    if (!in.min.empty()) v.set("min", ov::JsonValue::number_text(in.min));
    if (!in.max.empty()) v.set("max", ov::JsonValue::number_text(in.max));
    if (in.min_length) v.set("min_length", *in.min_length);
    if (in.max_length) v.set("max_length", *in.max_length);
    return v;
}

}  // namespace packgen
