/*
 * Filters answer lists that can share a plot with a given series, and formats and compares their
 * details. companion_series keeps candidates that match the series in length, unit text, wholeness
 * and name, using all_whole and related_names. number_labels and same_unit_as serve axis text and
 * unit checks.
 */
#include "figures/value_support.h"

#include <cmath>

#include "text/unicode_text.h"
#include "figures/base/label_text.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

bool all_whole(const std::vector<double>& values) {
    for (double x : values) {
        // A NaN or infinite entry makes the list not whole. An empty list counts as whole.
        if (!std::isfinite(x) || x - std::trunc(x) != 0.0) return false;
    }
    return true;
}

std::vector<char32_t> chars_of(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(next_code_point(text, pos));
    return out;
}

bool related_names(std::string_view a, std::string_view b) {
    // The short-name test counts bytes, but the 3-character test counts code points. "éé" is 4
    // bytes but 2 code points, so it relates only to itself. "rate_in" and "rate_out" share "rat"
    // and are related.
    if (a == b || (a.size() < 3 && b.size() < 3)) return true;
    const std::vector<char32_t> x = chars_of(a);
    const std::vector<char32_t> y = chars_of(b);
    if (x.size() < 3 || y.size() < 3) return false;
    const bool leading = std::equal(x.begin(), x.begin() + 3, y.begin());
    const bool trailing = std::equal(x.end() - 3, x.end(), y.end() - 3);
    return leading || trailing;
}

}  // namespace

std::vector<NumericList> companion_series(const std::vector<NumericList>& candidates,
                                          const NumericList& series, std::size_t limit) {
    std::vector<NumericList> out;
    const bool whole = all_whole(series.second);
    for (const NumericList& c : candidates) {
        if (out.size() >= limit) break;
        if (c.second.size() != series.second.size() || c.first.unit != series.first.unit) continue;
        if (all_whole(c.second) != whole || !related_names(c.first.name, series.first.name))
            continue;
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> number_labels(const std::vector<double>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (double v : values) out.push_back(format_number(v, 4));
    return out;
}

bool same_unit_as(const FigureContext& context, std::string_view name, bool is_output,
                  std::string_view unit) {
    if (is_output) {
        const ComputedValue* v = find_value(context.values, name);
        // A missing name compares as the empty text, so it matches an empty unit.
        return (v ? std::string_view(v->unit) : std::string_view()) == unit;
    }
    const InputDesc* d = find_desc(context.input_descs, name);
    return (d ? std::string_view(d->unit) : std::string_view()) == unit;
}

}  // namespace ov::figures
