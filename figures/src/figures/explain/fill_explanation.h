#pragma once
// Filling an explanation template from the values of one computation.
//
// The context is {"inputs": {symbol: {"value": v, "unit": u}}, "outputs": {name: {...}}}. A
// placeholder is "{" prefix ":" name "}" with the prefix in, out, val or unit and a name of ASCII
// letters, digits and "_" that does not start with a digit:
//   {in:Q}   the input's value and unit       {out:Q}  the output's value and unit
//   {val:Q}  the output, else the input       {unit:Q} the unit alone (output, else input)
// A unit "1" counts as no unit. Anything else after a brace is copied as text. One placeholder
// that cannot be filled spoils the whole template: the result is then nothing, and the caller
// tries its next template.
//
//   fill_explanation("Flow is {val:Q}.", ctx) == "Flow is 3 m^3/s."
#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.h"

namespace ov::figures {

struct Placeholder {
    std::string prefix;
    std::string name;
    std::size_t length = 0;  // characters after the opening brace, the closing brace included
};

// Reads the text after an opening brace. The colon is searched for in the whole text, not only
// up to the next brace: in "{x} and {in:a}" the first brace starts no placeholder.
std::optional<Placeholder> parse_placeholder(std::string_view after_brace);

std::optional<std::string> fill_explanation(std::string_view template_text,
                                            const JsonValue& context);

}  // namespace ov::figures
