/*
 * Looks up unit symbols for conversion to SI. One table holds named units, each with its factor to
 * SI, its exponents in the dimension slots and a prefix flag. A second holds prefixes matched at
 * the start of a symbol, and a few special units carry an angle factor or the Celsius offset.
 * Every look-up compares bytes exactly and is case-sensitive.
 */
#include "units/base_units.h"

#include <array>

namespace ov {
namespace {

struct Row {
    std::string_view symbol;
    double factor;
    std::array<std::int64_t, kDimSlots>
        dim;  // mass, length, time, current, temp., amount, lum., angle
    // Passed out unchanged as BaseUnit::prefixable; "kg" and "Cal" have their own factors and are
    // marked false, while "g" with factor 0.001 is marked true.
    bool prefixable;
};

constexpr Row kRows[] = {
    {"m", 1, {0, 1, 0, 0, 0, 0, 0, 0}, true},
    {"g", 0.001, {1, 0, 0, 0, 0, 0, 0, 0}, true},
    {"kg", 1, {1, 0, 0, 0, 0, 0, 0, 0}, false},
    {"s", 1, {0, 0, 1, 0, 0, 0, 0, 0}, true},
    {"A", 1, {0, 0, 0, 1, 0, 0, 0, 0}, true},
    {"K", 1, {0, 0, 0, 0, 1, 0, 0, 0}, true},
    {"mol", 1, {0, 0, 0, 0, 0, 1, 0, 0}, true},
    {"cd", 1, {0, 0, 0, 0, 0, 0, 1, 0}, false},
    {"rad", 1, {0, 0, 0, 0, 0, 0, 0, 1}, true},
    {"N", 1, {1, 1, -2, 0, 0, 0, 0, 0}, true},
    {"J", 1, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"W", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"Pa", 1, {1, -1, -2, 0, 0, 0, 0, 0}, true},
    {"Hz", 1, {0, 0, -1, 0, 0, 0, 0, 0}, true},
    {"C", 1, {0, 0, 1, 1, 0, 0, 0, 0}, true},
    {"V", 1, {1, 2, -3, -1, 0, 0, 0, 0}, true},
    {"F", 1, {-1, -2, 4, 2, 0, 0, 0, 0}, true},
    {"H", 1, {1, 2, -2, -2, 0, 0, 0, 0}, true},
    {"S", 1, {-1, -2, 3, 2, 0, 0, 0, 0}, true},
    {"T", 1, {1, 0, -2, -1, 0, 0, 0, 0}, true},
    {"Wb", 1, {1, 2, -2, -1, 0, 0, 0, 0}, true},
    {"\u03A9", 1, {1, 2, -3, -2, 0, 0, 0, 0}, true},
    {"ohm", 1, {1, 2, -3, -2, 0, 0, 0, 0}, true},
    {"mho", 1, {-1, -2, 3, 2, 0, 0, 0, 0}, false},
    {"VA", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"var", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"VAr", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"Nm", 1, {1, 2, -2, 0, 0, 0, 0, 0}, false},
    {"eV", 1.602176634e-19, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"Wh", 3600, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"cal", 4.184, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"Cal", 4184, {1, 2, -2, 0, 0, 0, 0, 0}, false},
    {"hp", 745.6998715822702, {1, 2, -3, 0, 0, 0, 0, 0}, false},
    {"L", 0.001, {0, 3, 0, 0, 0, 0, 0, 0}, true},
    {"t", 1000, {1, 0, 0, 0, 0, 0, 0, 0}, false},
    {"min", 60, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"h", 3600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"hr", 3600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"day", 86400, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"yr", 31557600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"ft", 0.3048, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"yd", 0.9144, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"mi", 1609.344, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"mph", 0.44704, {0, 1, -1, 0, 0, 0, 0, 0}, false},
    {"rpm", 0.10471975511965977, {0, 0, -1, 0, 0, 0, 0, 1}, false},
    {"atm", 101325, {1, -1, -2, 0, 0, 0, 0, 0}, false},
    {"bar", 100000, {1, -1, -2, 0, 0, 0, 0, 0}, true},
    {"mmHg", 133.322387415, {1, -1, -2, 0, 0, 0, 0, 0}, false},
    {"%", 0.01, {0, 0, 0, 0, 0, 0, 0, 0}, false},
};
// Pins the row count, so adding or removing a unit must also change this number.
static_assert(std::size(kRows) == 49);

struct PrefixRow {
    std::string_view text;
    double factor;
};

// unit_prefix returns the prefix's length in bytes, so in UTF-8 the two micro signs report 2.
constexpr PrefixRow kPrefixes[] = {
    {"G", 1e9},       {"M", 1e6},       {"k", 1e3},  {"c", 1e-2},  {"m", 1e-3},  {"u", 1e-6},
    {"\u00B5", 1e-6}, {"\u03BC", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15},
};

constexpr double kDegree = 0.017453292519943295;   // π/180
constexpr double kRevolution = 6.283185307179586;  // 2π
constexpr double kCelsiusOffset = 273.15;

}  // namespace

std::optional<BaseUnit> base_unit(std::string_view symbol) {
    // The empty check keeps symbol[0] in range; the first-byte test skips most rows before the
    // full comparison.
    if (symbol.empty()) return std::nullopt;
    for (const Row& row : kRows) {
        if (row.symbol[0] == symbol[0] && row.symbol == symbol)
            return BaseUnit{whole_dim(row.dim), row.factor, row.prefixable};
    }
    return std::nullopt;
}

std::optional<Prefix> unit_prefix(std::string_view symbol) {
    for (const PrefixRow& p : kPrefixes) {
        // Only the start of the symbol is tested, with no check that a unit follows, so "min" and
        // "mol" also report the "m" prefix with length 1.
        if (symbol.starts_with(p.text)) return Prefix{p.factor, p.text.size()};
    }
    return std::nullopt;
}

std::optional<Unit> special_unit(std::string_view symbol) {
    // Degrees and revolutions are angles, with a factor to radians and no offset.
    if (symbol == "\u00B0" || symbol == "deg") {
        return Unit{whole_dim({0, 0, 0, 0, 0, 0, 0, 1}), kDegree, 0.0};
    }
    if (symbol == "rev") return Unit{whole_dim({0, 0, 0, 0, 0, 0, 0, 1}), kRevolution, 0.0};
    // Celsius has factor 1 and carries the kelvin offset of 273.15.
    if (symbol == "\u00B0C" || symbol == "degC") {
        return Unit{whole_dim({0, 0, 0, 0, 1, 0, 0, 0}), 1.0, kCelsiusOffset};
    }
    return std::nullopt;
}

}  // namespace ov
