/*
 * Turns unit text into a Unit in three stages, with a per-thread cache in front. prepare maps a
 * few typographic characters to ASCII and "**" to "^". Lexer splits the result into at most 60
 * tokens, and their text views point into the prepared string, so that string must outlive the
 * tokens and the parser. Parser reads the tokens by recursive descent, combining dimensions and
 * factors as it goes and recording in a Fault why it stopped. parse_unit_text turns that fault
 * into one message that quotes the original text, not the prepared one.
 */
#include "units/parse_unit.h"

#include <array>
#include <cmath>

#include "lib/string_map.h"
#include "text/unicode_text.h"
#include "units/base_units.h"

namespace ov {
namespace {

constexpr std::size_t kMaxUnitChars = 60;

// Prepared text: characters mapped, "**" read as "^", trimmed.
std::string prepare(std::string_view text) {
    bool plain = true;  // ASCII without "**": nothing to map
    for (std::size_t i = 0; i < text.size() && plain; ++i) {
        plain = static_cast<unsigned char>(text[i]) < 0x80 &&
                !(text[i] == '*' && i + 1 < text.size() && text[i + 1] == '*');
    }
    if (plain) return std::string(trim_white_space(text));
    std::string mapped;
    mapped.reserve(text.size());
    // Mapping runs before the "**" step, so "kg·m**2" first becomes "kg*m**2" and then "kg*m^2".
    // Trimming is done last, on the final text.
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        char32_t c = next_code_point(text, pos);
        if (c == U'\u00B2' || c == U'\u00B3' || c == U'\u00B7' || c == U'\u22C5' ||
            c == U'\u2212') {
            mapped += normalise_unit_char(c);
        } else {
            mapped.append(text.substr(start, pos - start));  // keeps invalid bytes as they are
        }
    }
    std::string powers;
    powers.reserve(mapped.size());
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        if (mapped[i] == '*' && i + 1 < mapped.size() && mapped[i + 1] == '*') {
            powers += '^';
            ++i;
        } else {
            powers += mapped[i];
        }
    }
    return std::string(trim_white_space(powers));
}

enum class Tok { LParen, RParen, Star, Slash, Percent, One, Power, Word };

struct Token {
    Tok kind;
    std::string_view text;  // into the prepared text
};

// Every token takes at least one character, so a prepared text has at most 60 of them.
class TokenList {
  public:
    void push_back(Token t) { items_[size_++] = t; }
    std::size_t size() const { return size_; }
    const Token& operator[](std::size_t i) const { return items_[i]; }

  private:
    std::array<Token, kMaxUnitChars> items_{};
    std::size_t size_ = 0;
};

bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
// Words are ASCII letters plus the degree sign, micro sign, capital omega and small mu, so "°C",
// "µm" and "kΩ" each lex as one word. Digits never belong to a word.
bool is_word_char(char32_t c) {
    return is_ascii_letter(c) || c == U'\u00B0' || c == U'\u00B5' || c == U'\u03A9' ||
           c == U'\u03BC';
}

class Lexer {
  public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // Splits the whole text into tokens; false when some character is not part of the grammar.
    bool run(TokenList& out) {
        while (true) {
            skip_white_space();
            if (pos_ >= text_.size()) return true;
            std::size_t start = pos_;
            char32_t c = take();
            switch (c) {
                case '(':
                    out.push_back({Tok::LParen, slice(start)});
                    continue;
                case ')':
                    out.push_back({Tok::RParen, slice(start)});
                    continue;
                case '*':
                    out.push_back({Tok::Star, slice(start)});
                    continue;
                case '/':
                    out.push_back({Tok::Slash, slice(start)});
                    continue;
                case '%':
                    out.push_back({Tok::Percent, slice(start)});
                    continue;
                default:
                    break;
            }
            // A bare "1" is the only number allowed outside an exponent, for forms like "1/s".
            // "10" or "1.5" make the whole text fail, and any other digit falls to the last else
            // and fails too.
            if (c == '1') {
                if (pos_ < text_.size()) {
                    char32_t n = peek();
                    if (is_ascii_letter(n) || is_ascii_digit(n) || is_alphabetic(n) ||
                        is_numeric(n) || n == '.' || n == '_') {
                        return false;
                    }
                }
                out.push_back({Tok::One, slice(start)});
            } else if (c == '^') {
                if (!power_rest()) return false;
                out.push_back({Tok::Power, slice(start)});
            } else if (is_word_char(c)) {
                while (pos_ < text_.size() && is_word_char(peek())) take();
                out.push_back({Tok::Word, slice(start)});
            } else {
                return false;
            }
        }
    }

  private:
    char32_t take() { return next_code_point(text_, pos_); }
    char32_t peek() const {
        std::size_t p = pos_;
        return next_code_point(text_, p);
    }
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    std::string_view slice(std::size_t start) const { return text_.substr(start, pos_ - start); }
    void skip_white_space() {
        while (pos_ < text_.size() && is_white_space(peek())) take();
    }
    bool digits() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && is_ascii_digit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        return pos_ > start;
    }

    // After "^": "(" ws? "-"? digits (ws? "/" ws? digits)? ws? ")", or "-"? digits ("." digits)?
    bool power_rest() {
        if (at('(')) {
            ++pos_;
            skip_white_space();
            // Inside parentheses "(1/2)" and "( -1 / 2 )" are accepted, but a decimal is not.
            if (at('-')) ++pos_;
            if (!digits()) return false;
            skip_white_space();
            if (at('/')) {
                ++pos_;
                skip_white_space();
                if (!digits()) return false;
                skip_white_space();
            }
            if (!at(')')) return false;
            ++pos_;
            return true;
        }
        if (at('-')) ++pos_;
        if (!digits()) return false;
        // A '.' counts only when a digit follows it, so in "m^2." the dot is left behind and the
        // next pass of run rejects it.
        if (at('.') && pos_ + 1 < text_.size() &&
            is_ascii_digit(static_cast<unsigned char>(text_[pos_ + 1]))) {
            ++pos_;
            digits();
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Why a parse failed; the message is made once, at the top.
enum class Fault { None, NotAUnit, UnknownUnit, Unbalanced, OffsetPower, OffsetCombined };

class Parser {
  public:
    explicit Parser(const TokenList& tokens) : tokens_(tokens) {}

    // Left-associative: "kg/m*s" is read as (kg/m)*s, so s multiplies rather than divides. Factors
    // combine as the dimensions do: with factors a and b, "*" gives a·b and "/" gives a/b.
    std::optional<Unit> expr() {
        auto left = term();
        if (!left) return std::nullopt;
        while (pos_ < tokens_.size() &&
               (tokens_[pos_].kind == Tok::Star || tokens_[pos_].kind == Tok::Slash)) {
            bool times = tokens_[pos_++].kind == Tok::Star;
            auto right = term();
            if (!right) return std::nullopt;
            // An offset on either side stops the chain, so "°C/s" fails while "°C" alone keeps its
            // offset. A combined unit always gets offset 0.
            if (left->offset != 0.0 || right->offset != 0.0) return fail(Fault::OffsetCombined);
            auto dim = times ? dim_mul(left->dim, right->dim) : dim_div(left->dim, right->dim);
            if (!dim) return fail(Fault::NotAUnit);
            double factor = times ? left->factor * right->factor : left->factor / right->factor;
            left = Unit{*dim, factor, 0.0};
        }
        return left;
    }

    bool done() const { return pos_ == tokens_.size(); }
    Fault fault() const { return fault_; }
    std::string_view unknown_token() const { return unknown_; }

  private:
    std::optional<Unit> fail(Fault f) {
        fault_ = f;
        return std::nullopt;
    }

    std::optional<Unit> term() {
        // Reached when the text ends where a unit is expected, as in "m/".
        if (pos_ >= tokens_.size()) return fail(Fault::NotAUnit);
        const Token& tok = tokens_[pos_++];
        std::optional<Unit> unit;
        switch (tok.kind) {
            case Tok::One:
                // "1" is the dimensionless unit, with factor 1 and offset 0.
                unit = Unit{};
                break;
            case Tok::LParen:
                // A parenthesised group is a whole expression, and its closing ')' is then
                // required. Without it the fault is Unbalanced, as for "(m/s".
                unit = expr();
                if (!unit) return std::nullopt;
                if (pos_ >= tokens_.size() || tokens_[pos_].kind != Tok::RParen) {
                    return fail(Fault::Unbalanced);
                }
                ++pos_;
                break;
            case Tok::RParen:
            case Tok::Star:
            case Tok::Slash:
            case Tok::Power:
                return fail(Fault::NotAUnit);
            case Tok::Word:
            case Tok::Percent:
                unit = symbol(tok.text);
                if (!unit) return std::nullopt;
                break;
        }
        // At most one power binds to a term. "m^2^3" leaves a power token over, so the text fails
        // as not a unit.
        if (pos_ < tokens_.size() && tokens_[pos_].kind == Tok::Power) {
            return power(*unit, tokens_[pos_++].text);
        }
        return unit;
    }

    std::optional<Unit> symbol(std::string_view sym) {
        // Look-up order is the table first, then the special words, then a prefix plus a table
        // symbol. So a table symbol is never split into a prefix, and a special word never takes a
        // prefix, because the last step looks only in the table. A one-character symbol never gets
        // the prefix reading.
        if (auto row = base_unit(sym)) return Unit{row->dim, row->factor, 0.0};
        if (auto special = special_unit(sym)) return special;
        if (count_code_points(sym) >= 2) {
            if (auto prefix = unit_prefix(sym)) {
                auto row = base_unit(sym.substr(prefix->length));
                if (row && row->prefixable)
                    return Unit{row->dim, row->factor * prefix->factor, 0.0};
            }
        }
        // The view points into the prepared text, which lives until parse_unit_text has built its
        // message.
        unknown_ = sym;
        return fail(Fault::UnknownUnit);
    }

    std::optional<Unit> power(const Unit& base, std::string_view token) {
        // Parentheses and white space are dropped from the exponent text: "^( -1 / 2 )" becomes
        // "-1/2", which parse_exponent reads as -1/2.
        std::string digits;
        std::string_view rest = token.substr(1);  // after "^"
        for (std::size_t pos = 0; pos < rest.size();) {
            std::size_t start = pos;
            char32_t c = next_code_point(rest, pos);
            if (c != '(' && c != ')' && !is_white_space(c))
                digits.append(rest.substr(start, pos - start));
        }
        auto p = parse_exponent(digits);
        if (!p) return fail(Fault::NotAUnit);
        // The exponent is read before the offset is checked, so a bad exponent on an offset unit
        // is reported as not a unit.
        if (base.offset != 0.0) return fail(Fault::OffsetPower);
        auto dim = dim_pow(base.dim, p->num, p->den);
        if (!dim) return fail(Fault::NotAUnit);
        // Example: "^(1/2)" on a base with length exponent 2 and factor f gives length exponent 1
        // and factor pow(f, 0.5). The dimension stays exact while the factor is a double.
        double exponent = static_cast<double>(p->num) / static_cast<double>(p->den);
        return Unit{*dim, std::pow(base.factor, exponent), 0.0};
    }

    const TokenList& tokens_;
    std::size_t pos_ = 0;
    Fault fault_ = Fault::None;
    std::string_view unknown_;
};

std::string not_a_unit(std::string_view text) {
    return "not a unit: " + std::string(text);
}

}  // namespace

std::string normalise_unit_char(char32_t c) {
    switch (c) {
        case U'\u00B2':
            return "^2";
        case U'\u00B3':
            return "^3";
        case U'\u00B7':
        case U'\u22C5':
            return "*";
        case U'\u2212':
            return "-";
        default: {
            std::string out;
            append_utf8(out, c);
            return out;
        }
    }
}

namespace {

Checked<Unit> parse_unit_text(std::string_view text) {
    std::string prepared = prepare(text);
    // The limit counts code points of the prepared text, after "²" has grown to "^2". That keeps
    // every token count within the list's 60 slots.
    if (prepared.empty() || count_code_points(prepared) > kMaxUnitChars) {
        return Failure{"empty or oversized unit"};
    }
    TokenList tokens;
    if (!Lexer(prepared).run(tokens)) return Failure{not_a_unit(text)};
    Parser parser(tokens);
    auto unit = parser.expr();
    // A parsed unit counts only when every token was used. "m m" parses the first "m" and leaves a
    // word over, with no fault recorded.
    if (unit && parser.done()) return *unit;
    switch (parser.fault()) {
        case Fault::UnknownUnit:
            return Failure{"unknown unit: " + std::string(parser.unknown_token())};
        case Fault::Unbalanced:
            return Failure{"unbalanced parenthesis"};
        case Fault::OffsetPower:
            return Failure{"an offset unit cannot be raised to a power"};
        case Fault::OffsetCombined:
            return Failure{"an offset unit cannot be combined with another unit"};
        case Fault::None:  // a leftover token
        case Fault::NotAUnit:
            break;
    }
    return Failure{not_a_unit(text)};
}

// Requests give the same few unit texts again and again: each thread keeps the readings it made,
// good or bad, by text. The cache is emptied when it grows large, so a stream of distinct texts
// cannot make it grow without bound.
constexpr std::size_t kUnitCacheLimit = 4096;

struct UnitCache {
    StringMap<Checked<Unit>> readings;
};

}  // namespace

Checked<Unit> parse_unit(std::string_view text) {
    // thread_local gives each thread its own map, so readings are never shared between threads and
    // the map needs no locking.
    thread_local UnitCache cache;
    // The map is keyed by the raw text, so "m²" and "m^2" are separate entries. Failures are
    // stored and returned just like successes.
    if (auto known = cache.readings.find(text); known != cache.readings.end()) return known->second;
    Checked<Unit> reading = parse_unit_text(text);
    // At the limit the whole map is cleared before inserting, so after the insertion it holds one
    // entry.
    if (cache.readings.size() >= kUnitCacheLimit) cache.readings.clear();
    cache.readings.emplace(std::string(text), reading);
    return reading;
}

}  // namespace ov
