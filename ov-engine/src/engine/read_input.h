#pragma once
// How the engine reads one given value for a declared input: the one rule that solve, the pack's
// tests and the pack generator share.
//
//   type "number" (or ""): the number branch. A declared kind of "number", or one the model lacks,
//     reads a bare number (read_plain_number); any other kind a number and a unit of that kind,
//     converted to SI (read_quantity_si). The result is a Number holding the SI value.
//   "choice", and every other type of a native capability: coerce_input.
//   any other type of a capability that is not native: "{name}: a {type} input is not supported
//     by this build."
//
//   Checked<TypedInput> read = read_input_value(spec, model.kinds, capability.native, value);
//   if (!read) return error_answer(kInvalidInput, read.message());  // a sentence, full stop
//
// The input is named by its declared symbol.
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "coerce/typed_input.h"
#include "lib/checked.h"
#include "lib/string_map.h"

namespace ov {

struct Kind;

Checked<TypedInput> read_input_value(const InputSpec& spec, const StringMap<Kind>& kinds,
                                     bool native, const InputValue& value);

}  // namespace ov
