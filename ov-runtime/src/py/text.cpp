/*
 * Builds the text forms of values for Python's str() and repr(). py_repr switches on the kind: it
 * recurses into list, tuple, dict and set contents through join_reprs, and it hands regex,
 * symbolic and mpf kinds to their hook tables. A list, set or dict is read under a read borrow
 * while its text is built, so nested reprs of the same container may read it again but must not
 * change it. Big integers go through longint_to_text, which applies the 4300-digit limit and uses
 * bit length to avoid counting digits in most cases. py_str differs from py_repr only for Str and
 * Fraction.
 */
#include "py/text.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "num/float_repr.h"
#include "num/int_to_text.h"
#include "py/big_values.h"
#include "py/hooks.h"
#include "pyfrac/bigint.h"

namespace ov {

namespace {

// Python's limit on the digits of an integer converted to text, and the bit lengths that are
// certainly within it (below 14285 bits) or certainly beyond it (above 14288 bits).
constexpr std::size_t kMaxIntDigits = 4300;
constexpr std::uint64_t kSurelyShortBits = 14285;
constexpr std::uint64_t kSurelyLongBits = 14288;

std::string mpz_text(const mpz_class& value) {
    return value.get_str(10);
}

// Separates the reprs with ", " and returns an empty text for no values; lists, tuples and sets
// add their own brackets.
std::string join_reprs(const PyValues& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += py_repr(values[i]);
    }
    return out;
}

// Only a real part whose bits are all zero (+0.0) is left out, so complex(-0.0, 2) still prints
// "(-0+2j)". A '+' is added unless the imaginary text already starts with '-'. Example: re 1.5, im
// -2 gives "1.5" and "-2", so the result is "(1.5-2j)".
std::string complex_repr(ComplexParts c) {
    const std::string im = complex_part_text(c.im);
    if (std::bit_cast<std::uint64_t>(c.re) == 0) return im + "j";  // +0.0 exactly
    std::string out = "(" + complex_part_text(c.re);
    if (im.empty() || im[0] != '-') out += '+';
    return out + im + "j)";
}

// When longint_to_text refuses, the bit length is printed in place of the digits, so repr of a
// huge integer still succeeds.
std::string long_int_repr(const mpz_class& value) {
    Result<std::string> text = longint_to_text(value);
    if (text.ok()) return std::move(text).value();
    return "<int of " + int_to_text(static_cast<std::int64_t>(bit_length(value))) + " bits>";
}

}  // namespace

Result<std::string> longint_to_text(const mpz_class& value) {
    const auto refuse = [] {
        return PyError::Value(
            "Exceeds the limit (4300 digits) for integer string conversion; use "
            "sys.set_int_max_str_digits() to increase the limit");
    };
    const std::uint64_t bits = bit_length(value);
    // Values above 14288 bits are at least 2^14288, about 10^4301.1, so they are refused before
    // any digits are built.
    if (bits > kSurelyLongBits) return refuse();
    std::string text = mpz_text(value);
    // Below 14285 bits a value is under 2^14284, about 10^4299.9, so it has at most 4300 digits;
    // only the narrow band from 14285 to 14288 bits needs its digits counted.
    if (bits >= kSurelyShortBits) {
        // The minus sign of a negative value does not count toward the limit.
        const std::size_t digits = text.size() - (sgn(value) < 0 ? 1 : 0);
        if (digits > kMaxIntDigits) return refuse();
    }
    return text;
}

std::string complex_part_text(double x) {
    // NaN and the infinities return fixed words before float_repr is called; otherwise only a text
    // that ends in ".0" is shortened.
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    std::string text = float_repr(x);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

std::string str_repr(std::string_view text) {
    const bool has_apostrophe = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    const char quote = has_apostrophe && !has_double ? '"' : '\'';
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    // Works byte by byte, so each byte of a multi-byte UTF-8 sequence is at least 128 and is
    // copied unchanged. The named escapes are tested before the general control test, because tab,
    // newline and carriage return are also below 32.
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == static_cast<unsigned char>(quote)) {
            out += '\\';
            out += quote;
        } else if (c < 32 || c == 127) {
            char buf[8];
            // Prints two lowercase hex digits, for example \x1b for ESC; the buffer holds the four
            // characters and the terminator.
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += quote;
    return out;
}

std::string py_repr(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::None:
            return "None";
        case PyKind::Bool:
            return value.as_bool() ? "True" : "False";
        case PyKind::Int:
            return int_to_text(value.as_int());
        case PyKind::LongInt:
            return long_int_repr(value.long_int());
        case PyKind::Float:
            return float_repr(value.as_float());
        case PyKind::Complex:
            return complex_repr(value.as_complex());
        case PyKind::Fraction: {
            const mpq_class& q = value.fraction();
            return "Fraction(" + mpz_text(q.get_num()) + ", " + mpz_text(q.get_den()) + ")";
        }
        case PyKind::Str:
            return str_repr(value.as_str());
        case PyKind::List:
            // The temporary read borrow lasts until the end of the whole expression, which covers
            // the nested reprs.
            return "[" + join_reprs(*value.list_cell().read()) + "]";
        case PyKind::Tuple: {
            const PyValues& items = value.tuple_items();
            // A one-element tuple needs a trailing comma to read as a tuple, as in "(5,)". An
            // empty tuple falls through to "()".
            if (items.size() == 1) return "(" + py_repr(items[0]) + ",)";
            return "(" + join_reprs(items) + ")";
        }
        case PyKind::Dict: {
            auto pairs = value.dict_cell().read();
            std::string out = "{";
            for (std::size_t i = 0; i < pairs->size(); ++i) {
                if (i > 0) out += ", ";
                out += py_repr((*pairs)[i].first);
                out += ": ";
                out += py_repr((*pairs)[i].second);
            }
            return out + "}";
        }
        case PyKind::Set: {
            auto items = value.list_cell().read();
            // An empty set prints as "set()", because "{}" is the repr of an empty dict.
            if (items->empty()) return "set()";
            return "{" + join_reprs(*items) + "}";
        }
        case PyKind::Function:
            return "<function>";
        case PyKind::Pattern:
            return regex_hooks().pattern_repr(value);
        case PyKind::Match:
            return regex_hooks().match_repr(value);
        case PyKind::Expr:
            return symbolic_hooks().expr_repr(value);
        case PyKind::Poly:
            return symbolic_hooks().poly_repr(value);
        case PyKind::Mpf:
            // The number goes through to_f64, so the printed digits are those of the nearest
            // double.
            return "mpf('" + float_repr(mpf_hooks().to_f64(value)) + "')";
        case PyKind::End:
            return "<end>";
    }
    // Reached only by a tag outside the listed kinds, which then prints as empty text.
    return "";
}

std::string py_str(const PyValue& value) {
    if (value.is(PyKind::Str)) return std::string(value.as_str());
    if (value.is(PyKind::Fraction)) {
        const mpq_class& q = value.fraction();
        // new_fraction canonicalizes, so the denominator is positive and reduced: Fraction(4, 2)
        // is stored as 2/1 and prints as "2".
        if (q.get_den() == 1) return mpz_text(q.get_num());
        return mpz_text(q.get_num()) + "/" + mpz_text(q.get_den());
    }
    return py_repr(value);
}

std::vector<std::string> repr_items(const PyValues& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const PyValue& v : values) texts.push_back(py_repr(v));
    return texts;
}

}  // namespace ov
