#pragma once
// Values written in a question besides plain numbers: a number followed by its unit (250 mg/L,
// 1.5 m^3/s, 25 °C, 12 %) and a list of numbers ([1, 2, 3] or (1, 2, 3)), with the comparisons
// that go with them.
//
//   tokens of "250 mg/L, 3"      read_unit_after_number(tokens, 0)  ->  "mg/L", 3 tokens
//   tokens of "10 mg / L"        read_unit_after_number(tokens, 0)  ->  "mg", 1 token
//   read_list_text("(1, 2, 3)") == read_list_text("[1,2,3]")   read_list_text("[1, 2,]") -> 2 items
//   read_list_text("[1 2]")  ->  nothing
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "json/json_value.h"
#include "reader/question_token.h"
#include "units/dim.h"
#include "units/unit.h"

namespace ov {

inline constexpr std::size_t kMaxUnitTokens = 7;
inline constexpr std::size_t kMaxListItems = 2000;

struct UnitReading {
    std::string text;        // the texts of the tokens used, joined without separators
    std::size_t tokens = 0;  // tokens after the number that the unit spans, at least 1
    Unit unit;
};

// The longest unit, of at most 7 tokens glued after the number token at `index`, that the unit
// parser accepts: the first token a word, "%" or "°", later ones not after white space.
std::optional<UnitReading> read_unit_after_number(std::span<const QuestionToken> tokens,
                                                  std::size_t index);

// A list of numbers (each item a number or a list, at most three levels, at most 2000 items a
// level) from strict JSON, or from the looser form that allows a trailing comma and any number
// text. "(...)" reads as "[...]".
std::optional<JsonValue> read_list_text(std::string_view text);
// The looser list form from `position` (which it advances); at most four bracket levels.
std::optional<JsonValue> parse_loose_list(std::string_view text, std::size_t& position,
                                          std::size_t depth);
bool is_list_item(std::size_t depth, const JsonValue& value);

// Two numbers (finite, relative 1e-9) or two lists of equal length item by item.
bool json_values_close(const JsonValue& a, const JsonValue& b);
// Both finite and |a - b| <= max(|a|, |b|, 1e-300) * 1e-9.
bool numbers_close(double a, double b);

inline bool same_dim(const Dim& a, const Dim& b) {
    return a == b;
}

}  // namespace ov
