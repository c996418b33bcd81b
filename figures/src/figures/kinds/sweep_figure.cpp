/*
 * Sweeps one input over candidate values, solves each under the shared budget, then decides
 * whether the collected points make a figure and builds its title, line chart and caption. A Sweep
 * gathers points through coarse_to_fine followed by refine, or through outward. evaluate is the
 * only step that spends a run, while add_user_point takes the user's value from the answer already
 * in hand. points_ and slow_ persist across passes, and holds_x consults both so no x is solved
 * twice. judge_and_draw must come last, because take_points_within moves the points out and
 * empties points_.
 */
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

// One sampled x. values is indexed like input_.curves, so curve_series can read values[c] for
// curve c; a point whose solve gave no answer keeps one empty slot per curve.
struct SweepPoint {
    std::vector<std::optional<double>> values;  // one per curve
    double x = 0.0;
    std::optional<std::string> category;

    // A category alone makes the point count, so a sweep that only shades still has solutions. A
    // NaN curve value also counts here; only curves_flat skips NaN.
    bool has_data() const {
        if (category) return true;
        return std::any_of(values.begin(), values.end(),
                           [](const auto& v) { return v.has_value(); });
    }
};

// What the points of a sweep show, judged before anything is drawn.
struct SweepFindings {
    std::size_t solutions = 0;            // the points with data
    bool flat = false;                    // no curve changes over them
    std::vector<std::string> categories;  // the shading output's values, in the order met
    double xg_min = 0.0;                  // the span of the points with data
    double xg_max = 0.0;
    double x_lo = 0.0;  // that span, widened to take in the user's value: the drawn range
    double x_hi = 0.0;
    std::optional<double> marked;  // the first curve at the user's value, when curves are drawn

    // A single category gives no contrast. Five or more give neither bands nor a caption list.
    bool shading() const { return categories.size() >= 2 && categories.size() <= 4; }
};

// Holds references to the budget, context and input, so all three must outlive the Sweep.
class Sweep {
  public:
    Sweep(SweepBudget& budget, const FigureContext& context, const SweepInput& input)
        : budget_(budget), context_(context), input_(input) {}

    // Visits candidates in the order bisection_order gives, then sorts points_ by x; refine
    // depends on that sorted order.
    void coarse_to_fine(const std::vector<double>& candidates);
    // The refinement pass, when most points failed and runs are left.
    void refine();
    // Steps one unit at a time either side of the user's value until enough points have data or a
    // limit is reached.
    void outward(std::size_t n);
    // The figure from the points found; see judge.
    std::optional<FigureBody> judge_and_draw();

  private:
    // Refused means no run was spent and nothing was recorded. Done means a run happened and left
    // either a point or a slow_ entry.
    enum class Run { Refused, Done };
    Run evaluate(double x);
    void add_user_point();
    bool holds_x(double x) const;
    void sort_points();

    // The steps of judge_and_draw, in order.
    std::optional<SweepFindings> judge() const;
    std::vector<SweepPoint> take_points_within(double lo, double hi);
    LineChartArgs chart_of(const SweepFindings& found, const std::vector<SweepPoint>& kept) const;
    std::vector<LineSeries> curve_series(const std::vector<SweepPoint>& kept) const;
    std::string y_axis_title(std::size_t series_drawn) const;
    std::string subject_of(const SweepFindings& found) const;
    std::string title(const std::string& subject) const;
    std::string caption(const std::string& subject, const SweepFindings& found,
                        const std::vector<SweepPoint>& kept) const;
    std::string left_out_sentences(const SweepFindings& found,
                                   const std::vector<SweepPoint>& kept) const;
    std::string first_curve_name() const;

    SweepBudget& budget_;
    const FigureContext& context_;
    const SweepInput& input_;
    // Sorted by x after every pass, but unsorted while a pass is running.
    std::vector<SweepPoint> points_;
    // x values whose solve stopped at the work limit. They are not points, yet holds_x treats them
    // as visited so they are not retried.
    std::vector<double> slow_;
    // Makes add_user_point idempotent, since every pass may call it.
    bool has_user_point_ = false;
};

// A unit of "1" counts as dimensionless and gives no suffix; "m" gives " m".
std::string unit_suffix(const std::string& unit) {
    return unit.empty() || unit == "1" ? std::string() : " " + unit;
}

// Relative tolerance of 1e-12, so a value of 250 accepts candidates within 2.5e-10 of it. The
// 1e-300 floor keeps the tolerance above zero when the value is 0.
double user_tolerance(double value) {
    return std::max(std::fabs(value), 1e-300) * 1e-12;
}

// True when no curve changes over the points: no value besides NaN, or a spread within 1e-12 of
// the largest magnitude.
bool curves_flat(const std::vector<const SweepPoint*>& points) {
    bool any_value = false;
    double lo = 0.0;
    double hi = 0.0;
    for (const SweepPoint* p : points) {
        for (const std::optional<double>& v : p->values) {
            if (!v || std::isnan(*v)) continue;
            lo = any_value ? std::min(lo, *v) : *v;
            hi = any_value ? std::max(hi, *v) : *v;
            any_value = true;
        }
    }
    // Example: values 100 and 100 + 1e-11 have a spread of 1e-11, below 100 × 1e-12 = 1e-10, so
    // the curves count as flat.
    return !any_value || std::max(std::fabs(lo), std::fabs(hi)) * 1e-12 >= hi - lo;
}

// The shading output's values at the points, each once, in the order met.
std::vector<std::string> categories_met(const std::vector<const SweepPoint*>& points) {
    std::vector<std::string> categories;
    for (const SweepPoint* p : points) {
        // A linear search keeps first-seen order, and that order is reused for the caption's list.
        if (p->category &&
            std::find(categories.begin(), categories.end(), *p->category) == categories.end()) {
            categories.push_back(*p->category);
        }
    }
    return categories;
}

Sweep::Run Sweep::evaluate(double x) {
    // Checking before the solve means a refused x leaves no point, so a later pass may still try
    // it.
    if (!run_allowed(budget_)) return Run::Refused;
    const std::uint64_t runs_before = budget_.runs;
    std::optional<Answer> answer =
        solve_with_budget(budget_, inputs_with_value(context_.inputs, input_, x));
    // A run refused inside (the clock moved on since the gate) leaves no trace either.
    if (budget_.runs == runs_before) return Run::Refused;
    SweepPoint p;
    p.x = x;
    if (!answer) {
        // An x stopped at the work limit goes to slow_, so the caption reports it as too slow
        // instead of counting it as a point with no answer.
        if (budget_.hit_work_limit) {
            slow_.push_back(x);
            return Run::Done;
        }
        // The empty point still occupies its x. It counts toward refine's failure ratio and the
        // caption's count of points left out.
        p.values.assign(input_.curves.size(), std::nullopt);
        points_.push_back(std::move(p));
        return Run::Done;
    }
    const ComputedValues values = answer_values(*budget_.model, budget_.key, *answer);
    // Curve values are pushed in input_.curves order, which keeps the index alignment that
    // curve_series relies on.
    for (const CurveRef& c : input_.curves) p.values.push_back(curve_value(values, c));
    p.category = output_category(values, input_.shade_output);
    points_.push_back(std::move(p));
    return Run::Done;
}

// Uses context_.values, the answer already computed, so it needs no budget check and spends no
// run.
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
        // Exact comparison. A candidate that is merely near the user's value is caught earlier by
        // the tolerance test in coarse_to_fine.
        if (p.x == x) return true;
    }
    return std::find(slow_.begin(), slow_.end(), x) != slow_.end();
}

void Sweep::sort_points() {
    // The stable sort keeps insertion order among equal x.
    stable_sort_by(points_, [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
}

void Sweep::coarse_to_fine(const std::vector<double>& candidates) {
    const double tolerance = user_tolerance(input_.value);
    for (std::size_t index : bisection_order(candidates.size())) {
        const double x = candidates[index];
        if (holds_x(x)) continue;
        // A candidate this close to the user's value becomes the user's point instead of a run, so
        // that value is never solved again.
        if (std::fabs(x - input_.value) <= tolerance) {
            add_user_point();
            continue;
        }
        evaluate(x);  // a refused point is skipped; the user's point still comes at its turn
    }
    sort_points();
}

// Whole, stepped and listed inputs are excluded; only continuous ranges are refined.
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
    // Refines only when fewer than half the points have data and at least 8 runs remain.
    if (good == 0 || 2 * good >= points_.size() || runs_left(budget_) < 8) return;
    // Brackets the band of good points with their failed neighbours, or with the good end itself
    // at an edge. Example: 9 points, good at indices 4 and 5 give 2 × 2 = 4 < 9, so a =
    // points[3].x and b = points[6].x.
    const double a = points_[first_good > 0 ? first_good - 1 : 0].x;
    const double b = points_[last_good + 1 < points_.size() ? last_good + 1 : last_good].x;
    const std::uint64_t r = runs_left(budget_);
    // m is r / 2 clamped to [8, 25]. With 10 runs left, m = 8 and 7 interior values are made. With
    // 100 left, m = 25 and 24 are made.
    const std::uint64_t m = std::min<std::uint64_t>(std::max<std::uint64_t>(8, r / 2), 25);
    std::vector<double> candidates;
    // Starting at 1 and stopping before m leaves out a and b, which are already held.
    for (std::uint64_t i = 1; i < m; ++i) {
        candidates.push_back(a + static_cast<double>(i) * (b - a) / static_cast<double>(m));
    }
    coarse_to_fine(candidates);
}

void Sweep::outward(std::size_t n) {
    add_user_point();
    // Example: n = 10 gives 4 × 24 = 96 attempts.
    const std::size_t attempt_cap = 4 * std::max<std::size_t>(n, 24);
    std::size_t attempts = 0;
    auto with_data = [this] {
        return static_cast<std::size_t>(std::count_if(
            points_.begin(), points_.end(), [](const SweepPoint& p) { return p.has_data(); }));
    };
    // The bound of 400 steps ends the loop even if no limit is met; each step tries value − k,
    // then value + k.
    for (int k = 1; k <= 400; ++k) {
        for (const double x : {input_.value - k, input_.value + k}) {
            // The count includes the user's point and is recomputed on every attempt. Sixteen
            // points with data end the pass.
            if (attempts >= attempt_cap || with_data() >= 16 || !run_allowed(budget_)) {
                sort_points();
                return;
            }
            // A value outside min or max is skipped without counting as an attempt.
            if ((input_.min && x < *input_.min) || (input_.max && x > *input_.max)) continue;
            // Once a run is refused, later ones would be refused too, so the pass ends with the
            // points sorted.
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
    // judge reads all of points_, including points that take_points_within will later drop.
    const std::optional<SweepFindings> found = judge();
    if (!found) return std::nullopt;
    const std::vector<SweepPoint> kept = take_points_within(found->x_lo, found->x_hi);
    const std::string subject = strip_paren_suffix(subject_of(*found));
    return FigureBody{title(subject), line_chart(chart_of(*found, kept)),
                      caption(subject, *found, kept)};
}

std::optional<SweepFindings> Sweep::judge() const {
    // Pointers into points_ stay valid because judge is const and nothing changes the vector
    // meanwhile.
    std::vector<const SweepPoint*> good;
    for (const SweepPoint& p : points_) {
        if (p.has_data()) good.push_back(&p);
    }
    // Listed (points) inputs still need 3 points with data; only whole and stepped inputs accept
    // 2.
    const std::size_t min_good = input_.integer || input_.step ? 2 : 3;
    if (good.size() < min_good) return std::nullopt;

    SweepFindings found;
    found.solutions = good.size();
    found.flat = curves_flat(good);
    found.categories = categories_met(good);
    // Flat curves with shading still make a figure: bands alone, with no series.
    if (found.flat && !found.shading()) return std::nullopt;

    // good is not empty here, because min_good is at least 2.
    found.xg_min = good.front()->x;
    found.xg_max = good.front()->x;
    for (const SweepPoint* p : good) {
        found.xg_min = std::min(found.xg_min, p->x);
        found.xg_max = std::max(found.xg_max, p->x);
    }
    // Example: points with data spanning [2, 8] and a user value of 10 give a drawn range of [2,
    // 10].
    found.x_lo = std::min(found.xg_min, input_.value);
    found.x_hi = std::max(found.xg_max, input_.value);
    if (!found.flat && !input_.curves.empty()) {
        // The mark comes from the user's answer, not from any swept point.
        found.marked = curve_value(context_.values, input_.curves.front());
    }
    return found;
}

// Moves the points out and clears points_, so a second call to judge_and_draw would find nothing.
// Bounds are inclusive, and failed points outside the span of good ones are dropped.
std::vector<SweepPoint> Sweep::take_points_within(double lo, double hi) {
    std::vector<SweepPoint> kept;
    for (SweepPoint& p : points_) {
        if (p.x >= lo && p.x <= hi) kept.push_back(std::move(p));
    }
    points_.clear();
    return kept;
}

std::string Sweep::first_curve_name() const {
    return input_.curves.empty() ? std::string() : curve_name(input_.curves.front());
}

LineChartArgs Sweep::chart_of(const SweepFindings& found,
                              const std::vector<SweepPoint>& kept) const {
    LineChartArgs chart;
    // Flat curves give no series; the chart then shows bands only.
    if (!found.flat) chart.series = curve_series(kept);
    if (found.shading()) {
        // Every kept point becomes a band, including a point without a category, whose category
        // stays empty.
        for (const SweepPoint& p : kept) chart.bands.push_back({p.x, p.category});
    }
    if (found.marked) {
        chart.marker = PlotPoint{input_.value, *found.marked};
        // Example: "Cost = 12.5 at rate = 3".
        chart.marker_label = first_curve_name() + " = " + format_number(*found.marked, 4) + " at " +
                             sweep_input_name(input_) + " = " + format_number(input_.value, 4);
    }
    // No y title is set when no series is drawn.
    if (!chart.series.empty()) chart.y_title = y_axis_title(chart.series.size());
    chart.x_lo = found.x_lo;
    chart.x_hi = found.x_hi;
    chart.x_title = input_axis_title(input_);
    chart.note = context_.answer_line;
    // Stepped inputs are drawn with discrete x, just like whole ones.
    chart.discrete_x = input_.integer || input_.step.has_value();
    chart.log_x = input_.scale;
    return chart;
}

// One series a curve, kept when it has a value at two points or more.
std::vector<LineSeries> Sweep::curve_series(const std::vector<SweepPoint>& kept) const {
    std::vector<LineSeries> out;
    for (std::size_t c = 0; c < input_.curves.size(); ++c) {
        LineSeries series{curve_name(input_.curves[c]), {}};
        std::size_t present = 0;
        for (const SweepPoint& p : kept) {
            const std::optional<double>& v = p.values[c];
            // Missing values stay as empty slots so that gaps line up with x. A NaN value still
            // counts as present.
            series.points.push_back(v ? MaybePoint(PlotPoint{p.x, *v}) : std::nullopt);
            present += v ? 1 : 0;
        }
        if (present > 1) out.push_back(std::move(series));
    }
    return out;
}

// One curve drawn: its label, or its name and unit when the label is long; several: "Value",
// with the first curve's unit when it is a whole output.
std::string Sweep::y_axis_title(std::size_t series_drawn) const {
    // Called only when some series is drawn, which requires at least one curve, so front() exists.
    const CurveRef& first = input_.curves.front();
    const ComputedValue* first_value = find_value(context_.values, first.name);
    const std::string first_unit = first_value ? first_value->unit : std::string();
    const bool has_unit = !first_unit.empty() && first_unit != "1";
    if (input_.curves.size() == 1 || series_drawn == 1) {
        const std::string label = curve_label(context_.values, first);
        // Example: a 40-character label falls back to the curve's name plus its unit in
        // parentheses.
        if (count_chars(label) < 35) return label;
        return first_curve_name() + (has_unit ? " (" + first_unit + ")" : std::string());
    }
    // An entry curve gets plain "Value" even when it has a unit.
    return !first.is_entry() && has_unit ? "Value (" + first_unit + ")" : "Value";
}

// What the figure is about: the first curve, or the shading output of a flat sweep.
std::string Sweep::subject_of(const SweepFindings& found) const {
    if (!found.flat && !input_.curves.empty())
        return curve_label(context_.values, input_.curves.front());
    if (input_.shade_output) return output_label(context_.values, *input_.shade_output);
    return std::string();
}

std::string Sweep::title(const std::string& subject) const {
    // Example: subject "Cost" and label "Rate" give "Cost as rate varies".
    return capitalize_first(truncate_chars(subject, 60)) + " as " +
           decapitalize(truncate_chars(input_.label, 50)) + " varies";
}

std::string Sweep::caption(const std::string& subject, const SweepFindings& found,
                           const std::vector<SweepPoint>& kept) const {
    const std::string input_name = sweep_input_name(input_);
    const std::string units = unit_suffix(input_.unit);
    // The range reported is the span of points with data, not the drawn range widened to the
    // user's value. The solution count includes the user's own point.
    std::string caption = capitalize_first(subject) + " as " + input_name + " runs from " +
                          format_number(found.xg_min, 4) + " to " + format_number(found.xg_max, 4) +
                          units + ", every other input as you entered it (" +
                          std::to_string(found.solutions) + " solutions).";
    caption += left_out_sentences(found, kept);
    if (found.marked) {
        caption += " Marked: your " + input_name + " = " + format_number(input_.value, 4) + units +
                   " gives " + first_curve_name() + " = " + format_number(*found.marked, 4) + ".";
    }
    if (found.shading()) {
        std::string listed;
        // Categories are listed in the order first met, joined with ", ".
        for (const std::string& c : found.categories) listed += (listed.empty() ? "" : ", ") + c;
        caption += " Shaded by " +
                   decapitalize(output_label(context_.values, *input_.shade_output)) + ": " +
                   listed + ".";
    }
    return caption;
}

// The drawn range's points without an answer, and its values that were too slow to compute.
std::string Sweep::left_out_sentences(const SweepFindings& found,
                                      const std::vector<SweepPoint>& kept) const {
    std::string out;
    // Counts failed points only inside the drawn range, because kept already excludes the rest.
    const std::size_t failed =
        std::count_if(kept.begin(), kept.end(), [](const SweepPoint& p) { return !p.has_data(); });
    if (failed > 0) {
        out += " Values in this range where the inputs admit no answer (" + std::to_string(failed) +
               " of " + std::to_string(kept.size()) + ") are left out.";
    }
    const std::size_t slow = std::count_if(
        slow_.begin(), slow_.end(), [&](double x) { return x >= found.x_lo && x <= found.x_hi; });
    if (slow > 0) {
        out += " " + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
               " that would take too long to compute here " + (slow == 1 ? "is" : "are") +
               " left out.";
    }
    return out;
}

}  // namespace

std::optional<FigureBody> sweep_figure(SweepBudget& budget, const FigureContext& context,
                                       const SweepInput& input, std::size_t n) {
    // With no curves and no shading output there is nothing to draw, so no run is spent.
    if (input.curves.empty() && !input.shade_output) return std::nullopt;
    Sweep sweep(budget, context, input);
    if (input.wide) {
        sweep.outward(n);
    } else {
        // At least 3 candidates are requested, even when n is smaller. refine runs afterwards on
        // the sorted result.
        sweep.coarse_to_fine(sweep_values(input, std::max<std::size_t>(n, 3)));
        sweep.refine();
    }
    return sweep.judge_and_draw();
}

}  // namespace ov::figures
