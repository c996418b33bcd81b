#include "topics/water_quality/formula_reader.h"

#include <string_view>

#include "kit/procedure_support.h"

namespace enveng {
namespace {

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kElements[] = {"C", "H", "O", "N"};

// Whether the character at position i is one of the alphabet's. The scanner only ever steps over
// ASCII letters and digits and stops at the first other character, so every position it asks
// about has nothing but ASCII before it: the character's index is its byte offset, and a byte of
// a longer UTF-8 character is in no alphabet, exactly as the character is not. Reading the byte
// keeps the scan linear in the text's length.
bool char_in(std::string_view bytes, std::int64_t i, std::string_view alphabet) {
    return alphabet.find(bytes[static_cast<std::size_t>(i)]) != std::string_view::npos;
}

bool is_element(std::string_view symbol) {
    for (std::string_view e : kElements) {
        if (symbol == e) return true;
    }
    return false;
}

// counts.get(symbol, 0)
PyResult count_of(const PyValue& counts, std::string_view symbol) {
    const PyValue args[] = {new_str(symbol), new_int(0)};
    return ov::py_call_method(counts, "get", args);
}

}  // namespace

PyResult parse_formula(const PyValue& formula) {
    // text = formula.strip().replace(" ", "")
    OV_TRY(stripped, ov::py_call_method(formula, "strip", {}));
    const PyValue blank_to_nothing[] = {new_str(" "), new_str("")};
    OV_TRY(text, ov::py_call_method(stripped, "replace", blank_to_nothing));
    OV_TRY(length, ov::py_len(text));
    OV_TRY(non_empty, py_lt(new_int(0), length));
    OV_CHECK(require(non_empty, "give a molecular formula such as C6H12O6"));

    const std::string_view bytes = text.as_str();
    const PyValue one = new_int(1);
    const PyValue counts = ov::new_dict({});
    PyValue i = new_int(0);
    // while i < len(text)
    for (;;) {
        OV_TRY(more, py_lt(i, length));
        if (!more) break;
        OV_CHECK(require(char_in(bytes, i.as_int(), kCapitals),
                         "the formula may contain only element symbols and counts (C, H, O, N)"));
        const auto symbol_start = static_cast<std::size_t>(i.as_int());
        OV_TRY_ASSIGN(i, py_add(i, one));
        for (;;) {
            OV_TRY(inside, py_lt(i, length));
            if (!inside || !char_in(bytes, i.as_int(), kSmallLetters)) break;
            OV_TRY_ASSIGN(i, py_add(i, one));
        }
        const std::string_view symbol =
            bytes.substr(symbol_start, static_cast<std::size_t>(i.as_int()) - symbol_start);

        const PyValue start = i;
        for (;;) {
            OV_TRY(inside, py_lt(i, length));
            if (!inside || !char_in(bytes, i.as_int(), kDigits)) break;
            OV_TRY_ASSIGN(i, py_add(i, one));
        }
        PyValue n = one;
        OV_TRY(has_digits, py_lt(start, i));
        if (has_digits) {
            // int(text[start:i]), its digits being ASCII bytes
            const auto from = static_cast<std::size_t>(start.as_int());
            const auto to = static_cast<std::size_t>(i.as_int());
            OV_TRY_ASSIGN(n, ov::py_int(new_str(bytes.substr(from, to - from))));
        }
        OV_CHECK(require(is_element(symbol), "only C, H, O and N are allowed"));

        // counts[symbol] = counts.get(symbol, 0) + n
        OV_TRY(so_far, count_of(counts, symbol));
        OV_TRY(total, py_add(so_far, n));
        OV_CHECK(ov::py_setitem(counts, new_str(symbol), std::move(total)));
    }

    // 0 < counts.get("C", 0) and 0 < counts.get("H", 0)
    OV_TRY(carbon, count_of(counts, "C"));
    OV_TRY(has_both, py_lt(new_int(0), carbon));
    if (has_both) {
        OV_TRY(hydrogen, count_of(counts, "H"));
        OV_TRY_ASSIGN(has_both, py_lt(new_int(0), hydrogen));
    }
    OV_CHECK(require(has_both, "the compound must contain carbon and hydrogen"));

    ov::PyValues totals;
    for (std::string_view e : kElements) {
        OV_TRY(total, count_of(counts, e));
        totals.push_back(std::move(total));
    }
    return new_tuple(std::move(totals));
}

}  // namespace enveng
