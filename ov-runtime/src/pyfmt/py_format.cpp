/*
 * Formats any runtime value by a specification, switching on its kind. For most kinds an empty
 * specification gives the plain text directly. Integers go through format_int_spec, with a float
 * fallback. Floats and complex parts use format_float_spec, and fractions try the exact fixed form
 * before falling back to their double. Any other kind with a non-empty specification is reported
 * as Unsupported.
 */
#include "pyfmt/py_format.h"

#include <cmath>

#include "num/float_repr.h"
#include "num/int_to_text.h"
#include "py/big_values.h"
#include "py/convert.h"
#include "py/text.h"
#include "pyfmt/format_float.h"
#include "pyfmt/format_fraction.h"
#include "pyfmt/format_int.h"
#include "pyfmt/format_spec.h"

namespace ov {
namespace {

PyError no_format(std::string_view spec) {
    return PyError::Unsupported("format spec " + std::string(spec) + " for this value");
}

// A Bool, Int or LongInt by an integer specification, or as its nearest double by the float
// forms.
Result<std::string> format_integer(const PyValue& integer, std::string_view spec) {
    // Sign and magnitude are passed separately. When the integer formatter declines, the value is
    // converted to a double and formatted as a float, so 5 with '.2f' gives '5.00'.
    const mpz_class value = integer_to_mpz(integer);
    if (std::optional<Result<std::string>> text = format_int_spec(sgn(value), abs(value), spec)) {
        return std::move(*text);
    }
    OV_TRY(x, py_to_f64(integer));  // a LongInt beyond the double range: Overflow
    return format_float_spec(x, spec);
}

Result<std::string> format_long_int(const PyValue& integer, std::string_view spec) {
    // The common decimal and comma forms skip parsing and go straight to longint_to_text.
    if (spec.empty() || spec == "d") return longint_to_text(integer.long_int());
    if (spec == "," || spec == ",d") {
        OV_TRY(text, longint_to_text(integer.long_int()));
        return group_digits(text);
    }
    return format_integer(integer, spec);
}

Result<std::string> format_complex(ComplexParts c, std::string_view spec) {
    OV_TRY(re, format_float_spec(c.re, spec));
    OV_TRY(im, format_float_spec(c.im, spec));
    // A negative imaginary text brings its own '-': re 1 and im -2 with '.1f' give '1.0-2.0j'.
    if (!im.empty() && im[0] == '-') return re + im + "j";
    return re + "+" + im + "j";
}

Result<std::string> format_fraction(const PyValue& fraction, std::string_view spec) {
    if (std::optional<Result<std::string>> text =
            format_fraction_fixed(fraction.fraction(), spec)) {
        return std::move(*text);
    }
    // Any specification other than '.Nf' formats the fraction's double value.
    OV_TRY(x, py_to_f64(fraction));
    return format_float_spec(x, spec);
}

}  // namespace

Result<std::string> py_format(const PyValue& value, std::string_view spec) {
    switch (value.kind()) {
        case PyKind::Bool:
            // Only the empty specification prints True or False; any other specification formats
            // the Bool as an integer.
            if (spec.empty()) return std::string(value.as_bool() ? "True" : "False");
            return format_integer(value, spec);
        case PyKind::Int:
            if (spec.empty()) return int_to_text(value.as_int());
            return format_integer(value, spec);
        case PyKind::LongInt:
            return format_long_int(value, spec);
        case PyKind::Float:
            return format_float_spec(value.as_float(), spec);
        case PyKind::Complex:
            if (spec.empty()) return py_str(value);
            return format_complex(value.as_complex(), spec);
        case PyKind::Fraction:
            if (spec.empty()) return py_str(value);
            return format_fraction(value, spec);
        default:
            if (spec.empty()) return py_str(value);
            return no_format(spec);
    }
}

}  // namespace ov
