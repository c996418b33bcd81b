/*
 * Chooses how one given value is read for its declared input. Number inputs go through
 * quantity_reading, either as a bare number or as a number with a unit converted to SI. Choice
 * inputs, and any type when the capability is native, go through coerce_input; other types are
 * refused.
 */
#include "engine/read_input.h"

#include "coerce/coerce_input.h"
#include "engine/quantity_reading.h"
#include "pack/model.h"

namespace ov {
namespace {

Checked<TypedInput> read_number(const InputSpec& spec, const StringMap<Kind>& kinds,
                                const InputValue& value) {
    // Both the kind Number and a kind name the model does not define take the bare-number path.
    const auto kind = spec.kind == KindName::Number ? kinds.end() : kinds.find(spec.kind.text());
    if (kind == kinds.end()) {
        if (auto x = read_plain_number(value)) return TypedInput::make_number(*x);
        return Failure{spec.symbol + "=" + display_input_value(value) + " is not a number."};
    }
    OV_TRY(read, read_quantity_si(spec.symbol, value, kind->second));
    return TypedInput::make_number(read.si);
}

}  // namespace

Checked<TypedInput> read_input_value(const InputSpec& spec, const StringMap<Kind>& kinds,
                                     bool native, const InputValue& value) {
    if (spec.type == InputType::Number) return read_number(spec, kinds, value);
    if (!(spec.type == InputType::Choice) && !native) {
        return Failure{spec.symbol + ": a " + spec.type.text() +
                       " input is not supported by this build."};
    }
    Checked<TypedInput> coerced = coerce_input(spec, value);
    // A full stop is appended so that coerce_input's message reads as a sentence, like the other
    // failures here.
    if (!coerced) return Failure{coerced.message() + "."};
    return coerced;
}

}  // namespace ov
