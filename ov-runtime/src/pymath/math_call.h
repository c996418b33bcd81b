#pragma once
// Python's math module: one call of a one-argument function by its name.
//
//   OV_TRY(e, math_call("exp", x));          // Float, or Overflow for exp(710)
//   OV_TRY(ok, math_call("isfinite", x));    // Bool
//   OV_TRY(n, math_call("ceil", x));         // Int, or a LongInt beyond 64 bits
//
// The 32 names: floor ceil trunc sqrt exp expm1 log log2 log10 log1p sin cos tan asin acos atan
// sinh cosh tanh asinh acosh atanh erf erfc gamma lgamma radians degrees fabs isnan isinf
// isfinite. The argument is converted to a double first (py_to_f64), so a value that is not a
// number reports its conversion error even with an unknown name; an unknown name with a number is
// `Unsupported` "math.{name}". Outside a function's domain: `Value` "math domain error"; a finite
// argument whose result overflows: `Overflow`. Integers and fractions are rounded exactly by floor,
// ceil and trunc, and the logarithms of integers beyond the double range are computed from their
// bit length.
//
// A name written as a literal is looked up when the program is compiled (an unknown one does not
// compile); a name known only at run time goes through the same table when called.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "py/value.h"

namespace ov {

enum class MathFunction : std::uint8_t {
    Floor, Ceil, Trunc, Sqrt, Exp, Expm1, Log, Log2, Log10, Log1p, Sin, Cos, Tan, Asin, Acos,
    Atan, Sinh, Cosh, Tanh, Asinh, Acosh, Atanh, Erf, Erfc, Gamma, Lgamma, Radians, Degrees, Fabs,
    Isnan, Isinf, Isfinite,
};

// The names in the order of MathFunction.
inline constexpr std::string_view kMathFunctionNames[] = {
    "floor", "ceil",  "trunc", "sqrt",  "exp",   "expm1", "log",     "log2",
    "log10", "log1p", "sin",   "cos",   "tan",   "asin",  "acos",    "atan",
    "sinh",  "cosh",  "tanh",  "asinh", "acosh", "atanh", "erf",     "erfc",
    "gamma", "lgamma", "radians", "degrees", "fabs", "isnan", "isinf", "isfinite",
};

constexpr std::optional<MathFunction> math_function_by_name(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kMathFunctionNames); ++i) {
        if (kMathFunctionNames[i] == name) return static_cast<MathFunction>(i);
    }
    return std::nullopt;
}

// A function named by a literal, resolved by the compiler.
class MathName {
  public:
    template <std::size_t N>
    consteval MathName(const char (&name)[N]) : function_(resolve(name)) {}
    // A function already looked up (by math_call_by_name).
    static MathName resolved(MathFunction f) { return MathName(f); }
    MathFunction function() const { return function_; }

  private:
    explicit MathName(MathFunction f) : function_(f) {}
    static consteval MathFunction resolve(std::string_view name) {
        const std::optional<MathFunction> f = math_function_by_name(name);
        if (!f) throw "not a function of the math module";
        return *f;
    }
    MathFunction function_;
};

// The argument is borrowed; a result that is the argument itself is a copy.
PyResult math_call(MathName name, const PyValue& x);
PyResult math_call_by_name(std::string_view name, const PyValue& x);

// A name held in a variable (a literal takes the overload above).
template <class Name>
requires(std::convertible_to<const Name&, std::string_view> && !std::is_array_v<Name>)
PyResult math_call(const Name& name, const PyValue& x) {
    return math_call_by_name(name, x);
}

// `Value` "math domain error".
PyError math_domain_error();

// The result r of exp, expm1, sinh or cosh: a NaN from a finite argument is the domain error, an
// infinity from a finite argument is `Overflow`, anything else the Float r.
PyResult checked_float_result(double r, bool x_finite);

// ln m for "log", log10 by the exponent split for "log10", log2 m for any other name.
double math_log_by_name(std::string_view name, double m);

}  // namespace ov
