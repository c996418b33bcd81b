/*
 * Reads a JSON text in one strict recursive-descent pass and returns its tree, or nothing at the
 * first byte it does not accept; it never builds an error message. FastReader moves a cursor p_
 * toward end_. document reads one value between optional whitespace and requires the end. value
 * dispatches on the first byte to object, array, string, a literal or number. Containers gather
 * their children on member and item stacks shared by all levels, and each level trims the stacks
 * back to its own mark when it closes. Numbers keep their text.
 */
#include "json/json_fast_read.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "json/json_read.h"
#include "json/plain_bytes.h"

namespace ov {
namespace {

// Every step returns false at the first thing it does not accept, and the caller gives up on the
// whole text.
class FastReader {
  public:
    explicit FastReader(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    // Any byte left after the value and its trailing whitespace, such as a second value, makes the
    // whole read fail.
    bool document(JsonValue& out) {
        skip_space();
        if (!value(out, 0)) return false;
        skip_space();
        return p_ == end_;
    }

  private:
    // Only the four JSON whitespace bytes are skipped; any other byte, including a multibyte
    // space, stops the skip.
    void skip_space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // A tail shorter than the word fails before any comparison, so the check never reads past
    // end_; the cursor moves only on a match.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size()) return false;
        if (std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // depth counts the containers that are open. object and array receive depth + 1 and check it
    // themselves, so a scalar never fails on depth.
    bool value(JsonValue& out, std::size_t depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = JsonValue(std::move(s));
                return true;
            }
            // out is set before the word is checked. If the word does not match, as in "tru", the
            // whole read fails and what out holds is never used.
            case 't':
                out = JsonValue(true);
                return literal("true");
            case 'f':
                out = JsonValue(false);
                return literal("false");
            case 'n':
                out = JsonValue();
                return literal("null");
            // Any other first byte goes to number, which refuses it unless it is '-' or a digit,
            // so '+', '.' or a stray byte fails there.
            default:
                return number(out);
        }
    }

    // Members and items are gathered on scratch stacks shared by all levels and moved into a
    // container of the right size when it closes, so no container grows step by step.
    bool object(JsonValue& out, std::size_t depth) {
        if (depth > kMaxJsonDepth) return false;
        ++p_;  // '{'
        skip_space();
        // first marks where this level's members begin on the shared stack. Nested objects push
        // above the mark and trim back to their own mark before control returns here.
        const std::size_t first = members_.size();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = JsonValue(JsonObject());
            return true;
        }
        for (;;) {
            // After '{' or a comma the next byte must open a key, so a trailing comma as in
            // {"a":1,} fails here.
            if (p_ == end_ || *p_ != '"') return false;
            const std::size_t at = members_.size();
            // The slot is reached through the index at rather than a reference, and its value is
            // read into a local item first. Nested objects read afterwards may grow members_ and
            // move its storage, which would leave a held reference dangling.
            members_.emplace_back();
            if (!string(members_[at].key)) return false;
            skip_space();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skip_space();
            JsonValue item;
            if (!value(item, depth)) return false;
            members_[at].value = std::move(item);
            skip_space();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                break;
            }
            if (*p_ != ',') return false;
            ++p_;
            skip_space();
        }
        JsonObject members;
        // The object is sized once from the count pushed since first. For example, three members
        // give reserve(3); they are then handed to set in text order.
        members.reserve(members_.size() - first);
        for (std::size_t i = first; i < members_.size(); ++i)
            members.set(std::move(members_[i].key), std::move(members_[i].value));
        // Trimming back to first leaves the enclosing level with only its own members above its
        // mark.
        members_.resize(first);
        out = JsonValue(std::move(members));
        return true;
    }

    bool array(JsonValue& out, std::size_t depth) {
        if (depth > kMaxJsonDepth) return false;
        ++p_;  // '['
        skip_space();
        const std::size_t first = items_.size();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = JsonValue(JsonArray());
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!value(item, depth)) return false;
            items_.push_back(std::move(item));
            skip_space();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                break;
            }
            if (*p_ != ',') return false;
            ++p_;
            skip_space();
        }
        // Moves this level's items, from first to the top of the stack, into one array built at
        // its final size.
        JsonArray items(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(first)),
                        std::make_move_iterator(items_.end()));
        items_.resize(first);
        out = JsonValue(std::move(items));
        return true;
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    bool digits() {
        if (p_ == end_ || !is_digit(*p_)) return false;
        while (p_ != end_ && is_digit(*p_)) ++p_;
        return true;
    }

    // Follows JSON's number grammar: an optional '-', then a lone 0 or a digit 1 to 9 with more
    // digits, then an optional fraction and exponent that each need a digit. A leading 0 is taken
    // alone, so "01" reads 0 and then fails in document or at the next separator.
    bool number(JsonValue& out) {
        const char* start = p_;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_ || !is_digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            // The result can be ignored, because the first digit was already checked.
            digits();
        }
        bool integer = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return false;
            integer = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return false;
            integer = false;
        }
        std::string_view token(start, static_cast<std::size_t>(p_ - start));
        // The full reader reads an integer as a machine integer and writes it back, which turns
        // only "-0" into another text; every other text is kept as written.
        if (integer && token == "-0") token = "0";
        // The value keeps its text, so "1.50" and "1e2" stay as written.
        out = JsonValue::number_text(std::string(token));
        return true;
    }

    static int hex_digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u".
    bool code_unit(std::uint32_t& unit) {
        if (end_ - p_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hex_digit(p_[i]);
            if (d < 0) return false;
            unit = unit * 16 + static_cast<std::uint32_t>(d);
        }
        p_ += 4;
        return true;
    }

    // Encodes a code point up to 0x10FFFF in one to four bytes. For example, U+00E9 gives 0xC3
    // 0xA9. escape never passes a lone surrogate here.
    static void append_utf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool escape(std::string& out) {
        ++p_;  // '\'
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t unit = 0;
        if (!code_unit(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!code_unit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, unit);
        return true;
    }

    // The default range covers any continuation byte; multibyte narrows it for the second byte of
    // some sequences.
    static bool continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return c >= lo && c <= hi;
    }

    // One UTF-8 sequence of two to four bytes, with the ranges of well-formed UTF-8 (no overlong
    // forms, no surrogates, nothing past U+10FFFF).
    bool multibyte() {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const std::size_t left = static_cast<std::size_t>(end_ - p_);
        const unsigned char b = u[0];
        std::size_t n = 0;
        bool ok = false;
        // 0xC0 and 0xC1 could only start overlong forms, so they fail along with every byte
        // outside the three lead ranges.
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            ok = left >= 2 && continuation(u[1]);
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            // After 0xE0 the second byte starts at 0xA0, which rules out overlong forms. After
            // 0xED it stops at 0x9F, which rules out the surrogates U+D800 to U+DFFF.
            const unsigned char lo = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned char hi = b == 0xED ? 0x9F : 0xBF;
            ok = left >= 3 && continuation(u[1], lo, hi) && continuation(u[2]);
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            // After 0xF0 the second byte starts at 0x90, which rules out overlong forms. After
            // 0xF4 it stops at 0x8F, which keeps the result at or below U+10FFFF.
            const unsigned char lo = b == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = b == 0xF4 ? 0x8F : 0xBF;
            ok = left >= 4 && continuation(u[1], lo, hi) && continuation(u[2]) &&
                 continuation(u[3]);
        }
        if (!ok) return false;
        p_ += n;
        return true;
    }

    // A string from its opening quote; `out` receives its text. Runs of plain characters are
    // copied in one go.
    bool string(std::string& out) {
        // run marks the first byte not yet copied. Plain ASCII and valid multibyte characters only
        // advance p_. The pending run is appended just before an escape or the closing quote, so
        // the decoded escape lands after it in order.
        ++p_;  // '"'
        const char* run = p_;
        while (p_ != end_) {
            skip_plain_bytes();
            if (p_ == end_) break;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++p_;
                continue;
            }
            if (c >= 0x80) {
                if (!multibyte()) return false;
                continue;
            }
            out.append(run, p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // An unescaped byte below 0x20 is refused here.
            if (c != '\\') return false;  // a control character
            if (!escape(out)) return false;
            run = p_;
        }
        // The text ended before a closing quote.
        return false;
    }

    // plain_run is given the rest of the text, and the count it returns is skipped. The loop in
    // string then checks whatever byte it stops at.
    void skip_plain_bytes() {
        p_ += json_bytes::plain_run(std::string_view(p_, static_cast<std::size_t>(end_ - p_)), true);
    }

    const char* p_;
    const char* end_;
    // Scratch stacks for the members and items of every open container. Each level uses only the
    // part above its own mark.
    std::vector<JsonMember> members_;
    std::vector<JsonValue> items_;
};

}  // namespace

std::optional<JsonValue> read_json_fast(std::string_view text) {
    JsonValue out;
    // Each call builds a fresh reader, so its stacks start empty. Any refusal, including bytes
    // after the value, gives nullopt.
    FastReader reader(text);
    if (!reader.document(out)) return std::nullopt;
    return out;
}

}  // namespace ov
