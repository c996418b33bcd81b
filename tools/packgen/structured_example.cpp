/*
 * Builds the text of a solve call from the first template's stated values, one name=value pair per
 * input in declaration order. Vectors and plain numbers go through engine_reading, so the example
 * shows the engine's SI reading instead of the written text. Choices and texts are quoted as
 * stated, and integers are copied as stated.
 */
#include "structured_example.h"

#include "num/float_repr.h"
#include "num/format_number.h"
#include "stated_value.h"

namespace packgen {

ov::Checked<std::string> derive_structured_example(const CapabilityDecl& cap,
                                                   const KindTable& kinds,
                                                   const StatedInputs& first_template) {
    std::string text = "solve('" + cap.key + "'";
    for (const InputDecl& input : cap.inputs) {
        const StatedValue* value = nullptr;
        // Linear search over the template; if a symbol is stated twice, the last one wins.
        for (const auto& [symbol, v] : first_template)
            if (symbol == input.symbol) value = &v;
        // An optional input the template omits is skipped; a required one ends the whole
        // derivation with a failure.
        if (value == nullptr && !input.required) continue;
        if (value == nullptr)
            return ov::Failure{"the first template does not state " + input.symbol};
        text += ", " + input.symbol + "=";
        if (input.type == "choice" || input.type == "text") {
            text += "'" + value->text + "'";
        } else if (input.type == "vector") {
            ov::Checked<ov::TypedInput> read = engine_reading(input, kinds, *value);
            if (!read) return ov::Failure{"the list of " + input.symbol + " does not read"};
            const std::vector<double>& entries = read->as_vector();
            text += "[";
            for (std::size_t i = 0; i < entries.size(); ++i)
                text += (i > 0 ? ", " : "") + ov::float_repr(entries[i]);
            text += "]";
        } else if (input.type == "integer") {
            // Integers are written as stated, without going through the engine.
            text += value->text;
        } else {
            ov::Checked<ov::TypedInput> read = engine_reading(input, kinds, *value);
            if (!read) return ov::Failure{"the value of " + input.symbol + " does not read"};
            const double si = read->as_number();
            // A quantity shows its SI value to six significant digits with the kind's unit, e.g.
            // '0.462963 m^3/s'.
            if (is_quantity(input, kinds))
                text += "'" + ov::format_number(si, 6) + " " + kinds.find(input.kind)->second.unit +
                        "'";
            else
                text += ov::format_number(si, 6);
        }
    }
    return text + ")";
}

}  // namespace packgen
