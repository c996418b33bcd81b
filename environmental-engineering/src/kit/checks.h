#pragma once
// The procedures' input checks. Each stops the procedure with a Value error, whose message the
// user sees after the capability's name; every comparison in them is a runtime operation and
// counts one work step.
//
//   OV_CHECK(require_positive("u1, z1 and z2", {u1, z1, z2}));
//       -> "u1, z1 and z2 must be a positive number" when any is not a finite number > 0
//   OV_CHECK(require_nonnegative("H and z", {H, z}));
//       -> "H and z must be zero or positive"
//   OV_CHECK(require_finite({y}));
//       -> "every input must be a finite number"
//   OV_CHECK(require_fraction("the sulfur fraction S", S, true, false));   // 0 < S <= 1
//       -> "the sulfur fraction S must be a fraction between 0 and 1"
//   OV_CHECK(require(ok, "the particles must be denser than the gas"));
//
// A finite number here is an Int, a LongInt or a Float for which math.isfinite holds (a Bool is
// not a number). The values are tested in order and the first failure decides; the message names
// the label, never the value. Errors of the runtime operations (the Overflow of a LongInt beyond
// the float range, the work limit) pass up in place of the message.
#include <initializer_list>
#include <string_view>

#include "py/value.h"

namespace enveng {

// The checks with runtime values throughout, as any runtime caller may pass them: the label is
// shown by format(label, ""), the values may be any iterable (a Tuple or List in practice; a value
// that is not iterable gives the Type error "object is not iterable").
ov::PyStatus require(const ov::PyValue& condition, const ov::PyValue& message);
ov::PyStatus require_positive(const ov::PyValue& label, const ov::PyValue& values);
ov::PyStatus require_nonnegative(const ov::PyValue& label, const ov::PyValue& values);
ov::PyStatus require_finite(const ov::PyValue& values);
ov::PyStatus require_fraction(const ov::PyValue& label, const ov::PyValue& value,
                              const ov::PyValue& exclude_zero, const ov::PyValue& exclude_one);

// The same checks as the procedures write them: a text label and the values in place of the tuple.
ov::PyStatus require(bool condition, std::string_view message);
ov::PyStatus require_positive(std::string_view label, std::initializer_list<ov::PyValue> values);
ov::PyStatus require_nonnegative(std::string_view label, std::initializer_list<ov::PyValue> values);
ov::PyStatus require_finite(std::initializer_list<ov::PyValue> values);
// exclude_zero: 0 < value, else 0 <= value; exclude_one: value < 1, else value <= 1.
ov::PyStatus require_fraction(std::string_view label, const ov::PyValue& value, bool exclude_zero,
                              bool exclude_one);

}  // namespace enveng
