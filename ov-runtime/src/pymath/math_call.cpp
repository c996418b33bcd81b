#include "pymath/math_call.h"

#include <cmath>

#include "num/log10_split.h"
#include "py/convert.h"
#include "pymath/gamma.h"
#include "pymath/large_int_log.h"
#include "pymath/math_rounding.h"

namespace ov {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

enum class MathName {
    Sqrt,
    Exp,
    Expm1,
    Log,
    Log2,
    Log10,
    Log1p,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Asinh,
    Acosh,
    Atanh,
    Erf,
    Erfc,
    Gamma,
    Lgamma,
    Radians,
    Degrees,
    Fabs,
    Isnan,
    Isinf,
    Isfinite,
};

struct NamedFunction {
    std::string_view name;
    MathName function;
};

// floor, ceil and trunc are matched apart (math_rounding_by_name).
constexpr NamedFunction kNames[] = {
    {"sqrt", MathName::Sqrt},         {"exp", MathName::Exp},
    {"expm1", MathName::Expm1},       {"log", MathName::Log},
    {"log2", MathName::Log2},         {"log10", MathName::Log10},
    {"log1p", MathName::Log1p},       {"sin", MathName::Sin},
    {"cos", MathName::Cos},           {"tan", MathName::Tan},
    {"asin", MathName::Asin},         {"acos", MathName::Acos},
    {"atan", MathName::Atan},         {"sinh", MathName::Sinh},
    {"cosh", MathName::Cosh},         {"tanh", MathName::Tanh},
    {"asinh", MathName::Asinh},       {"acosh", MathName::Acosh},
    {"atanh", MathName::Atanh},       {"erf", MathName::Erf},
    {"erfc", MathName::Erfc},         {"gamma", MathName::Gamma},
    {"lgamma", MathName::Lgamma},     {"radians", MathName::Radians},
    {"degrees", MathName::Degrees},   {"fabs", MathName::Fabs},
    {"isnan", MathName::Isnan},       {"isinf", MathName::Isinf},
    {"isfinite", MathName::Isfinite},
};

const NamedFunction* find_function(std::string_view name) {
    for (const NamedFunction& f : kNames) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

PyResult gamma_result(GammaOutcome outcome) {
    if (!outcome.failed) return new_float(outcome.value);
    if (outcome.overflow) return PyError::Overflow();
    return math_domain_error();
}

// The float functions; every comparison with a NaN is false, so a NaN passes each domain test
// that does not say otherwise and the library returns NaN.
PyResult call_float_function(MathName f, double x) {
    const bool finite = std::isfinite(x);
    switch (f) {
        case MathName::Sqrt:
            if (x < 0) return math_domain_error();
            return new_float(std::sqrt(x));
        case MathName::Exp:
            return checked_float_result(std::exp(x), finite);
        case MathName::Expm1:
            return checked_float_result(std::expm1(x), finite);
        case MathName::Log:
            if (x <= 0) return math_domain_error();
            return new_float(std::log(x));
        case MathName::Log2:
            if (x <= 0) return math_domain_error();
            return new_float(std::log2(x));
        case MathName::Log10:
            if (x <= 0) return math_domain_error();
            return new_float(log10_split(x));
        case MathName::Log1p:
            if (x <= -1) return math_domain_error();
            return new_float(std::log1p(x));
        case MathName::Sin:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::sin(x));
        case MathName::Cos:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::cos(x));
        case MathName::Tan:
            if (std::isinf(x)) return math_domain_error();
            return new_float(std::tan(x));
        case MathName::Asin:
            if (!(std::fabs(x) <= 1)) return math_domain_error();  // a NaN too
            return new_float(std::asin(x));
        case MathName::Acos:
            if (!(std::fabs(x) <= 1)) return math_domain_error();
            return new_float(std::acos(x));
        case MathName::Atan:
            return new_float(std::atan(x));
        case MathName::Sinh:
            return checked_float_result(std::sinh(x), finite);
        case MathName::Cosh:
            return checked_float_result(std::cosh(x), finite);
        case MathName::Tanh:
            return new_float(std::tanh(x));
        case MathName::Asinh:
            return new_float(std::asinh(x));
        case MathName::Acosh:
            if (x < 1) return math_domain_error();
            return new_float(std::acosh(x));
        case MathName::Atanh:
            if (std::fabs(x) >= 1) return math_domain_error();
            return new_float(std::atanh(x));
        case MathName::Erf:
            return new_float(std::erf(x));
        case MathName::Erfc:
            return new_float(std::erfc(x));
        case MathName::Gamma:
            return gamma_result(math_gamma(x));
        case MathName::Lgamma:
            return gamma_result(math_lgamma(x));
        case MathName::Radians:
            return new_float(x * kDegreesToRadians);
        case MathName::Degrees:
            return new_float(x * kRadiansToDegrees);
        case MathName::Fabs:
            return new_float(std::fabs(x));
        case MathName::Isnan:
            return new_bool(std::isnan(x));
        case MathName::Isinf:
            return new_bool(std::isinf(x));
        case MathName::Isfinite:
            return new_bool(finite);
    }
    return math_domain_error();
}

}  // namespace

PyError math_domain_error() {
    return PyError::Value("math domain error");
}

PyResult checked_float_result(double r, bool x_finite) {
    if (std::isnan(r)) {
        if (x_finite) return math_domain_error();
        return new_float(r);
    }
    if (std::isinf(r) && x_finite) return PyError::Overflow();
    return new_float(r);
}

double math_log_by_name(std::string_view name, double m) {
    if (name == "log") return std::log(m);
    if (name == "log10") return log10_split(m);
    return std::log2(m);
}

PyResult math_call(std::string_view name, const PyValue& x) {
    const std::optional<MathRounding> rounding = math_rounding_by_name(name);
    if (rounding) {
        if (std::optional<PyValue> exact = round_exact(*rounding, x)) return std::move(*exact);
    } else if (std::optional<PyResult> log = large_int_log(name, x)) {
        return std::move(*log);
    }

    // Converted before the name is looked at: a value that is not a number reports that first.
    OV_TRY(f, py_to_f64(x));
    if (rounding) return round_float(*rounding, x, f);
    const NamedFunction* function = find_function(name);
    if (function == nullptr) return PyError::Unsupported("math." + std::string(name));
    return call_float_function(function->function, f);
}

}  // namespace ov
