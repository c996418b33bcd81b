/*
 * Builds the figures of one request. build_figures creates the shared SweepBudget and obtains the
 * answer, either from a remembered SOLVED base or by solving inside that budget. It derives one
 * FigureContext with make_figure_context, prepares the sweep inputs and hands them to a Driver.
 * The Driver calls each figure kind in a fixed order, and every kind shares the same budget and
 * context by reference, so runs spent by an early kind are gone for later ones. The free helpers
 * here only derive the context's fields: primary output, curves, category, answer line and inputs
 * sentence.
 */
#include "figures/driver/build_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/base/label_text.h"
#include "figures/base/saturate.h"
#include "figures/driver/sweep_inputs.h"
#include "figures/figure_context.h"
#include "figures/kinds/answer_structure_figures.h"
#include "figures/kinds/driver_figures.h"
#include "figures/kinds/grid_sweep.h"
#include "figures/kinds/sweep_figure.h"
#include "figures/kinds/text_input_figures.h"
#include "figures/kinds/value_figures.h"
#include "figures/resolve_inputs.h"
#include "pack/model.h"

namespace ov::figures {
namespace {

// The middle stage pushes at most this many figures, however many of its candidates are drawn.
constexpr std::size_t kMaxMiddleFigures = 2;

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string primary_output(const Model& model, std::string_view key, const Answer& answer) {
    // A procedure's declared primary output, else the answer's target, else an empty name.
    if (const Capability* capability = find_procedure(model, key)) return capability->primary;
    return answer.target.value_or("");
}

std::vector<CurveRef> pick_curves(const ComputedValues& values, const std::string& primary) {
    std::vector<const ComputedValue*> numeric;
    for (const ComputedValue& v : values) {
        if (finite_number(v.value)) numeric.push_back(&v);
    }
    // Scalar path: the main curve is the primary output when it is a finite number, else the first
    // finite number in answer order.
    if (!numeric.empty()) {
        const ComputedValue* main = numeric.front();
        for (const ComputedValue* v : numeric) {
            if (v->name == primary) {
                main = v;
                break;
            }
        }
        std::vector<CurveRef> curves{CurveRef::whole(main->name)};
        // A unitless or dimensionless main value takes no companions.
        if (main->unit.empty() || main->unit == "1") return curves;
        const double m = std::fabs(*finite_number(main->value));
        for (const ComputedValue* v : numeric) {
            // Stops once the main curve and two companions are held, so there are at most three
            // curves.
            if (curves.size() > 2) break;
            if (v->name == main->name || v->unit != main->unit) continue;
            const double o = std::fabs(*finite_number(v->value));
            // Companions share the main unit and are non-zero on both sides.
            if (!(m > 0.0) || !(o > 0.0)) continue;
            const double up = m / o;
            const double down = o / m;
            // The larger quotient is tested, so the factor of 30 holds either way: main 12 with
            // 0.5 gives 24 and is kept, while 0.3 gives 40 and is dropped.
            const double ratio = std::isnan(up) ? down : std::isnan(down) ? up : std::max(up, down);
            if (ratio <= 30.0) curves.push_back(CurveRef::whole(v->name));
        }
        return curves;
    }
    // List path, reached only when no value is a finite scalar: the primary output is tried first,
    // then the rest in answer order.
    std::vector<const ComputedValue*> ordered;
    for (const ComputedValue& v : values) {
        if (v.name == primary) ordered.push_back(&v);
    }
    for (const ComputedValue& v : values) {
        if (v.name != primary) ordered.push_back(&v);
    }
    for (const ComputedValue* v : ordered) {
        if (!v->value.is_array() || v->value.size() < 1 || v->value.size() > 400) continue;
        const std::optional<std::vector<double>> numbers = finite_numbers(v->value.as_array());
        // The first list of one to six finite numbers wins and gives entry curves for its first
        // four items. A list of seven is passed over, and when no list qualifies the result is no
        // curves.
        if (!numbers || numbers->empty() || numbers->size() > 6) continue;
        std::vector<CurveRef> curves;
        for (std::size_t i = 0; i < std::min<std::size_t>(numbers->size(), 4); ++i) {
            curves.push_back(CurveRef::entry(v->name, i));
        }
        return curves;
    }
    return {};
}

std::optional<std::string> category_output(const ComputedValues& values) {
    for (const ComputedValue& v : values) {
        // The first value with a short text whose name neither ends in "_exact" nor contains
        // "form".
        if (short_value_text(v.value) && !ends_with(v.name, "_exact") &&
            v.name.find("form") == std::string::npos) {
            return v.name;
        }
    }
    return std::nullopt;
}

std::string joined_line(const std::string& first, const std::string& second) {
    return first + ";  " + second;
}

std::string answer_line(const ComputedValues& values, const std::string& primary,
                        const std::vector<CurveRef>& curves) {
    // The main value is the primary output when it has a printable text, else the first whole
    // curve, else the first value; its text may still be empty.
    const ComputedValue* main = nullptr;
    for (const ComputedValue& v : values) {
        if (v.name == primary && value_text(v)) {
            main = &v;
            break;
        }
    }
    if (!main && !curves.empty() && !curves.front().is_entry())
        main = find_value(values, curves.front().name);
    if (!main && !values.empty()) main = &values.front();
    if (!main) return {};
    std::string line = value_text(*main).value_or("");
    // A numeric main value takes only the first other printable value, and only when the line is
    // at most 34 characters and both together at most 55, not counting the separator.
    if (finite_number(main->value)) {
        for (const ComputedValue& other : values) {
            if (other.name == main->name) continue;
            const std::optional<std::string> text = value_text(other);
            if (!text) continue;
            const std::size_t a = count_chars(line);
            if (a <= 34 && a + count_chars(*text) <= 55) line = joined_line(line, *text);
            break;
        }
    } else {
        // Otherwise the first other finite number is joined after the line when both total at most
        // 60 characters, else placed before it; only one companion is ever considered.
        for (const ComputedValue& other : values) {
            if (other.name == main->name || !finite_number(other.value)) continue;
            if (const std::optional<std::string> text = value_text(other)) {
                line = count_chars(line) + count_chars(*text) <= 60 ? joined_line(line, *text)
                                                                    : joined_line(*text, line);
            }
            break;
        }
    }
    return truncate_chars(line, 64);
}

std::string inputs_sentence(const RequestInputs& inputs) {
    if (inputs.empty()) return {};
    std::string items;
    // At most eight inputs are listed, each cut to 28 characters; an input with no text form
    // prints "(list)".
    for (std::size_t i = 0; i < inputs.size() && i < 8; ++i) {
        const std::optional<std::string> text = input_text_form(inputs[i].second);
        if (i) items += ", ";
        items +=
            inputs[i].first + " = " + (text ? truncate_chars(*text, 28) : std::string("(list)"));
    }
    return " Your inputs: " + items + ".";
}

std::string slug_of(std::string_view key) {
    std::string slug(key);
    std::replace(slug.begin(), slug.end(), '_', '-');
    return slug;
}

// Returns max(min(runs, 9), share × runs), then applies the cap. With share 0.4 and cap 41, 50
// runs give 20 points, 200 runs give 41 and 5 runs give 5. saturating_cast keeps the product
// within the integer range.
std::size_t points_for(std::uint64_t runs, double share, std::uint64_t cap) {
    const std::uint64_t by_share =
        saturating_cast<std::uint64_t>(share * static_cast<double>(runs));
    return static_cast<std::size_t>(
        std::min(std::max(std::min<std::uint64_t>(runs, 9), by_share), cap));
}

// Holds the budget and context by reference, so both must outlive it. Figures accumulate in push
// order, and take moves them out once.
class Driver {
  public:
    Driver(SweepBudget& budget, FigureContext& context, std::string sentence, std::string slug)
        : budget_(budget),
          context_(context),
          sentence_(std::move(sentence)),
          slug_(std::move(slug)) {}

    void push(std::optional<FigureBody> body) {
        push_figure(sentence_, slug_, figures_, std::move(body));
    }
    std::size_t held() const { return figures_.size(); }
    std::vector<Figure> take() { return std::move(figures_); }

    void run(const std::vector<SweepInput>& sweeps) {
        bool first_done = false;
        // 1: the best sweep input.
        if (run_allowed(budget_) && !sweeps.empty()) {
            // This uses 40 percent of the remaining runs, at least min(runs, 9) and at most 41
            // points.
            const std::size_t n = points_for(runs_left(budget_), 0.4, 41);
            std::optional<FigureBody> body = sweep_figure(budget_, context_, sweeps.front(), n);
            // Whether sweep 0 was drawn decides which sweep stage 7 starts from.
            first_done = body.has_value();
            push(std::move(body));
        }
        // 2: every choice of a choice input.
        push(choice_bars_figure(budget_, context_));
        // 3 and 4: a truth table of logic inputs, then every genotype figure.
        push(truth_table_figure(budget_, context_));
        for (FigureBody& body : genotype_figure(budget_, context_)) push(std::move(body));
        // 5: the middle stage: every candidate is computed before any is pushed, so the complex
        // roots spend their runs even when two earlier candidates are drawn instead.
        const std::array<std::optional<FigureBody>, 7> middle = {
            graph_figure(context_),
            plane_points_figure(context_),
            complex_roots_figure(budget_, context_, sweeps.empty() ? nullptr : &sweeps.front()),
            series_figure(context_),
            matrix_heat_figure(context_),
            values_figure(context_, 2),
            letter_shift_figure(context_)};
        std::size_t pushed = 0;
        // Order in middle is priority: the first two candidates present are pushed and the rest
        // are dropped.
        for (const std::optional<FigureBody>& body : middle) {
            if (!body || pushed == kMaxMiddleFigures) continue;
            push(body);
            ++pushed;
        }
        // 6: the two-input grid.
        if (sweeps.size() >= 2 && sweeps[0].shade_output && sweeps[0].is_plain() &&
            sweeps[1].is_plain()) {
            push(grid_sweep_figure(budget_, context_, sweeps[0], sweeps[1]));
        }
        // 7: a further sweep, with one retry.
        const std::size_t next = first_done ? 1 : 0;
        if (sweeps.size() > next && held() < 3) further_sweep(sweeps, next);
        // 8 and 9: when the answer still has fewer than two figures. Each fallback is one guarded
        // call: repeating "while fewer than two are held" would push the same bars again, or never
        // end when they cannot be drawn.
        if (held() >= 2) return;
        push(prefix_figures(budget_, context_));
        if (held() < 2) push(answer_bars_figure(context_, 2));
        if (held() == 0) push(values_figure(context_, 1));
        if (held() == 0) push(answer_bars_figure(context_, 1));
    }

  private:
    void further_sweep(const std::vector<SweepInput>& sweeps, std::size_t next) {
        // At most two tries, sweeps next and next + 1; the second is skipped once more than two
        // figures are held.
        for (std::size_t i = next; i < sweeps.size() && i <= next + 1; ++i) {
            if (i > next && held() > 2) return;
            const std::uint64_t runs = runs_left(budget_);
            // This uses 60 percent of the remaining runs, at least min(runs, 9), capped at 29.
            // With 30 runs that gives 18 points; 4 runs give n = 4, which ends the stage below.
            const std::size_t n = std::max<std::size_t>(
                std::min<std::uint64_t>(runs, 9),
                saturating_cast<std::size_t>(0.6 * static_cast<double>(runs)));
            if (n < 5) return;
            std::optional<FigureBody> body =
                sweep_figure(budget_, context_, sweeps[i], std::min<std::size_t>(n, 29));
            const bool drawn = body.has_value();
            push(std::move(body));
            // The stage stops after the first sweep that is drawn.
            if (drawn) return;
        }
    }

    SweepBudget& budget_;
    FigureContext& context_;
    std::string sentence_;
    std::string slug_;
    std::vector<Figure> figures_;
};

}  // namespace

// Order matters: the values are derived first and every later field reads them, and curves precede
// the answer line, which falls back to the first whole curve.
FigureContext make_figure_context(const Model& model, std::string_view key,
                                  const RequestInputs& inputs, const Answer& answer) {
    FigureContext context;
    context.values = answer_values(model, key, answer);
    context.primary_output = primary_output(model, key, answer);
    context.curves = pick_curves(context.values, context.primary_output);
    context.category_output = category_output(context.values);
    context.answer_line = answer_line(context.values, context.primary_output, context.curves);
    context.input_descs = input_descriptions(model, key);
    context.inputs = inputs;
    return context;
}

std::vector<Figure> build_figures(const Model& model, const FigureRequest& request,
                                  std::optional<BaseAnswer> base, MonotonicClock clock) {
    // The budget is made before any solve, so a fresh solve or an adopted base answer's work
    // counts against it.
    SweepBudget budget =
        make_sweep_budget(model, request.key, request.target, request.budget, request.ms, clock);
    std::optional<Answer> answer;
    // Only a SOLVED base answer is reused; anything else solves the request's inputs anew inside
    // the budget.
    if (base && base->answer.outcome == kSolved) {
        adopt_base_answer(budget, base->work_used);
        answer = std::move(base->answer);
    } else {
        answer = solve_with_budget(budget, request.inputs);
    }
    // Neither base nor answer is read after its contents are taken, so both are released before
    // drawing starts.
    base.reset();
    if (!answer) return {};

    FigureContext context = make_figure_context(model, request.key, request.inputs, *answer);
    answer.reset();
    // A solved answer with no values still gives no figures.
    if (context.values.empty()) return {};

    Driver driver(budget, context, inputs_sentence(request.inputs), slug_of(request.key));
    const std::vector<SweepInput> sweeps = prepare_sweep_inputs(budget, context);
    driver.run(sweeps);
    return driver.take();
}

}  // namespace ov::figures
