// The unit parser on any text. An error is one of its six messages; a unit has exponents in
// lowest terms, a factor that is not negative and the Celsius offset only on a temperature; and a
// unit that parses parses the same inside parentheses.
#include "units/parse_unit.h"

#include <cmath>
#include <numeric>

#include "fuzz_checks.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

bool is_known_error(std::string_view message, std::string_view text) {
    if (message == "empty or oversized unit" || message == "unbalanced parenthesis" ||
        message == "an offset unit cannot be raised to a power" ||
        message == "an offset unit cannot be combined with another unit") {
        return true;
    }
    if (message.starts_with("not a unit: ")) return message.substr(12) == text;
    if (!message.starts_with("unknown unit: ")) return false;
    // The placeholder is one word token: ASCII letters and the four letters words may hold, or %.
    const std::string_view token = message.substr(14);
    if (token.empty()) return false;
    for (std::size_t pos = 0; pos < token.size();) {
        const char32_t c = next_code_point(token, pos);
        const bool ascii_letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        if (!ascii_letter && c != U'°' && c != U'µ' && c != U'Ω' && c != U'μ' && c != U'%')
            return false;
    }
    return true;
}

// The length in characters of the text as the parser measures it against its limit.
std::size_t prepared_length(std::string_view text) {
    std::string mapped;
    for (std::size_t pos = 0; pos < text.size();)
        mapped += normalise_unit_char(next_code_point(text, pos));
    std::string powers;
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        if (mapped.compare(i, 2, "**") == 0) {
            powers += '^';
            ++i;
        } else {
            powers += mapped[i];
        }
    }
    return count_code_points(trim_white_space(powers));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bytes_text(data, size);
    const Checked<Unit> unit = parse_unit(text);
    if (!unit.ok()) {
        require(is_known_error(unit.message(), text), "an error is one of the six messages",
                unit.message());
        return 0;
    }
    const Unit& u = unit.value();
    for (const Exponent& e : u.dim.exp) {
        require(e.den > 0 && std::gcd(e.num, e.den) == 1, "exponents are in lowest terms", text);
    }
    // Absurd powers can overflow to 0 and infinity, and their product is NaN; never negative.
    require(!(u.factor < 0), "the factor is not negative", text);
    require(u.offset == 0 || (u.offset == 273.15 && u.factor == 1 &&
                              u.dim == whole_dim({0, 0, 0, 0, 1, 0, 0, 0})),
            "only a Celsius temperature has an offset", text);
    if (prepared_length(text) <= 58) {
        const std::string grouped = "(" + std::string(trim_white_space(text)) + ")";
        const Checked<Unit> again = parse_unit(grouped);
        require(again.ok() && again.value().dim == u.dim && again.value().offset == u.offset &&
                    (again.value().factor == u.factor ||
                     (std::isnan(u.factor) && std::isnan(again.value().factor))),
                "a unit in parentheses is the same unit", grouped);
    }
    return 0;
}
