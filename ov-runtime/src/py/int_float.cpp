// int() and float() of every kind, with Python's base-10 integer literal and its digit limit.
#include <cmath>

#include "num/int_to_text.h"
#include "num/parse_float_text.h"
#include "py/big_values.h"
#include "py/builtins.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/text.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

// The most digits int() accepts from text, counted without the sign but with any leading zeros;
// 4301 digits gives the limit's Value error.
constexpr std::size_t kMaxIntDigits = 4300;

PyResult int_from_text(std::string_view given) {
    const auto invalid = [given] {
        return PyError::Value("invalid literal for int() with base 10: " + py_repr(new_str(given)));
    };
    // White space is trimmed before the sign, and the sign is removed before the underscore
    // checks, so "-_1" and a lone "+" are both invalid.
    std::string_view text = trim_white_space(given);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '_' || text.back() == '_') return invalid();
    std::string digits;
    digits.reserve(text.size() + 1);
    // The sign stays in the digit string so mpz_class parses the negative value directly, and
    // underscores are dropped: " -1_000 " becomes "-1000", which counts 4 digits.
    if (negative) digits += '-';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            if (text[i + 1] == '_') return invalid();  // the last character is never '_'
        } else if (c >= '0' && c <= '9') {
            digits += c;
        } else {
            return invalid();
        }
    }
    const std::size_t count = digits.size() - (negative ? 1 : 0);
    if (count > kMaxIntDigits)
        return PyError::Value("Exceeds the limit (" + int_to_text(kMaxIntDigits) +
                              " digits) for integer string conversion: value has " +
                              int_to_text(static_cast<std::int64_t>(count)) +
                              " digits; use sys.set_int_max_str_digits() to increase the limit");
    return int_result(mpz_class(digits, 10));
}

PyResult int_from_float(double x) {
    if (std::isnan(x)) return PyError::Value("cannot convert float NaN to integer");
    if (std::isinf(x)) return PyError::Overflow();
    return float_to_int(std::trunc(x));
}

// The quotient rounded toward zero (GMP's tdiv), so int(-7/2) is -3.
PyResult truncated_ratio(const mpq_class& q) {
    mpz_class quotient;
    mpz_tdiv_q(quotient.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return int_result(std::move(quotient));
}

}  // namespace

PyResult float_to_int(double x) {
    // int_from_float rejects NaN and infinities before calling, so its calls never take this
    // branch.
    if (!std::isfinite(x)) return PyError::Unsupported("an integer beyond 64 bits");
    // Below 9.2e18 in magnitude the truncated double fits in an int64_t; larger integral values go
    // through GMP, which converts them exactly.
    if (std::fabs(x) < 9.2e18) return new_int(static_cast<std::int64_t>(x));
    return int_result(mpz_class(x));  // exact: the double is integral
}

PyResult py_int(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
            return new_int(value.small_int());
        case PyKind::Int:
        case PyKind::LongInt:
            return value;
        case PyKind::Float:
            return int_from_float(value.as_float());
        case PyKind::Fraction:
            // Exact: the numerator is divided by the denominator without a detour through a
            // double.
            return truncated_ratio(value.fraction());
        case PyKind::Expr:
            // An expression that is a plain rational truncates exactly; any other goes on to the
            // double path below, and a py_to_f64 error is returned as is.
            if (auto q = symbolic_hooks().expr_rational_value(value)) return truncated_ratio(*q);
            [[fallthrough]];
        case PyKind::Mpf: {
            OV_TRY(x, py_to_f64(value));
            return int_from_float(x);
        }
        case PyKind::Str:
            return int_from_text(value.as_str());
        default:
            // Every other kind is `Type` "unsupported operand for int".
            return unsupported_operand("int");
    }
}

PyResult py_float(const PyValue& value) {
    if (value.is(PyKind::Str)) {
        // Text goes through parse_float_text; on failure the message quotes the given Str by its
        // repr.
        if (auto x = parse_float_text(value.as_str())) return new_float(*x);
        return PyError::Value("could not convert string to float: " + py_repr(value));
    }
    OV_TRY(x, py_to_f64(value));
    return new_float(x);
}

}  // namespace ov
