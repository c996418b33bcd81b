// The readers of a given value's number on any text: the bare number (read_plain_number) and the
// number with its unit (read_quantity_value, then read_quantity_si against a kind of the built-in
// model chosen by the first byte). A number read with a unit has the unit trimmed and never
// empty; NaN comes only from a text that spells it (or a fraction of two infinities); a refusal is
// one of the two messages that name the input.
#include "engine/quantity_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fuzz_checks.h"
#include "model/loaded_model.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

// The model's kinds in name order, so that a byte picks the same kind in every run.
const std::vector<const Kind*>& kinds_by_name() {
    static const std::vector<const Kind*> kinds = [] {
        std::vector<const Kind*> all;
        for (const auto& [name, kind] : enveng::loaded_model().kinds) all.push_back(&kind);
        std::sort(all.begin(), all.end(),
                  [](const Kind* a, const Kind* b) { return a->name < b->name; });
        return all;
    }();
    return kinds;
}

bool mentions_nan(std::string_view text) {
    return text.find_first_of("nN") != std::string_view::npos;
}

// A fraction of two numbers too large for a double is infinity over infinity, NaN, as in the
// arithmetic the fraction form follows ("1e999/1e999").
bool infinite_fraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    const auto part = [](std::string_view t) {
        return read_plain_number(InputValue::make_text(std::string(t)));
    };
    const std::optional<double> num = part(text.substr(0, slash));
    const std::optional<double> den = part(text.substr(slash + 1));
    return num && den && std::isinf(*num) && std::isinf(*den);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Kind& kind = *kinds_by_name()[data[0] % kinds_by_name().size()];
    const std::string_view text = bytes_text(data + 1, size - 1);
    const InputValue value = InputValue::make_text(std::string(text));

    if (const std::optional<double> plain = read_plain_number(value)) {
        require(!std::isnan(*plain) || mentions_nan(text) || infinite_fraction(text),
                "NaN only from a text that spells it or a fraction of infinities", text);
    }

    const std::optional<QuantityText> quantity = read_quantity_value(value, kind.unit);
    if (quantity) {
        require(!std::isnan(quantity->number), "a number before a unit is never NaN", text);
        require(!quantity->unit.empty() && trim_white_space(quantity->unit) == quantity->unit,
                "the unit text is trimmed and not empty", text);
    }

    const Checked<QuantityReading> si = read_quantity_si("x", value, kind);
    require(si.ok() == false || quantity.has_value(), "a value converts only once it reads", text);
    if (!si.ok()) {
        const std::string& message = si.message();
        require(message.starts_with("cannot read x=") || message.starts_with("x is a "),
                "a refusal names the input", message);
    }
    return 0;
}
