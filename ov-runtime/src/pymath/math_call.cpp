/*
 * Runs one call of a one-argument math function. Exact paths come first: floor, ceil and trunc of
 * integers and fractions, and logarithms of integers too large for a double. Otherwise the
 * argument is converted to a double and either rounded or passed to call_float_function.
 * call_float_function checks each function's domain before calling the C library and wraps the
 * answer as a Float or Bool. Domain failures become the Value "math domain error", and overflows
 * from finite arguments become Overflow.
 */
#include "pymath/math_call.h"

#include <cmath>

#include "num/log10_split.h"
#include "py/convert.h"
#include "pymath/gamma.h"
#include "pymath/large_int_log.h"
#include "pymath/math_rounding.h"

namespace ov {
namespace {

// pi/180 and 180/pi as doubles; each conversion is one multiplication.
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

// A value becomes a Float; a failure becomes Overflow or the domain error according to the
// overflow flag.
PyResult gamma_result(GammaOutcome outcome) {
    if (!outcome.failed) return new_float(outcome.value);
    if (outcome.overflow) return PyError::Overflow();
    return math_domain_error();
}

// The float functions; every comparison with a NaN is false, so a NaN passes each domain test
// that does not say otherwise and the library returns NaN.
PyResult call_float_function(MathFunction f, double x) {
    // Whether the argument itself is finite lets checked_float_result tell an error from a result
    // that only passes an infinity or NaN through.
    const bool finite = std::isfinite(x);
    switch (f) {
        case MathFunction::Sqrt:
            if (x < 0) return math_domain_error();
            return new_float(std::sqrt(x));
        case MathFunction::Exp:
            return checked_float_result(std::exp(x), finite);
        case MathFunction::Expm1:
            return checked_float_result(std::expm1(x), finite);
        case MathFunction::Log:
            if (x <= 0) return math_domain_error();
            return new_float(std::log(x));
        case MathFunction::Log2:
            if (x <= 0) return math_domain_error();
            return new_float(std::log2(x));
        case MathFunction::Log10:
            if (x <= 0) return math_domain_error();
            return new_float(log10_split(x));
        case MathFunction::Log1p:
            if (x <= -1) return math_domain_error();
            return new_float(std::log1p(x));
        case MathFunction::Sin:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::sin(x));
        case MathFunction::Cos:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::cos(x));
        case MathFunction::Tan:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::tan(x));
        case MathFunction::Asin:
            if (!(std::fabs(x) <= 1)) return math_domain_error();  // a NaN too
            return new_float(std::asin(x));
        case MathFunction::Acos:
            if (!(std::fabs(x) <= 1)) return math_domain_error();
            return new_float(std::acos(x));
        case MathFunction::Atan:
            return new_float(std::atan(x));
        case MathFunction::Sinh:
            return checked_float_result(std::sinh(x), finite);
        case MathFunction::Cosh:
            return checked_float_result(std::cosh(x), finite);
        case MathFunction::Tanh:
            return new_float(std::tanh(x));
        case MathFunction::Asinh:
            return new_float(std::asinh(x));
        case MathFunction::Acosh:
            if (x < 1) return math_domain_error();
            return new_float(std::acosh(x));
        case MathFunction::Atanh:
            // Both ends, 1 and -1, are domain errors here, and a NaN passes to the library.
            if (std::fabs(x) >= 1) return math_domain_error();
            return new_float(std::atanh(x));
        case MathFunction::Erf:
            return new_float(std::erf(x));
        case MathFunction::Erfc:
            return new_float(std::erfc(x));
        case MathFunction::Gamma:
            return gamma_result(math_gamma(x));
        case MathFunction::Lgamma:
            return gamma_result(math_lgamma(x));
        case MathFunction::Radians:
            return new_float(x * kDegreesToRadians);
        case MathFunction::Degrees:
            return new_float(x * kRadiansToDegrees);
        case MathFunction::Fabs:
            return new_float(std::fabs(x));
        case MathFunction::Isnan:
            return new_bool(std::isnan(x));
        case MathFunction::Isinf:
            return new_bool(std::isinf(x));
        case MathFunction::Isfinite:
            return new_bool(finite);
        case MathFunction::Floor:
        case MathFunction::Ceil:
        case MathFunction::Trunc:
            break;  // rounded before, in math_call
    }
    // Reached after the break above; math_call rounds Floor, Ceil and Trunc before calling, so
    // this fallback gives the domain error.
    return math_domain_error();
}

}  // namespace

PyError math_domain_error() {
    return PyError::Value("math domain error");
}

// Example: exp(710.0) is infinite from a finite argument, so it gives Overflow; exp(inf) is
// infinite from an infinite one, so it gives the Float inf.
PyResult checked_float_result(double r, bool x_finite) {
    if (std::isnan(r)) {
        if (x_finite) return math_domain_error();
        return new_float(r);
    }
    if (std::isinf(r) && x_finite) return PyError::Overflow();
    return new_float(r);
}

// large_int_log calls this with its mantissa in [0.5, 1). Any name other than "log" and "log10" is
// taken as log2.
double math_log_by_name(std::string_view name, double m) {
    if (name == "log") return std::log(m);
    if (name == "log10") return log10_split(m);
    return std::log2(m);
}

std::optional<MathRounding> rounding_of(MathFunction f) {
    switch (f) {
        case MathFunction::Floor: return MathRounding::Floor;
        case MathFunction::Ceil: return MathRounding::Ceil;
        case MathFunction::Trunc: return MathRounding::Trunc;
        default: return std::nullopt;
    }
}

PyResult math_call(MathName name, const PyValue& x) {
    const MathFunction f = name.function();
    // For the rounding names, round_exact first turns a LongInt or Fraction into an integer
    // without passing through a double. Other names with a LongInt try the bit-length logarithm,
    // whose name text comes from indexing kMathFunctionNames by the enum.
    const std::optional<MathRounding> rounding = rounding_of(f);
    if (rounding) {
        if (std::optional<PyValue> exact = round_exact(*rounding, x)) return std::move(*exact);
    } else if (x.is(PyKind::LongInt)) {
        const std::string_view text = kMathFunctionNames[static_cast<std::size_t>(f)];
        if (std::optional<PyResult> log = large_int_log(text, x)) return std::move(*log);
    }

    // Converted before the function is applied: a value that is not a number reports that first.
    OV_TRY(v, py_to_f64(x));
    // round_float also gets the original value, so an Int comes back as itself rather than through
    // the double.
    if (rounding) return round_float(*rounding, x, v);
    return call_float_function(f, v);
}

PyResult math_call_by_name(std::string_view name, const PyValue& x) {
    const std::optional<MathFunction> f = math_function_by_name(name);
    // A name found at run time takes the same path as a literal name.
    if (f) return math_call(MathName::resolved(*f), x);
    // An unknown name: the conversion's error comes first.
    OV_TRY(v, py_to_f64(x));
    (void)v;
    return PyError::Unsupported("math." + std::string(name));
}

}  // namespace ov
