/*
 * Works out the values a sweep of one input tries and how that input is named. sweep_values takes
 * explicit points or spreads n points over sweep_range, and always keeps the user's own value.
 * bisection_order gives an index order that starts at both ends and then halves, so a sweep cut
 * short still spans its range.
 */
#include "figures/sweep_support.h"

#include <cmath>
#include <deque>

#include "figures/base/label_text.h"
#include "figures/base/stable_order.h"

namespace ov::figures {

// The first matching case sets the range, and a scale input at or below 0 falls through to the
// later cases. Example: integer v = 3 gives d = max(ceil(2.25), 4) = 4, so the range is 0..7.
std::pair<double, double> sweep_range(const SweepInput& in) {
    const double v = in.value;
    double lo;
    double hi;
    if (in.step) {
        lo = v - 8.0 * *in.step;
        hi = v + 8.0 * *in.step;
    } else if (in.scale && v > 0.0) {
        lo = v / 10.0;
        hi = v * 10.0;
    } else if (in.difference) {
        const double d = v == 0.0 ? 3.0 : 2.0 * std::fabs(v);
        lo = v - d;
        hi = v + d;
    } else if (in.integer && v >= 10.0) {
        lo = v - 20.0;
        hi = v + 20.0;
    } else if (in.integer) {
        const double d = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
        lo = v < 0.0 ? v - d : std::max(v - d, 0.0);
        hi = v + d;
    } else if (v != 0.0) {
        lo = std::min(0.25 * v, 1.75 * v);
        hi = std::max(0.25 * v, 1.75 * v);
    } else {
        lo = -1.0;
        hi = 1.0;
    }
    if (in.min && !std::isnan(*in.min)) lo = std::max(lo, *in.min);
    if (in.max && !std::isnan(*in.max)) hi = std::min(hi, *in.max);
    // Crossed or equal bounds: with min 5 and max 3 on a real input of value 4, the range 1..7
    // first narrows to 5..3 and then becomes 5..6.
    if (lo >= hi) hi = lo + (in.integer ? 4.0 : 1.0);
    return {lo, hi};
}

// The queue makes the order breadth-first. An interval of adjacent indices has no midpoint
// strictly inside and is dropped, which ends the loop with each index listed once.
std::vector<std::size_t> bisection_order(std::size_t n) {
    std::vector<std::size_t> order;
    if (n == 0) return order;
    order.push_back(0);
    if (n == 1) return order;
    order.push_back(n - 1);
    std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
    while (!queue.empty()) {
        const auto [a, b] = queue.front();
        queue.pop_front();
        const std::size_t m = a + (b - a) / 2;
        if (m == a || m == b) continue;
        order.push_back(m);
        queue.emplace_back(a, m);
        queue.emplace_back(m, b);
    }
    return order;
}

std::vector<double> sweep_values(const SweepInput& in, std::size_t n) {
    std::vector<double> values;
    const double v = in.value;
    if (in.points) {
        for (double x : *in.points) {
            if (values.size() == 64) break;
            if (std::isfinite(x)) values.push_back(x);
        }
    } else {
        const auto [lo, hi] = sweep_range(in);
        if (in.step) {
            const long h = n < 2 ? 1 : n < 16 ? static_cast<long>(n / 2) : 8;
            for (long k = -h; k <= h; ++k) {
                const double x = v + static_cast<double>(k) * *in.step;
                if (lo <= x && x <= hi) values.push_back(x);
            }
        } else if (in.integer) {
            // s is the smallest whole stride that gives at most n values. Example: lo 0, hi 7 and
            // n 5 give f = 8, s = ceil(1.6) = 2 and count 4, so the values are 0, 2, 4, 6.
            const double wanted = static_cast<double>(std::max<std::size_t>(n, 1));
            const double width = std::trunc(hi - lo);
            const double f = (width > 0.0 ? width : 0.0) + 1.0;
            const double s = std::max(std::ceil(f / wanted), 1.0);
            const double count = std::ceil(f / s);
            for (double i = 0.0; i < count; i += 1.0) values.push_back(lo + i * s);
        } else if (in.scale && lo > 0.0) {
            for (std::size_t i = 0; i < n; ++i) {
                values.push_back(n == 1 ? lo
                                        : lo * std::pow(hi / lo, static_cast<double>(i) /
                                                                     static_cast<double>(n - 1)));
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                values.push_back(n == 1 ? lo
                                        : lo + static_cast<double>(i) * (hi - lo) /
                                                   static_cast<double>(n - 1));
            }
        }
    }
    // The tolerance scales with |v| and is floored at 1e-300 so that v = 0 still has one. A list
    // that already holds v keeps its own order; only a list that lacked v gets sorted.
    const double tolerance = std::max(std::fabs(v), 1e-300) * 1e-12;
    for (double x : values) {
        if (std::fabs(x - v) <= tolerance) return values;
    }
    values.push_back(v);
    sort_numbers(values);
    return values;
}

std::string sweep_input_name(const SweepInput& in) {
    if (in.is_number_in_text()) return "the number in " + in.name;
    if (!in.is_entry()) return in.name;
    if (in.matrix_columns) {
        // A column count of 0 is treated as 1 so the division stays defined. Index 5 with 3
        // columns reads [2,3].
        const std::size_t c = std::max<std::size_t>(*in.matrix_columns, 1);
        return in.name + "[" + std::to_string(in.index / c + 1) + "," +
               std::to_string(in.index % c + 1) + "]";
    }
    return in.name + "[" + std::to_string(in.index + 1) + "]";
}

std::string input_axis_title(const SweepInput& in) {
    // The label is cut before the unit goes on, so the unit itself is never cut.
    std::string title = truncate_chars(capitalize_first(in.label), 52);
    if (!in.unit.empty() && in.unit != "1") title += " (" + in.unit + ")";
    return title;
}

}  // namespace ov::figures
