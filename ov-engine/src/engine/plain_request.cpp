/*
 * Reads the common flat request form in one forward pass over the caller's text, with no value
 * tree. PlainScanner keeps a cursor `p_` and an end `end_` that every helper shares and advances.
 * `request` drives the scan through `string`, `inputs` and `number`, and each helper returns false
 * at the first byte it does not take. Any false makes read_plain_request give nothing, so the full
 * reader can read the text again. The views that `string` returns point into the text, so names
 * and values are copied into the Request's own strings.
 */
#include "engine/plain_request.h"

#include <cmath>

#include "num/read_decimal.h"

namespace ov {
namespace {

class PlainScanner {
  public:
    explicit PlainScanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // The three members may come in any order, each at most once; a fourth name or a repeat fails.
    // "{}" is accepted and gives an empty key, no inputs and no target.
    bool request(Request& out) {
        if (!open('{')) return false;
        bool seen_key = false, seen_inputs = false, seen_target = false;
        // Trying '}' first lets "{}" through. Otherwise members are separated by commas, and a
        // trailing comma fails because a quoted name must follow it.
        if (!open('}')) {
            do {
                std::string_view member;
                if (!string(member) || !open(':')) return false;
                if (member == "key") {
                    if (seen_key || !string_into(out.key)) return false;
                    seen_key = true;
                } else if (member == "inputs") {
                    if (seen_inputs || !inputs(out.inputs)) return false;
                    seen_inputs = true;
                } else if (member == "target") {
                    std::string target;
                    if (seen_target || !string_into(target)) return false;
                    out.target = std::move(target);
                    seen_target = true;
                } else {
                    return false;
                }
            } while (open(','));
            if (!open('}')) return false;
        }
        // Only white space may follow the closing brace, so a second object or any other trailing
        // text fails the whole scan.
        skip_space();
        return p_ == end_;
    }

  private:
    void skip_space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // White space, then `c`, which is taken.
    bool open(char c) {
        skip_space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // A string of printable ASCII without escapes, as a view into the text.
    bool string(std::string_view& out) {
        if (!open('"')) return false;
        const char* start = p_;
        while (p_ != end_ && *p_ != '"') {
            const unsigned char c = static_cast<unsigned char>(*p_);
            // Control bytes, a backslash and any byte of 0x80 or above fail, so escapes and
            // non-ASCII text go to the full reader.
            if (c < 0x20 || c > 0x7E || c == '\\') return false;
            ++p_;
        }
        // A string with no closing quote fails.
        if (p_ == end_) return false;
        // The view excludes both quotes, and the increment steps past the closing one.
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }

    bool string_into(std::string& out) {
        std::string_view s;
        if (!string(s)) return false;
        out.assign(s);
        return true;
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    // A JSON number: an Integer when it has neither point nor exponent and at most 18 digits (so
    // it surely fits in 64 bits), a Float when it has a point or an exponent and reads as a
    // finite double; any other number is left to the full reader.
    bool number(InputValue& out) {
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        const char* first_digit = p_;
        if (p_ == end_ || !is_digit(*p_)) return false;
        // A leading zero is taken as the whole integer part. In "012" only "0" is read, and the
        // '1' that follows is neither ',' nor '}', so the scan fails.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        const std::size_t integer_digits = static_cast<std::size_t>(p_ - first_digit);
        bool integer = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !is_digit(*p_)) return false;
            while (p_ != end_ && is_digit(*p_)) ++p_;
            integer = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !is_digit(*p_)) return false;
            while (p_ != end_ && is_digit(*p_)) ++p_;
            integer = false;
        }
        if (integer) {
            // 18 digits are at most 999,999,999,999,999,999, which is below 2^63−1 (about
            // 9.22e18). The loop below therefore cannot overflow, and its result can be negated
            // safely.
            if (integer_digits > 18) return false;  // whether it fits in 64 bits: the full reader
            std::int64_t n = 0;
            for (const char* d = first_digit; d != p_; ++d) n = n * 10 + (*d - '0');
            out = InputValue::make_integer(negative ? -n : n);
            return true;
        }
        // The text read includes the sign, for example "-2.5e3".
        const auto x = read_decimal(std::string_view(start, static_cast<std::size_t>(p_ - start)));
        // A number that read_decimal rejects, or one that reads as infinite (such as "1e999"),
        // fails here.
        if (!x || !std::isfinite(*x)) return false;
        out = InputValue::make_float(*x);
        return true;
    }

    bool inputs(RequestInputs& out) {
        if (!open('{')) return false;
        if (open('}')) return true;
        do {
            std::string_view name;
            if (!string(name) || !open(':')) return false;
            // Each new name is compared with every name already taken, so a repeated input name
            // makes the scan fail.
            for (const auto& given : out) {
                if (given.first == name) return false;  // a repeated name: the full reader's rule
            }
            skip_space();
            if (p_ == end_) return false;
            // Only strings and numbers are taken here. true, false, null, objects and arrays start
            // with other characters, so number() fails on them.
            if (*p_ == '"') {
                std::string_view text;
                if (!string(text)) return false;
                out.emplace_back(std::string(name), InputValue::make_text(std::string(text)));
            } else {
                // This placeholder value is overwritten whenever number() succeeds.
                InputValue value = InputValue::make_integer(0);
                if (!number(value)) return false;
                out.emplace_back(std::string(name), std::move(value));
            }
        } while (open(','));
        return open('}');
    }

    const char* p_;
    const char* end_;
};

}  // namespace

std::optional<Request> read_plain_request(std::string_view text) {
    Request request;
    request.inputs.reserve(8);
    PlainScanner scanner(text);
    // On failure the partly filled request is dropped, so the caller never sees half a request.
    if (!scanner.request(request)) return std::nullopt;
    return request;
}

}  // namespace ov
