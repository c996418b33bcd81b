/*
 * Plots the answer's complex-valued outputs as points of the complex plane and, when given a sweep
 * input, traces each of them by re-solving. complex_roots_figure takes up to four outputs that are
 * objects with "re" and "im" and marks the user's values. With a sweep input it asks trace for
 * samples sorted by the input's value, which become one path per output. One equal-scale frame is
 * fitted to all points and the origin. When a value mentions a radius, the points ±1 are added to
 * the frame and the dashed unit circle is drawn. Paths are clipped to the plot area and each root
 * is labelled.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/base/number_text.h"
#include "figures/base/saturate.h"
#include "figures/base/stable_order.h"
#include "figures/kinds/answer_structure_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/equal_scale_frame.h"
#include "figures/svg/path_points.h"
#include "figures/svg/series_classes.h"
#include "figures/svg/xml_escape.h"
#include "figures/sweep_support.h"
#include "num/format_number.h"
#include "text/join.h"

namespace ov::figures {
namespace {

constexpr std::size_t kMostRoots = 4;
constexpr std::size_t kMostSamples = 31;

struct Root {
    std::string name;
    Complex z;
};

struct Sample {
    double t = 0.0;
    std::vector<std::optional<Complex>> roots;  // one per complex name
};

bool is_complex_object(const JsonValue& value) {
    // Any object with both "re" and "im" members qualifies, whatever else it holds.
    return value.is_object() && value.find("re") && value.find("im");
}

std::vector<std::optional<Complex>> complex_numbers(const ComputedValues& values,
                                                    const std::vector<std::string>& names) {
    std::vector<std::optional<Complex>> out;
    for (const std::string& name : names) {
        const ComputedValue* v = find_value(values, name);
        // An output missing from the values gives an empty entry, so the result always has one
        // entry per name.
        out.push_back(v ? complex_of(v->value) : std::nullopt);
    }
    return out;
}

// The roots along the sweep input, sorted by the input's value; the user's value is solved
// again like the others. A closed budget gate ends the trace, a failed run only leaves its value
// out.
std::vector<Sample> trace(SweepBudget& budget, const FigureContext& context,
                          const SweepInput& sweep, const std::vector<std::string>& names) {
    // The number of trial values is fixed once, from the runs left before the trace starts.
    const std::vector<double> ts = sweep_values(sweep, complex_trace_points(runs_left(budget)));
    std::vector<Sample> samples;
    // Samples are visited coarse to fine, so if the budget closes early, the values already solved
    // are still spread over the range.
    for (std::size_t index : bisection_order(ts.size())) {
        if (!run_allowed(budget)) break;
        const std::optional<Answer> answer =
            solve_with_budget(budget, inputs_with_value(context.inputs, sweep, ts[index]));
        if (!answer) continue;
        samples.push_back(
            {ts[index], complex_numbers(answer_values(*budget.model, budget.key, *answer), names)});
    }
    // The stable sort puts samples back in increasing input order, so that each path runs along
    // the input.
    stable_sort_by(samples, [](const Sample& a, const Sample& b) { return a.t < b.t; });
    return samples;
}

bool radius_mark(const ComputedValues& values) {
    return std::any_of(values.begin(), values.end(), [](const ComputedValue& v) {
        // Matches "radius" anywhere in the meaning, but only an exact "radius" as the name.
        return v.meaning.find("radius") != std::string::npos || v.name == "radius";
    });
}

}  // namespace

std::size_t complex_trace_points(std::uint64_t runs) {
    // Worked example: 5 runs give max(5, floor(1.5) = 1) = 5; 50 runs give max(9, 15) = 15; 200
    // runs give 60, capped at 31; 0 to 2 runs give at most 2, which becomes 2.
    std::uint64_t n = std::max<std::uint64_t>(
        std::min<std::uint64_t>(runs, 9),
        saturating_cast<std::uint64_t>(std::floor(0.3 * static_cast<double>(runs))));
    if (n < 3) n = 2;
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, kMostSamples));
}

std::optional<FigureBody> complex_roots_figure(SweepBudget& budget, const FigureContext& context,
                                               const SweepInput* sweep) {
    std::vector<std::string> names;
    for (const ComputedValue& v : context.values) {
        // Only the first four complex values, in the order of the answer's values, are used.
        if (names.size() == kMostRoots) break;
        if (is_complex_object(v.value)) names.push_back(v.name);
    }
    if (names.empty()) return std::nullopt;

    std::vector<Root> roots;
    const std::vector<std::optional<Complex>> own = complex_numbers(context.values, names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name whose own value does not read as complex still gets a path, but it gets no marker
        // and no label.
        if (own[i]) roots.push_back({names[i], *own[i]});
    }
    std::vector<std::vector<MaybePoint>> paths(names.size());
    if (sweep) {
        for (const Sample& s : trace(budget, context, *sweep, names)) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                // A sample without this root adds no point to its path.
                if (s.roots[i]) paths[i].push_back(PlotPoint{s.roots[i]->re, s.roots[i]->im});
            }
        }
    }
    const bool circle = radius_mark(context.values);

    // The origin is always included, so the frame contains 0 on both axes.
    std::vector<double> res{0.0};
    std::vector<double> ims{0.0};
    for (const auto& path : paths) {
        for (const MaybePoint& p : path) {
            res.push_back(p->x);
            ims.push_back(p->y);
        }
    }
    for (const Root& r : roots) {
        res.push_back(r.z.re);
        ims.push_back(r.z.im);
    }
    if (circle) {
        // Adding -1 and 1 on both axes makes the unit circle fit inside the frame.
        res.insert(res.end(), {-1.0, 1.0});
        ims.insert(ims.end(), {-1.0, 1.0});
    }
    const auto [x, y] = equal_scale_frame(res, ims);

    std::string out;
    axes_frame(out, x, y, "Real part", "Imaginary part", context.answer_line);
    // The clip path keeps traced paths inside the plot area. push_figure later replaces CLIPID
    // with the figure's own id.
    out += R"(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath>)"
           R"x(<g clip-path="url(#CLIPID)">)x";
    if (circle) {
        out += R"(<circle class="ovp-c4" stroke-dasharray="5 4" cx=")" + one_decimal(x.map(0.0)) +
               R"(" cy=")" + one_decimal(y.map(0.0)) + R"(" r=")" +
               one_decimal(std::fabs(x.map(1.0) - x.map(0.0))) + R"("/>)";
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string d = path_points(paths[i], x, y);
        if (!d.empty())
            out += R"(<path class=")" + std::string(curve_class(i)) + R"(" d=")" + d + R"("/>)";
    }
    out += "</g>";
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const double px = x.map(roots[i].z.re);
        const double py = y.map(roots[i].z.im);
        labels.push_back(roots[i].name + " = " + complex_text(roots[i].z.re, roots[i].z.im));
        out += R"(<circle class="ovp-m" cx=")" + one_decimal(px) + R"(" cy=")" + one_decimal(py) +
               R"(" r="6"/><text class="ovp-mt" x=")" + one_decimal(px + 9.0) + R"(" y=")" +
               one_decimal(py - 8.0 + 16.0 * static_cast<double>(i)) + R"(">)";
        append_xml_escaped(out, labels.back());
        out += "</text>";
    }

    // The caption names only the roots that have their own value in the answer.
    std::string caption = "Your inputs give " + join(labels, ", ") + ".";
    std::string title = "The roots in the complex plane";
    if (sweep) {
        const std::string name = sweep_input_name(*sweep);
        const auto [lo, hi] = sweep_range(*sweep);
        title += " as " + name + " varies";
        caption += " The lines trace each root as " + name + " runs from " + format_number(lo, 4) +
                   " to " + format_number(hi, 4) + " (the other inputs as entered).";
    }
    if (circle) caption += " Dashed: the unit circle.";
    return FigureBody{std::move(title), std::move(out), std::move(caption)};
}

}  // namespace ov::figures
