#include "figures/kinds/sweep_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/base/stable_order.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/line_chart.h"
#include "figures/sweep_support.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

struct SweepPoint {
    std::vector<std::optional<double>> values;  // one per curve
    double x = 0.0;
    std::optional<std::string> category;

    bool has_data() const {
        if (category) return true;
        return std::any_of(values.begin(), values.end(),
                           [](const auto& v) { return v.has_value(); });
    }
};

class Sweep {
  public:
    Sweep(SweepBudget& budget, const FigureContext& context, const SweepInput& input)
        : budget_(budget), context_(context), input_(input) {}

    void coarse_to_fine(const std::vector<double>& candidates);
    // The refinement pass, when most points failed and runs are left.
    void refine();
    void outward(std::size_t n);
    std::optional<FigureBody> judge_and_draw();

  private:
    enum class Run { Refused, Done };
    Run evaluate(double x);
    void add_user_point();
    bool holds_x(double x) const;
    void sort_points();

    SweepBudget& budget_;
    const FigureContext& context_;
    const SweepInput& input_;
    std::vector<SweepPoint> points_;
    std::vector<double> slow_;
    bool has_user_point_ = false;
};

std::string unit_suffix(const std::string& unit) {
    return unit.empty() || unit == "1" ? std::string() : " " + unit;
}

double user_tolerance(double value) {
    return std::max(std::fabs(value), 1e-300) * 1e-12;
}

Sweep::Run Sweep::evaluate(double x) {
    if (!run_allowed(budget_)) return Run::Refused;
    const std::uint64_t runs_before = budget_.runs;
    std::optional<Answer> answer =
        solve_with_budget(budget_, inputs_with_value(context_.inputs, input_, x));
    // A run refused inside (the clock moved on since the gate) leaves no trace either.
    if (budget_.runs == runs_before) return Run::Refused;
    SweepPoint p;
    p.x = x;
    if (!answer) {
        if (budget_.hit_work_limit) {
            slow_.push_back(x);
            return Run::Done;
        }
        p.values.assign(input_.curves.size(), std::nullopt);
        points_.push_back(std::move(p));
        return Run::Done;
    }
    const ComputedValues values = answer_values(*budget_.model, budget_.key, *answer);
    for (const CurveRef& c : input_.curves) p.values.push_back(curve_value(values, c));
    p.category = output_category(values, input_.shade_output);
    points_.push_back(std::move(p));
    return Run::Done;
}

void Sweep::add_user_point() {
    if (has_user_point_) return;
    has_user_point_ = true;
    SweepPoint p;
    p.x = input_.value;
    for (const CurveRef& c : input_.curves) p.values.push_back(curve_value(context_.values, c));
    p.category = output_category(context_.values, input_.shade_output);
    points_.push_back(std::move(p));
}

bool Sweep::holds_x(double x) const {
    for (const SweepPoint& p : points_) {
        if (p.x == x) return true;
    }
    return std::find(slow_.begin(), slow_.end(), x) != slow_.end();
}

void Sweep::sort_points() {
    stable_sort_by(points_, [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
}

void Sweep::coarse_to_fine(const std::vector<double>& candidates) {
    const double tolerance = user_tolerance(input_.value);
    for (std::size_t index : bisection_order(candidates.size())) {
        const double x = candidates[index];
        if (holds_x(x)) continue;
        if (std::fabs(x - input_.value) <= tolerance) {
            add_user_point();
            continue;
        }
        evaluate(x);  // a refused point is skipped; the user's point still comes at its turn
    }
    sort_points();
}

void Sweep::refine() {
    if (input_.integer || input_.step || input_.points) return;
    std::size_t first_good = points_.size();
    std::size_t last_good = 0;
    std::size_t good = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!points_[i].has_data()) continue;
        if (good == 0) first_good = i;
        last_good = i;
        ++good;
    }
    if (good == 0 || 2 * good >= points_.size() || runs_left(budget_) < 8) return;
    const double a = points_[first_good > 0 ? first_good - 1 : 0].x;
    const double b = points_[last_good + 1 < points_.size() ? last_good + 1 : last_good].x;
    const std::uint64_t r = runs_left(budget_);
    const std::uint64_t m = std::min<std::uint64_t>(std::max<std::uint64_t>(8, r / 2), 25);
    std::vector<double> candidates;
    for (std::uint64_t i = 1; i < m; ++i) {
        candidates.push_back(a + static_cast<double>(i) * (b - a) / static_cast<double>(m));
    }
    coarse_to_fine(candidates);
}

void Sweep::outward(std::size_t n) {
    add_user_point();
    const std::size_t attempt_cap = 4 * std::max<std::size_t>(n, 24);
    std::size_t attempts = 0;
    auto with_data = [this] {
        return static_cast<std::size_t>(std::count_if(
            points_.begin(), points_.end(), [](const SweepPoint& p) { return p.has_data(); }));
    };
    for (int k = 1; k <= 400; ++k) {
        for (const double x : {input_.value - k, input_.value + k}) {
            if (attempts >= attempt_cap || with_data() >= 16 || !run_allowed(budget_)) {
                sort_points();
                return;
            }
            if ((input_.min && x < *input_.min) || (input_.max && x > *input_.max)) continue;
            if (evaluate(x) == Run::Refused) {
                sort_points();
                return;
            }
            ++attempts;
        }
    }
    sort_points();
}

std::optional<FigureBody> Sweep::judge_and_draw() {
    std::vector<const SweepPoint*> good;
    for (const SweepPoint& p : points_) {
        if (p.has_data()) good.push_back(&p);
    }
    const std::size_t min_good = input_.integer || input_.step ? 2 : 3;
    if (good.size() < min_good) return std::nullopt;

    bool any_value = false;
    double lo = 0.0;
    double hi = 0.0;
    std::vector<std::string> categories;
    for (const SweepPoint* p : good) {
        for (const std::optional<double>& v : p->values) {
            if (!v || std::isnan(*v)) continue;
            lo = any_value ? std::min(lo, *v) : *v;
            hi = any_value ? std::max(hi, *v) : *v;
            any_value = true;
        }
        if (p->category &&
            std::find(categories.begin(), categories.end(), *p->category) == categories.end()) {
            categories.push_back(*p->category);
        }
    }
    const bool flat = !any_value || std::max(std::fabs(lo), std::fabs(hi)) * 1e-12 >= hi - lo;
    const bool shading = categories.size() >= 2 && categories.size() <= 4;
    if (flat && !shading) return std::nullopt;

    double xg_min = good.front()->x;
    double xg_max = good.front()->x;
    for (const SweepPoint* p : good) {
        xg_min = std::min(xg_min, p->x);
        xg_max = std::max(xg_max, p->x);
    }
    const double x_lo = std::min(xg_min, input_.value);
    const double x_hi = std::max(xg_max, input_.value);
    std::vector<SweepPoint> kept;
    for (SweepPoint& p : points_) {
        if (p.x >= x_lo && p.x <= x_hi) kept.push_back(std::move(p));
    }
    points_.clear();

    const ComputedValues& values = context_.values;
    const std::vector<CurveRef>& curves = input_.curves;
    LineChartArgs chart;
    if (!flat) {
        for (std::size_t c = 0; c < curves.size(); ++c) {
            LineSeries series{curve_name(curves[c]), {}};
            std::size_t present = 0;
            for (const SweepPoint& p : kept) {
                const std::optional<double>& v = p.values[c];
                series.points.push_back(v ? MaybePoint(PlotPoint{p.x, *v}) : std::nullopt);
                present += v ? 1 : 0;
            }
            if (present > 1) chart.series.push_back(std::move(series));
        }
    }
    if (shading) {
        for (const SweepPoint& p : kept) chart.bands.push_back({p.x, p.category});
    }
    std::optional<double> marked;
    if (!flat && !curves.empty()) marked = curve_value(values, curves.front());
    const std::string input_name = sweep_input_name(input_);
    const std::string first_name = curves.empty() ? std::string() : curve_name(curves.front());
    if (marked) {
        chart.marker = PlotPoint{input_.value, *marked};
        chart.marker_label = first_name + " = " + format_number(*marked, 4) + " at " + input_name +
                             " = " + format_number(input_.value, 4);
    }
    if (!chart.series.empty()) {
        const ComputedValue* first_value = find_value(values, curves.front().name);
        const std::string first_unit = first_value ? first_value->unit : std::string();
        const bool has_unit = !first_unit.empty() && first_unit != "1";
        if (curves.size() == 1 || chart.series.size() == 1) {
            chart.y_title = curve_label(values, curves.front());
            if (count_chars(chart.y_title) >= 35) {
                chart.y_title = first_name + (has_unit ? " (" + first_unit + ")" : std::string());
            }
        } else {
            chart.y_title =
                !curves.front().is_entry() && has_unit ? "Value (" + first_unit + ")" : "Value";
        }
    }
    chart.x_lo = x_lo;
    chart.x_hi = x_hi;
    chart.x_title = input_axis_title(input_);
    chart.note = context_.answer_line;
    chart.discrete_x = input_.integer || input_.step.has_value();
    chart.log_x = input_.scale;

    std::string subject;
    if (!flat && !curves.empty()) {
        subject = curve_label(values, curves.front());
    } else if (input_.shade_output) {
        subject = output_label(values, *input_.shade_output);
    }
    const std::string bare = strip_paren_suffix(subject);
    std::string title = capitalize_first(truncate_chars(bare, 60)) + " as " +
                        decapitalize(truncate_chars(input_.label, 50)) + " varies";

    const std::string units = unit_suffix(input_.unit);
    std::string caption = capitalize_first(bare) + " as " + input_name + " runs from " +
                          format_number(xg_min, 4) + " to " + format_number(xg_max, 4) + units +
                          ", every other input as you entered it (" + std::to_string(good.size()) +
                          " solutions).";
    const std::size_t failed =
        std::count_if(kept.begin(), kept.end(), [](const SweepPoint& p) { return !p.has_data(); });
    if (failed > 0) {
        caption += " Values in this range where the inputs admit no answer (" +
                   std::to_string(failed) + " of " + std::to_string(kept.size()) +
                   ") are left out.";
    }
    const std::size_t slow =
        std::count_if(slow_.begin(), slow_.end(), [&](double x) { return x >= x_lo && x <= x_hi; });
    if (slow > 0) {
        caption += " " + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
                   " that would take too long to compute here " + (slow == 1 ? "is" : "are") +
                   " left out.";
    }
    if (marked) {
        caption += " Marked: your " + input_name + " = " + format_number(input_.value, 4) + units +
                   " gives " + first_name + " = " + format_number(*marked, 4) + ".";
    }
    if (shading) {
        std::string listed;
        for (const std::string& c : categories) listed += (listed.empty() ? "" : ", ") + c;
        caption += " Shaded by " + decapitalize(output_label(values, *input_.shade_output)) + ": " +
                   listed + ".";
    }
    return FigureBody{std::move(title), line_chart(chart), std::move(caption)};
}

}  // namespace

std::optional<FigureBody> sweep_figure(SweepBudget& budget, const FigureContext& context,
                                       const SweepInput& input, std::size_t n) {
    if (input.curves.empty() && !input.shade_output) return std::nullopt;
    Sweep sweep(budget, context, input);
    if (input.wide) {
        sweep.outward(n);
    } else {
        sweep.coarse_to_fine(sweep_values(input, std::max<std::size_t>(n, 3)));
        sweep.refine();
    }
    return sweep.judge_and_draw();
}

}  // namespace ov::figures
