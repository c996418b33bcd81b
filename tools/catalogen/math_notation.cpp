/*
 * Parses the compact formula notation into a nested JSON math tree by recursive descent over the
 * bytes of the text. read opens one sequence that runs to the end of the text. sequence keeps
 * taking scripted_atom, which reads an atom and then any "_" and "^" scripts. atom hands off to
 * groups, commands, numbers or one-character tokens, and command recurses back into sequence or
 * argument for its bodies. Each rule returns an empty optional on failure after recording the
 * message through fail, and read turns that message into the returned failure.
 */
#include "math_notation.h"

#include <optional>
#include <utility>
#include <vector>

#include "catalogue/math_tree.h"

namespace catalogen {
namespace {

using ov::JsonArray;
using ov::JsonValue;

// Where a sequence ends.
enum class Closer { End, Brace, IndexBracket, Paren, Square, Ceil };

// Operators written as themselves (UTF-8), besides "-" which becomes the minus sign.
const char* const kOperators[] = {"+", "=", "<", ">", "/", "−", "×", "·",
                                  "≤", "≥", "≈", "±", "→", "≠", "*"};
// ":" is matched here as well, so it reads as a "p" node like "," and ";".
const char* const kPunctuation[] = {",", ";", ":"};
// Brackets that do not stretch, and the prime marks a superscript may start with.
const char* const kUpright[] = {"(", ")", "[", "]", "|", "′", "″", "‴"};
// Each name takes one argument and becomes ["a", name, argument].
const char* const kAccents[] = {"dot", "ddot", "hat", "bar", "vec", "ring"};
// These become plain "r" nodes. A script on one of them wraps it as an ordinary "_" or "^" node,
// unlike the big operators below.
const char* const kFunctionNames[] = {"ln", "log", "exp", "max"};

// The command is read as ["L", sign, null, null]. scripted_atom later puts a subscript in slot 2
// and a superscript in slot 3 as the limits.
struct BigOperator {
    const char* command;
    const char* sign;
};
const BigOperator kBigOperators[] = {{"sum", "∑"}, {"int", "∫"}, {"min", "min"}};

// Caps how many sequences may be open at once, counting the root. A 65th nested group, delimiter
// body or root index fails instead of recursing further.
constexpr int kMaxNesting = 64;

JsonValue node(const char* kind, JsonValue arg) {
    return JsonValue::array({kind, std::move(arg)});
}

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The root is a sequence closed only by the end of the text. It is wrapped as a group even
    // when empty, so "" gives ["g",[]].
    ov::Checked<JsonValue> read() {
        std::optional<JsonArray> items = sequence(Closer::End);
        if (!items) return ov::Failure{error_};
        return ov::group_node(std::move(*items));
    }

  private:
    // ---- characters ----

    bool at_end() const { return pos_ >= text_.size(); }

    // The length in bytes of the UTF-8 character at `at` (1 for a byte that starts none).
    std::size_t char_length(std::size_t at) const {
        // The lead byte decides the length: below 0x80 is one byte, 0xC0 to 0xDF two, 0xE0 to 0xEF
        // three, 0xF0 and above four. A continuation byte counts as one, so a stray byte still
        // advances.
        const unsigned char c = static_cast<unsigned char>(text_[at]);
        std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A character cut short by the end of the text is taken one byte at a time, so no
        // substring runs past the end.
        return at + n <= text_.size() ? n : 1;
    }
    std::string_view peek_char() const {
        return at_end() ? std::string_view() : text_.substr(pos_, char_length(pos_));
    }
    // The lead byte's payload bits are masked more narrowly the longer the character is, then six
    // bits are appended per continuation byte. For "θ" (CE B8), 0xCE & 0x1F is 0x0E, shifted to
    // 0x380, plus 0x38 gives 0x3B8.
    char32_t code_point(std::string_view ch) const {
        const unsigned char c0 = static_cast<unsigned char>(ch[0]);
        if (ch.size() == 1) return c0;
        char32_t cp = c0 & (0x7F >> ch.size());
        for (std::size_t k = 1; k < ch.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
        return cp;
    }
    // Only space, tab and newline are skipped. Any other control character reaches atom and fails
    // there.
    void skip_space() {
        while (!at_end() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n'))
            ++pos_;
    }
    // substr clamps at the end of the text, so a tail shorter than s compares unequal and nothing
    // is consumed.
    bool take(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }

    // ---- errors ----

    std::nullopt_t fail(std::string what) {
        // Only the first message is kept, with the position at the moment of that first failure.
        if (error_.empty()) {
            std::size_t chars = 1;
            // Counts the characters that start before pos_, from 1. In "a}" the failure is at byte
            // 1 with one character before it, so it reports character 2.
            for (std::size_t i = 0; i < pos_ && i < text_.size(); i += char_length(i)) ++chars;
            error_ = what + " at character " + std::to_string(chars);
        }
        return std::nullopt;
    }

    // ---- grammar ----

    bool closes(Closer closer) {
        // Spaces are skipped before every closer check. Every closer except End consumes its mark;
        // End consumes nothing.
        skip_space();
        switch (closer) {
            case Closer::End:
                return at_end();
            case Closer::Brace:
                return take("}");
            // An index ends at the first plain "]" met at token level, while "\]" ends a stretchy
            // bracket.
            case Closer::IndexBracket:
                return take("]");
            case Closer::Paren:
                return take("\\)");
            case Closer::Square:
                return take("\\]");
            case Closer::Ceil:
                return take("\\rceil");
        }
        return false;
    }

    std::optional<JsonArray> sequence(Closer closer) {
        if (++depth_ > kMaxNesting) return fail("nesting too deep");
        JsonArray items;
        // Reaching the end of the text before the closer is fine only for Closer::End, which
        // closes has already accepted. For "{a", the group's sequence meets the end at byte 2,
        // reported as character 3.
        while (!closes(closer)) {
            if (at_end()) return fail("the formula ends before its closing mark");
            std::optional<JsonValue> item = scripted_atom();
            // The failure was recorded where it happened; here it is only passed up.
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        --depth_;
        return items;
    }

    // An atom with the scripts that follow it.
    std::optional<JsonValue> scripted_atom() {
        std::optional<JsonValue> base = atom();
        if (!base) return std::nullopt;
        std::optional<JsonValue> sub, sup;
        // Scripts may come in either order and each at most once. Spaces between the base and its
        // marks are skipped.
        for (;;) {
            skip_space();
            if (at_end() || (text_[pos_] != '_' && text_[pos_] != '^')) break;
            const bool is_sub = text_[pos_] == '_';
            std::optional<JsonValue>& slot = is_sub ? sub : sup;
            // For "x_1_2", the second "_" is at byte 3, reported as character 4.
            if (slot) return fail(is_sub ? "a second subscript" : "a second superscript");
            ++pos_;
            // A script is a braced group or a single atom. So "u^0.5" takes the whole number, but
            // "x^ab" takes only "a".
            slot = argument();
            if (!slot) return std::nullopt;
        }
        if (!sub && !sup) return base;
        // A big operator keeps its own node and takes the scripts as limits; a slot without a
        // script stays null.
        if (is_big_operator(*base)) {
            JsonArray& op = base->as_array();
            if (sub) op[2] = std::move(*sub);
            if (sup) op[3] = std::move(*sup);
            return base;
        }
        // The "^_" node lists base, subscript, superscript whatever order they were written in, so
        // "y^2_1" gives ["^_", y, 1, 2].
        if (sub && sup)
            return JsonValue::array({"^_", std::move(*base), std::move(*sub), std::move(*sup)});
        if (sub) return JsonValue::array({"_", std::move(*base), std::move(*sub)});
        return JsonValue::array({"^", std::move(*base), std::move(*sup)});
    }

    // Only the big-operator command in this reader builds a node whose first element is "L".
    static bool is_big_operator(const JsonValue& v) {
        return v.is_array() && v.as_array()[0].as_string() == "L";
    }

    // A script or command argument: a {group} or one atom.
    std::optional<JsonValue> argument() {
        skip_space();
        if (at_end()) return fail("a missing argument");
        if (take("{")) {
            std::optional<JsonArray> items = sequence(Closer::Brace);
            if (!items) return std::nullopt;
            return ov::group_node(std::move(*items));
        }
        return atom();
    }

    // Braces, backslash and digits are tested on the first byte before any table. "-" is replaced
    // by "−" before kOperators is searched.
    std::optional<JsonValue> atom() {
        skip_space();
        if (at_end()) return fail("a missing atom");
        if (take("{")) {
            std::optional<JsonArray> items = sequence(Closer::Brace);
            if (!items) return std::nullopt;
            return ov::group_node(std::move(*items));
        }
        if (text_[pos_] == '\\') return command();
        // A number never carries a sign: "-3" reads as the minus operator followed by "3".
        if (text_[pos_] >= '0' && text_[pos_] <= '9') return number();
        const std::string_view ch = peek_char();
        if (ch == "-") {
            ++pos_;
            return node("o", JsonValue("−"));
        }
        for (const char* op : kOperators)
            if (ch == op) return single("o", ch);
        for (const char* p : kPunctuation)
            if (ch == p) return single("p", ch);
        for (const char* u : kUpright)
            if (ch == u) return single("r", ch);
        // Each letter is its own token, so "BOD" gives three identifiers; \i{...} yields one
        // identifier of several letters.
        if (is_letter(code_point(ch))) return single("i", ch);
        // Inside a Brace sequence, closes consumes "}". So a "}" that reaches atom has no open
        // group to end, as in "a}".
        if (ch == "}") return fail("a '}' without its '{'");
        // ch is a whole UTF-8 character, so "x ∑ y" quotes "∑" and reports character 3 although it
        // starts at byte 2.
        return fail("'" + std::string(ch) + "' has no meaning here");
    }

    JsonValue single(const char* kind, std::string_view ch) {
        pos_ += ch.size();
        return node(kind, JsonValue(std::string(ch)));
    }

    // Covers ASCII letters and the code points from U+0391 to U+03C9. Characters of other scripts
    // are not letters here.
    static bool is_letter(char32_t c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x391 && c <= 0x3C9);
    }

    // Reads digits, then a fractional part only when a digit follows the point. "3.93x" gives
    // "3.93", while "3." leaves the point for atom, where it fails. The digits are kept as
    // written.
    std::optional<JsonValue> number() {
        const std::size_t start = pos_;
        while (!at_end() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && text_[pos_ + 1] >= '0' &&
            text_[pos_ + 1] <= '9') {
            ++pos_;
            while (!at_end() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        }
        return node("n", JsonValue(std::string(text_.substr(start, pos_ - start))));
    }

    // The text of a {…} argument taken as written (no commands, no nested braces).
    std::optional<std::string> raw_argument(const std::string& command) {
        skip_space();
        if (!take("{")) return fail("\\" + command + " without its {text}");
        // The body ends at the first "}", and a "{" before it is refused. In "\text{a{b}}" the
        // body starts at byte 6, where "{" sits, so the failure is at character 7.
        const std::size_t close = text_.find('}', pos_);
        const std::size_t open = text_.find('{', pos_);
        if (close == std::string_view::npos || (open != std::string_view::npos && open < close))
            return fail("\\" + command + "{...} must hold plain text");
        // Spaces and backslashes in the body are kept as written; no commands are read inside it.
        std::string raw(text_.substr(pos_, close - pos_));
        // pos_ moves past "}" before the empty check, so "\r{}" reports character 5, just after
        // the brace.
        pos_ = close + 1;
        if (raw.empty()) return fail("\\" + command + "{} is empty");
        return raw;
    }

    // The closer consumes the closing command. with_kind then prefixes the result, giving ["d",
    // left, right, group].
    std::optional<JsonValue> delimited(const char* left, const char* right, Closer closer) {
        std::optional<JsonArray> body = sequence(closer);
        if (!body) return std::nullopt;
        return JsonValue::array({left, right, ov::group_node(std::move(*body))});
    }

    std::optional<JsonValue> command() {
        ++pos_;  // the backslash
        // Spaces are widths in em: "\," is 0.17, "\;" is 0.25 and "\quad" is 1.0. The punctuation
        // commands are matched before the name is read because their names are not letters.
        if (take(",")) return JsonValue::array({"s", JsonValue::number_text("0.17")});
        if (take(";")) return JsonValue::array({"s", JsonValue::number_text("0.25")});
        if (take("(")) return with_kind("d", delimited("(", ")", Closer::Paren));
        if (take("[")) return with_kind("d", delimited("[", "]", Closer::Square));
        // The name is the longest run of ASCII letters, so "\lnx" is the unknown command "lnx",
        // not "\ln" then x.
        std::size_t end = pos_;
        while (end < text_.size() && ((text_[end] >= 'a' && text_[end] <= 'z') ||
                                      (text_[end] >= 'A' && text_[end] <= 'Z')))
            ++end;
        const std::string name(text_.substr(pos_, end - pos_));
        pos_ = end;
        // In "a \", the backslash is the last byte, so the name is empty at byte 3, reported as
        // character 4.
        if (name.empty()) return fail("a backslash without a command");
        if (name == "quad") return JsonValue::array({"s", JsonValue::number_text("1.0")});
        // The body runs until "\rceil"; a "\rceil" anywhere else is an unknown command.
        if (name == "lceil") return with_kind("d", delimited("⌈", "⌉", Closer::Ceil));
        // Both parts are arguments, so "\frac 1 2" reads. "\frac{a}" fails for the missing
        // denominator at character 9.
        if (name == "frac") {
            std::optional<JsonValue> num = argument();
            if (!num) return std::nullopt;
            std::optional<JsonValue> den = argument();
            if (!den) return std::nullopt;
            return JsonValue::array({"f", std::move(*num), std::move(*den)});
        }
        if (name == "sqrt") {
            skip_space();
            std::optional<JsonValue> index;
            // The optional index is read up to a plain "]" and stored after the radicand, making a
            // three-element "q" node. Without it the node has two elements.
            if (take("[")) {
                std::optional<JsonArray> items = sequence(Closer::IndexBracket);
                if (!items) return std::nullopt;
                index = ov::group_node(std::move(*items));
            }
            std::optional<JsonValue> radicand = argument();
            if (!radicand) return std::nullopt;
            if (index) return JsonValue::array({"q", std::move(*radicand), std::move(*index)});
            return node("q", std::move(*radicand));
        }
        // Limits start as null and are filled by scripted_atom if scripts follow.
        for (const BigOperator& op : kBigOperators)
            if (name == op.command) return JsonValue::array({"L", op.sign, nullptr, nullptr});
        for (const char* accent : kAccents) {
            if (name != accent) continue;
            std::optional<JsonValue> base = argument();
            if (!base) return std::nullopt;
            return JsonValue::array({"a", accent, std::move(*base)});
        }
        for (const char* fn : kFunctionNames)
            if (name == fn) return node("r", JsonValue(name));
        // Each command maps to the kind its raw text gets: prose "t", upright "r", identifier "i"
        // and operator "o".
        const std::pair<const char*, const char*> kTextCommands[] = {
            {"text", "t"}, {"r", "r"}, {"i", "i"}, {"o", "o"}};
        for (auto [command, kind] : kTextCommands) {
            if (name != command) continue;
            std::optional<std::string> raw = raw_argument(name);
            if (!raw) return std::nullopt;
            return node(kind, JsonValue(std::move(*raw)));
        }
        // pos_ already stands after the name, so "\foo x" reports character 5.
        return fail("unknown command \\" + name);
    }

    // Places the elements of delimited's [left, right, group] after a leading kind string.
    static std::optional<JsonValue> with_kind(const char* kind, std::optional<JsonValue> args) {
        if (!args) return std::nullopt;
        JsonArray items{JsonValue(kind)};
        for (JsonValue& a : args->as_array()) items.push_back(std::move(a));
        return JsonValue(std::move(items));
    }

    // Only a view, so the caller's text must stay alive while the reader runs. pos_ below is a
    // byte offset, which fail converts to characters.
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // Empty until the first failure; fail writes it once.
    std::string error_;
};

}  // namespace

// Each call parses with a fresh reader, so no state carries between calls.
ov::Checked<JsonValue> read_math_notation(std::string_view text) {
    return Reader(text).read();
}

}  // namespace catalogen
