/*
 * Converts values into the plain forms the operators rely on: truth values, 64-bit indexes, item
 * vectors, doubles, complex parts and exact GMP numbers. Each conversion is a switch over the
 * kind, and symbolic and Mpf kinds go to the registered hooks. Conversions that can fail return a
 * Result with Python-style errors; py_to_complex and py_to_ratio report failure as an empty
 * optional.
 */
#include "py/convert.h"

#include "num/big_to_double.h"
#include "py/big_values.h"
#include "py/hooks.h"
#include "pyfrac/bigint.h"
#include "text/unicode_text.h"

namespace ov {

bool py_truthy(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::None:
            return false;
        case PyKind::Bool:
            return value.as_bool();
        case PyKind::Int:
            return value.as_int() != 0;
        case PyKind::LongInt:
            // A LongInt never holds a value within the signed 64-bit range, so it is never zero.
            return true;
        case PyKind::Float:
            return value.as_float() != 0.0;  // NaN is true, -0.0 false
        case PyKind::Complex: {
            const ComplexParts c = value.as_complex();
            // A NaN part counts as nonzero, so complex(nan, 0) is true.
            return c.re != 0.0 || c.im != 0.0;
        }
        case PyKind::Fraction:
            return sgn(value.fraction()) != 0;
        case PyKind::Str:
            return !value.as_str().empty();
        case PyKind::List:
        case PyKind::Set:
            return !value.list_cell().read()->empty();
        case PyKind::Tuple:
            return !value.tuple_items().empty();
        case PyKind::Dict:
            return !value.dict_cell().read()->empty();
        case PyKind::Poly:
            return symbolic_hooks().poly_truthy(value);
        case PyKind::Expr:
            return symbolic_hooks().expr_truthy(value);
        case PyKind::Mpf:
            return mpf_hooks().truthy(value);
        case PyKind::Function:
        case PyKind::Pattern:
        case PyKind::Match:
        case PyKind::End:
            return true;
    }
    return true;
}

Result<std::int64_t> py_index(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
        case PyKind::Int:
            return value.small_int();
        case PyKind::LongInt:
            // Only Int-range integers can index; by its invariant a LongInt always lies outside
            // that range.
            return PyError::Unsupported("an integer beyond 64 bits");
        default:
            return PyError::Type("an integer is required");
    }
}

Result<PyValues> py_to_vec(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Str: {
            const std::string_view text = value.as_str();
            PyValues chars;
            for (std::size_t pos = 0; pos < text.size();) {
                // Steps one UTF-8 sequence at a time, so "aé" gives ["a", "é"], the second Str
                // being two bytes long.
                const std::size_t size = utf8_char_at(text, pos).size;
                chars.push_back(new_str(text.substr(pos, size)));
                pos += size;
            }
            return chars;
        }
        case PyKind::List:
        case PyKind::Set:
            // The read guard lives until the copy is made, so the snapshot is taken under the
            // borrow, and later writes to the List do not reach it.
            return PyValues(*value.list_cell().read());
        case PyKind::Tuple:
            return PyValues(value.tuple_items());
        case PyKind::Dict: {
            auto pairs = value.dict_cell().read();
            PyValues keys;
            keys.reserve(pairs->size());
            // Keys only, in the order the pairs are stored, matching Python's iteration over a
            // dict.
            for (const PyPair& pair : *pairs) keys.push_back(pair.first);
            return keys;
        }
        default:
            return PyError::Type("object is not iterable");
    }
}

namespace detail {

Result<double> py_to_f64_slow(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
            return value.as_bool() ? 1.0 : 0.0;
        case PyKind::Int:
            return static_cast<double>(value.as_int());
        case PyKind::LongInt: {
            const RoundedDouble r = big_int_to_double(value.long_int().get_mpz_t());
            // A LongInt too large for a double is an error rather than an infinity.
            if (r.overflow) return PyError::Overflow();
            return r.value;
        }
        case PyKind::Float:
            // Reached only by direct calls; py_to_f64 returns Floats inline.
            return value.as_float();
        case PyKind::Fraction:
            // A Fraction keeps the rounded value even past the range, which gives an infinity.
            return fraction_to_double(value.fraction().get_mpq_t()).value;
        case PyKind::Expr:
            return symbolic_hooks().expr_to_f64(value);
        case PyKind::Mpf:
            return mpf_hooks().to_f64(value);
        default:
            return PyError::Type("a number is required");
    }
}

}  // namespace detail

std::optional<ComplexParts> py_to_complex(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Complex:
            return value.as_complex();
        case PyKind::Bool:
        case PyKind::Int:
        case PyKind::LongInt:
        case PyKind::Float:
        case PyKind::Fraction:
        case PyKind::Mpf:
        case PyKind::Expr: {
            Result<double> re = py_to_f64(value);
            // A failed conversion, such as a LongInt past the double range, gives nothing, and
            // py_eq then leaves the pair to its later rules.
            if (!re.ok()) return std::nullopt;
            return ComplexParts{re.value(), 0.0};
        }
        default:
            return std::nullopt;
    }
}

mpz_class integer_to_mpz(const PyValue& value) {
    if (value.is(PyKind::LongInt)) return value.long_int();
    // Bool and Int go through small_int, so True becomes 1.
    return mpz_from_i64(value.small_int());
}

std::optional<mpq_class> py_to_ratio(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
        case PyKind::Int:
        case PyKind::LongInt:
            return mpq_class(integer_to_mpz(value));
        case PyKind::Fraction:
            return value.fraction();
        // A Float gives nothing here; exact_operand in the comparisons converts it separately.
        default:
            return std::nullopt;
    }
}

}  // namespace ov
