/*
 * Builds runtime values from short C++ literals and renders any value, result or boolean result as
 * one string, so a table test compares text. Short constructors wrap the runtime's value factories
 * and GMP for integers beyond 64 bits. show puts a kind label before a value's repr, or gives an
 * error's debug text alone. check compares already computed results with their expected strings,
 * each row under a trace of its name, so a failure names its case.
 */
#pragma once
// Short constructors and one text form for runtime values in table tests: `show` gives the kind
// and the repr of a value ("LongInt 9223372036854775808") or the debug text of an error.
#include <gmpxx.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "py/big_values.h"
#include "py/convert.h"
#include "py/error.h"
#include "py/text.h"
#include "py/value.h"

namespace ov::test {

// Any kind not named in the switch shows as "Other", so such kinds are told apart only by their
// repr.
inline const char* kind_label(PyKind kind) {
    switch (kind) {
        case PyKind::None:
            return "None";
        case PyKind::Bool:
            return "Bool";
        case PyKind::Int:
            return "Int";
        case PyKind::LongInt:
            return "LongInt";
        case PyKind::Float:
            return "Float";
        case PyKind::Complex:
            return "Complex";
        case PyKind::Fraction:
            return "Fraction";
        case PyKind::Str:
            return "Str";
        case PyKind::List:
            return "List";
        case PyKind::Tuple:
            return "Tuple";
        case PyKind::Dict:
            return "Dict";
        case PyKind::Set:
            return "Set";
        case PyKind::Function:
            return "Function";
        default:
            return "Other";
    }
}

inline std::string show(const PyValue& v) {
    return std::string(kind_label(v.kind())) + " " + py_repr(v);
}
// An error shows only its debug text with no kind prefix, which is why expected strings such as
// "Overflow" or "ZeroDivision" stand alone.
inline std::string show(const PyResult& r) {
    return r.ok() ? show(r.value()) : py_error_debug(r.error());
}
inline std::string show(const Result<bool>& r) {
    return r.ok() ? (r.value() ? "True" : "False") : py_error_debug(r.error());
}

inline PyValue I(std::int64_t i) {
    return new_int(i);
}
inline PyValue B(bool b) {
    return new_bool(b);
}
inline PyValue F(double x) {
    return new_float(x);
}
inline PyValue C(double re, double im) {
    return new_complex(re, im);
}
inline PyValue S(const char* text) {
    return new_str(text);
}
// An integer from its decimal text.
inline PyValue Z(const char* decimal) {
    // Decimal text lets a case spell integers past the 64-bit range, such as 2**63 as
    // "9223372036854775808".
    return int_result(mpz_class(decimal));
}
// Exact powers computed by GMP, e.g. pow2(64) is 18446744073709551616, one past the unsigned
// 64-bit range.
inline PyValue pow2(unsigned long e) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, e);
    return int_result(z);
}
inline PyValue pow10(unsigned long e) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
    return int_result(z);
}
inline PyValue Q(long num, long den) {
    return new_fraction(mpq_class(num, den));
}
inline PyValue L(std::initializer_list<PyValue> items) {
    return new_list(PyValues(items));
}
inline PyValue T(std::initializer_list<PyValue> items) {
    return new_tuple(PyValues(items));
}
inline PyValue SetOf(std::initializer_list<PyValue> items) {
    return new_set(PyValues(items));
}
inline PyValue D(std::initializer_list<PyPair> pairs) {
    return new_dict(PyPairs(pairs));
}

// One row of a result table: what an operation gave and its expected `show` text.
struct ResultCase {
    // The result is computed while the table is built, before check runs, so an exception in one
    // case ends the whole table rather than one row.
    const char* name;
    PyResult result;
    const char* expected;
};

inline void check(std::initializer_list<ResultCase> cases) {
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.result), c.expected);
    }
}

}  // namespace ov::test
