/*
 * Builds a bar chart of how far each letter of a text input moves along the alphabet to reach the
 * letter in the same position of a computed string. letter_shift_figure goes through the inputs
 * described as type "text", keeps only their ASCII letters, and passes each string-valued computed
 * value to shifts_of. It returns the first chart that works. shifts_of needs both letter strings
 * to be the same length and draws at most 40 positions.
 */
#include <string>
#include <vector>

#include "figures/kinds/driver_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/bar_chart.h"

namespace ov::figures {
namespace {

// Caps the number of bars; with longer texts only the first 40 positions are drawn, and the
// caption says so.
constexpr std::size_t kMaxLetterBars = 40;

// Keeps only A to Z and a to z, in order, so digits, spaces, punctuation and non-ASCII bytes drop
// out of both strings before positions are paired.
std::string ascii_letters(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    }
    return out;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::optional<FigureBody> shifts_of(const FigureContext& context, const std::string& input_name,
                                    const std::string& in_letters, const ComputedValue& output) {
    const std::string out_letters = ascii_letters(output.value.as_string());
    // Letters are paired by position, so different letter counts give no one-to-one pairing and no
    // figure from this value.
    if (out_letters.size() != in_letters.size()) return std::nullopt;
    const std::size_t bars = std::min(in_letters.size(), kMaxLetterBars);
    if (bars < 2) return std::nullopt;
    BarChartArgs chart;
    BarSeries series;
    for (std::size_t i = 0; i < bars; ++i) {
        // Each group label is the input letter followed by the output letter, e.g. "yb".
        chart.group_labels.push_back(std::string{in_letters[i], out_letters[i]});
        // Case is ignored and the difference is brought into 0 to 25: in 'y', out 'b' gives (66 -
        // 89) % 26 = -23, plus 26 is 3, % 26 is 3, the wrap from Y round to B.
        const int shift = ((upper(out_letters[i]) - upper(in_letters[i])) % 26 + 26) % 26;
        series.values.emplace_back(shift);
    }
    chart.series.push_back(std::move(series));
    chart.x_title = "Letter (in, out)";
    chart.y_title = "Shift in the alphabet";
    chart.note = context.answer_line;
    return FigureBody{"How far each letter of " + input_name + " moves", bar_chart(chart),
                      "For each letter of " + input_name + " and the same position of " +
                          output.name +
                          ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                          (in_letters.size() > kMaxLetterBars ? " (first 40 letters)" : "") + "."};
}

}  // namespace

std::optional<FigureBody> letter_shift_figure(const FigureContext& context) {
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "text") continue;
        const std::optional<std::string> text = input_text_form(value);
        // An input of type "text" with no text form ends the search for the whole figure, not just
        // for this input.
        if (!text) return std::nullopt;
        const std::string letters = ascii_letters(*text);
        // Inputs with fewer than 2 or more than 400 letters are skipped, and the remaining text
        // inputs are still tried.
        if (letters.size() < 2 || letters.size() > 400) continue;
        for (const ComputedValue& v : context.values) {
            if (!v.value.is_string()) continue;
            // The first string value whose letter count matches gives the figure; later values and
            // inputs are not tried.
            if (auto body = shifts_of(context, name, letters, v)) return body;
        }
    }
    return std::nullopt;
}

}  // namespace ov::figures
