/*
 * Turns the inputs of one figure context into sweep candidates and ranks them by how much they
 * move the outputs. add_candidates sorts each input into a primary list (number and integer
 * inputs), a secondary list (digits inside a text, vector entries) or a matrix list, and
 * sweep_candidates merges these lists under fixed caps. prepare_sweep_inputs trims that list to
 * the budget. With few runs it keeps the first candidate with fixed points; otherwise Prober
 * solves each candidate at the values of its probe sets until one set moves a watched output or
 * category. apply_winner stores the winning set's sweep kind and plotted curves on the candidate,
 * and the effect total orders the returned list.
 */
#include "figures/driver/sweep_inputs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "coerce/coerce_input.h"
#include "figures/base/label_text.h"
#include "figures/base/saturate.h"
#include "figures/base/stable_order.h"
#include "figures/bool_readers.h"
#include "figures/resolve_inputs.h"
#include "figures/sweep_support.h"
#include "num/int_to_text.h"

namespace ov::figures {
namespace {

// At most 10 candidates in all, and at most 8 of them taken from the secondary list.
constexpr std::size_t kMaxSweepInputs = 10;
constexpr std::size_t kMaxSecondary = 8;
constexpr std::size_t kMaxVectorEntries = 6;
constexpr std::size_t kMaxMatrixEntries = 4;
// At most two digit runs are taken from one text input.
constexpr std::size_t kMaxNumbersInText = 2;
// Points tried across one candidate's sets, checked only before a non-wide set starts; a wide set
// ignores it and has its own cap of 8 solves.
constexpr std::size_t kMaxProbePoints = 14;
constexpr std::size_t kMaxWideSolves = 8;
// At most 12 whole outputs are watched when the main curve is not an entry.
constexpr std::size_t kMaxWatched = 12;
constexpr std::size_t kMaxCategories = 4;
// A relative move or a set total above this counts as moved.
constexpr double kMoved = 1e-9;

// The three lists sweep_candidates merges: primary first, secondary only to fill the remaining
// room, matrix only when the other two gave nothing.
struct Candidates {
    std::vector<SweepInput> primary;
    std::vector<SweepInput> secondary;
    std::vector<SweepInput> matrix;
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

void numbers_in_text(Candidates& out, const std::string& name, const std::string& text) {
    // Texts longer than 400 characters, and texts that read as assignments or as a boolean
    // formula, give no candidates.
    if (text.size() > 400 || read_assignments(text) || read_bool_formula(text)) return;
    std::size_t accepted = 0;
    for (std::size_t pos = 0; pos < text.size() && accepted < kMaxNumbersInText;) {
        if (!is_digit(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t begin = pos;
        while (pos < text.size() && is_digit(text[pos])) ++pos;
        const std::size_t end = pos;
        const bool after_point = begin > 0 && text[begin - 1] == '.';
        const bool before_fraction =
            end + 1 < text.size() && text[end] == '.' && is_digit(text[end + 1]);
        // A run is skipped if it has more than 6 digits, follows a point, or is followed by a
        // point and a digit. In "pipe 12.5 m, 3 bends" the runs 12 and 5 are skipped and 3 is
        // kept; skipped runs do not count toward the two allowed.
        if (end - begin > 6 || after_point || before_fraction) continue;
        SweepInput in;
        in.name = name;
        in.integer = true;
        // Here the run holds 1 to 6 digits, so its value is at most 999999.
        in.value =
            static_cast<double>(*text_to_int64(std::string_view(text).substr(begin, end - begin)));
        in.text = text;
        in.digits_begin = begin;
        in.digits_end = end;
        in.label = "the number " + text.substr(begin, end - begin) + " in " + name + " (" +
                   truncate_chars(text, 24) + ")";
        out.secondary.push_back(std::move(in));
        ++accepted;
    }
}

// The base candidate for a whole number or integer input, carrying the descriptor's label and
// bounds; the callers add the integer flag or the unit.
SweepInput whole_input(const std::string& name, const InputDesc& desc, double value) {
    SweepInput in;
    in.name = name;
    in.label = desc.label();
    in.value = value;
    in.min = desc.min;
    in.max = desc.max;
    return in;
}

void add_candidates(Candidates& out, const std::string& name, const InputValue& value,
                    const InputDesc& desc) {
    // Dispatches on the descriptor type; an input of any other type, or one whose value yields no
    // text or number, adds nothing.
    const std::optional<std::string> text = input_text_form(value);
    if (desc.type == "text") {
        if (text) numbers_in_text(out, name, *text);
        return;
    }
    if (desc.type == "integer") {
        if (!text) return;
        const std::optional<NumberAndUnit> n = number_and_unit(*text);
        // An integer input qualifies only as a whole number with no unit and a magnitude of at
        // most 1e15, so "12.5" or a number followed by a unit is refused.
        if (!n || !n->unit.empty() || std::fabs(n->number) > 1e15 ||
            std::trunc(n->number) != n->number)
            return;
        SweepInput in = whole_input(name, desc, n->number);
        in.integer = true;
        out.primary.push_back(std::move(in));
        return;
    }
    if (desc.type == "number") {
        if (!text) return;
        const std::optional<NumberAndUnit> n = number_and_unit(*text);
        if (!n) return;
        SweepInput in = whole_input(name, desc, n->number);
        // typed_unit keeps the unit the user wrote, and unit falls back to the descriptor's unit
        // when none was written.
        in.typed_unit = n->unit;
        in.unit = n->unit.empty() ? desc.unit : n->unit;
        out.primary.push_back(std::move(in));
        return;
    }
    // Vector and matrix inputs are coerced through their spec; a failed coercion, or a tag that
    // does not match the type, adds nothing.
    if ((desc.type != "vector" && desc.type != "matrix") || !desc.spec) return;
    const Checked<TypedInput> coerced = coerce_input(*desc.spec, value);
    if (!coerced.ok()) return;
    SweepInput entry;
    entry.kind = SweepInput::Kind::Entry;
    entry.name = name;
    entry.unit = desc.unit;
    if (desc.type == "vector" && coerced->tag() == TypedInput::Tag::Vector) {
        entry.entries = coerced->as_vector();
        // Only vectors of 1 to 64 entries qualify, and only their first 6 entries become
        // candidates, each a copy carrying the full entry list and its own index.
        if (entry.entries.empty() || entry.entries.size() > 64) return;
        for (std::size_t i = 0; i < std::min(entry.entries.size(), kMaxVectorEntries); ++i) {
            SweepInput in = entry;
            in.index = i;
            in.value = entry.entries[i];
            in.label = desc.label() + ", entry " + std::to_string(i + 1);
            out.secondary.push_back(std::move(in));
        }
    } else if (desc.type == "matrix" && coerced->tag() == TypedInput::Tag::Matrix) {
        const MatrixRows& rows = coerced->as_matrix();
        // A matrix needs a non-empty first row and at most 400 cells by the first row's width; its
        // rows are flattened row by row into entries.
        if (rows.empty() || rows.front().empty() || rows.size() * rows.front().size() > 400) return;
        const std::size_t columns = rows.front().size();
        for (const auto& row : rows)
            entry.entries.insert(entry.entries.end(), row.begin(), row.end());
        entry.matrix_columns = columns;
        // Only the first 4 flattened entries are used; in a 3-column matrix, index 3 is labelled
        // row 2 column 1.
        for (std::size_t i = 0; i < std::min(entry.entries.size(), kMaxMatrixEntries); ++i) {
            SweepInput in = entry;
            in.index = i;
            in.value = entry.entries[i];
            in.label = desc.label() + ", row " + std::to_string(i / columns + 1) + " column " +
                       std::to_string(i % columns + 1);
            out.matrix.push_back(std::move(in));
        }
    }
}

// Distinct node names from every edges input, in first-seen order, looking at no more than 200
// edges of each input.
std::vector<std::string> node_names(const FigureContext& context) {
    std::vector<std::string> names;
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "edges" || !desc->spec) continue;
        const Checked<TypedInput> coerced = coerce_input(*desc->spec, value);
        if (!coerced.ok() || coerced->tag() != TypedInput::Tag::Edges) continue;
        const std::vector<Edge>& edges = coerced->as_edges();
        for (std::size_t i = 0; i < edges.size() && i < 200; ++i) {
            for (const std::string* node : {&edges[i].u, &edges[i].v}) {
                if (std::find(names.begin(), names.end(), *node) == names.end())
                    names.push_back(*node);
            }
        }
    }
    return names;
}

// What probing watches: outputs (numbers) and categories (short texts), with their base values.
struct Watch {
    std::vector<CurveRef> outputs;
    // base_values[i] is the value of outputs[i] in the user's own solve, empty where it has none;
    // add_row skips those outputs.
    std::vector<std::optional<double>> base_values;
    std::vector<std::string> categories;
    std::vector<std::optional<std::string>> base_texts;
};

Watch watch_list(const FigureContext& context) {
    Watch w;
    // When the first curve is an entry, every context curve is watched as given; otherwise up to
    // 12 outputs with a finite number are watched whole.
    if (!context.curves.empty() && context.curves.front().is_entry()) {
        w.outputs = context.curves;
    } else {
        for (const ComputedValue& v : context.values) {
            if (w.outputs.size() == kMaxWatched) break;
            if (finite_number(v.value)) w.outputs.push_back(CurveRef::whole(v.name));
        }
    }
    for (const CurveRef& c : w.outputs) w.base_values.push_back(curve_value(context.values, c));
    // The context's category output comes first, then short-text outputs whose names do not end in
    // "_exact" and are not already listed, up to 4.
    if (context.category_output) w.categories.push_back(*context.category_output);
    for (const ComputedValue& v : context.values) {
        if (w.categories.size() >= kMaxCategories) break;
        if (!short_value_text(v.value)) continue;
        if (v.name.size() >= 6 && v.name.compare(v.name.size() - 6, 6, "_exact") == 0) continue;
        if (std::find(w.categories.begin(), w.categories.end(), v.name) != w.categories.end())
            continue;
        w.categories.push_back(v.name);
    }
    for (const std::string& name : w.categories) {
        w.base_texts.push_back(output_category(context.values, name));
    }
    return w;
}

// Builds the ordered trial sets for one candidate; Prober tries them in this order and stops at
// the first set that moves something.
std::vector<ProbeSet> probe_sets(const SweepInput& c) {
    const double v = c.value;
    std::vector<ProbeSet> sets;
    auto near = [&sets](std::vector<double> points) {
        sets.push_back({false, 0.0, std::move(points), ProbeSet::Kind::Near});
    };
    if (c.integer) {
        // The first integer set spans about 40% of the value and at least 1. For v = 10, h = 4, so
        // the set probes 6 and 14; next come ±1, ±2, ±3, ±4 and ±6.
        const double h = std::max(static_cast<double>(round_to_int64(0.4 * std::fabs(v))), 1.0);
        near({v - h, v + h});
        for (double d : {1.0, 2.0, 3.0, 4.0, 6.0}) near({v - d, v + d});
        // Only plain integers of magnitude 10 or more get the wide set, which alternates below and
        // above the value out to ±40.
        if (std::fabs(v) >= 10.0 && c.is_plain()) {
            ProbeSet wide{false, 0.0, {}, ProbeSet::Kind::WideInteger};
            for (int k = 1; k <= 40; ++k) {
                wide.points.push_back(v - k);
                wide.points.push_back(v + k);
            }
            sets.push_back(std::move(wide));
        }
        return sets;
    }
    // Real values get relative near sets of ±40%, ±10% and ±1%; a zero value gets fixed sets of
    // ±0.5 and ±0.05 instead.
    if (v != 0.0) {
        near({0.6 * v, 1.4 * v});
        near({0.9 * v, 1.1 * v});
        near({0.99 * v, 1.01 * v});
    } else {
        near({-0.5, 0.5});
        near({-0.05, 0.05});
    }
    // Plain whole or half values within ±50, such as 2.5, also get stepped sets of ±0.5 and ±1,
    // whose step is recorded if they win.
    if (std::fabs(v) <= 50.0 && std::trunc(2.0 * v) == 2.0 * v && c.is_plain()) {
        sets.push_back({true, 0.5, {v - 0.5, v + 0.5}, ProbeSet::Kind::Near});
        sets.push_back({true, 1.0, {v - 1.0, v + 1.0}, ProbeSet::Kind::Near});
    }
    // The difference set crosses zero: v = 4 probes -4 and 12, and v = 0 probes -3 and 3.
    const double h = v == 0.0 ? 3.0 : 2.0 * std::fabs(v);
    sets.push_back({false, 0.0, {v - h, v + h}, ProbeSet::Kind::Difference});
    // The scale set is for positive values only, and not for digits in a text or matrix entries: v
    // = 6 probes 0.6, 60, 2 and 18.
    if (v > 0.0 && !c.is_number_in_text() && !c.is_matrix_entry()) {
        sets.push_back({false, 0.0, {v / 10.0, 10.0 * v, v / 3.0, 3.0 * v}, ProbeSet::Kind::Scale});
    }
    return sets;
}

// How far one set moved each watched output and whether each category changed.
struct SetEffect {
    // The largest relative move seen for each watched output over the set's points.
    std::vector<double> outputs;
    std::vector<bool> category_changed;
    // Set by finish: the largest output move, plus 1 if any category changed.
    double total = 0.0;
};

struct ProbeResult {
    // Points into the sets vector passed to probe, so it is usable only while that vector lives;
    // it is null when no set moved anything.
    const ProbeSet* winner = nullptr;
    SetEffect effect;
};

// Solves the capability again at trial values, spending from the shared budget, and measures each
// change against the watch list's base values.
class Prober {
  public:
    Prober(SweepBudget& budget, const FigureContext& context, const Watch& watch)
        : budget_(budget), context_(context), watch_(watch) {}

    // A set is started only while at least 3 runs are left. Integer candidates skip points outside
    // the sweep range and their own value; wide points outside min and max are skipped. The first
    // set whose total exceeds kMoved wins.
    ProbeResult probe(const SweepInput& candidate, const std::vector<ProbeSet>& sets) {
        const auto [lo, hi] = sweep_range(candidate);
        std::size_t tried = 0;
        for (const ProbeSet& set : sets) {
            const bool wide = set.kind == ProbeSet::Kind::WideInteger;
            if (runs_left(budget_) < 3 || (tried >= kMaxProbePoints && !wide)) break;
            SetEffect effect = blank_effect();
            std::size_t solves = 0;
            for (double x : set.points) {
                if (wide) {
                    if ((candidate.min && x < *candidate.min) ||
                        (candidate.max && x > *candidate.max))
                        continue;
                    if (solves >= kMaxWideSolves || runs_left(budget_) < 3) break;
                } else if (candidate.integer && (x < lo || x > hi || x == candidate.value)) {
                    continue;
                }
                // A solve that fails still counts as tried, but it adds nothing to the effect.
                ++tried;
                ++solves;
                std::optional<Answer> answer =
                    solve_with_budget(budget_, inputs_with_value(context_.inputs, candidate, x));
                if (answer) add_row(effect, answer_values(*budget_.model, budget_.key, *answer));
            }
            finish(effect);
            if (effect.total > kMoved) return {&set, std::move(effect)};
        }
        return {};
    }

  private:
    SetEffect blank_effect() const {
        SetEffect e;
        e.outputs.assign(watch_.outputs.size(), 0.0);
        e.category_changed.assign(watch_.categories.size(), false);
        return e;
    }

    void add_row(SetEffect& e, const ComputedValues& values) const {
        for (std::size_t i = 0; i < watch_.outputs.size(); ++i) {
            const std::optional<double> y = curve_value(values, watch_.outputs[i]);
            const std::optional<double>& y0 = watch_.base_values[i];
            if (!y || !y0) continue;
            // The relative move is symmetric in both values: a base of 2 and a new value of 3 give
            // 1/5 = 0.2. The tiny term avoids a division by zero when both values are 0.
            const double moved = std::fabs(*y - *y0) / (std::fabs(*y0) + std::fabs(*y) + 1e-300);
            if (moved > e.outputs[i]) e.outputs[i] = moved;
        }
        for (std::size_t i = 0; i < watch_.categories.size(); ++i) {
            // A category counts as changed when its text differs from the base text, including
            // when it appears or vanishes.
            if (output_category(values, watch_.categories[i]) != watch_.base_texts[i]) {
                e.category_changed[i] = true;
            }
        }
    }

    // An output move is at most 1, so adding 1 for a category change puts that set at or above any
    // set that moved outputs only.
    static void finish(SetEffect& e) {
        e.total = 0.0;
        for (double moved : e.outputs) e.total = std::max(e.total, moved);
        if (std::find(e.category_changed.begin(), e.category_changed.end(), true) !=
            e.category_changed.end()) {
            e.total += 1.0;
        }
    }

    SweepBudget& budget_;
    const FigureContext& context_;
    const Watch& watch_;
};

void apply_winner(SweepInput& c, const ProbeResult& result, const FigureContext& context,
                  const Watch& watch) {
    // Copies the winning set's kind and step onto the candidate, which decide how it will be
    // swept.
    const ProbeSet& set = *result.winner;
    c.difference = set.kind == ProbeSet::Kind::Difference;
    c.scale = set.kind == ProbeSet::Kind::Scale;
    c.wide = set.kind == ProbeSet::Kind::WideInteger;
    if (set.stepped) c.step = set.step;
    const std::vector<double>& moved = result.effect.outputs;
    bool main_moved = false;
    if (!context.curves.empty()) {
        for (std::size_t i = 0; i < watch.outputs.size(); ++i) {
            if (watch.outputs[i] == context.curves.front() && moved[i] > kMoved) main_moved = true;
        }
    }
    // The candidate keeps the context's curves when the first curve is an entry or when the set
    // moved the main curve. Otherwise it plots the output that moved most, with later outputs
    // winning ties, or no curve at all.
    if (main_moved || (!context.curves.empty() && context.curves.front().is_entry())) {
        c.curves = context.curves;
    } else {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            if (moved[i] > kMoved && (!best || moved[i] >= moved[*best])) best = i;
        }
        c.curves.clear();
        if (best) c.curves.push_back(watch.outputs[*best]);
    }
    // Shading goes to the first category the set changed, else to the context's category output.
    c.shade_output = context.category_output;
    for (std::size_t i = 0; i < watch.categories.size(); ++i) {
        if (result.effect.category_changed[i]) {
            c.shade_output = watch.categories[i];
            break;
        }
    }
}

// The explicit values of a sweep that cannot afford probing.
void low_budget_points(SweepInput& c, std::uint64_t left) {
    const double v = c.value;
    // A plain integer of 16 or more with at most 2 runs left takes rounded fractions of its value
    // that lie at or above min (or 0) and below the value, without duplicates: v = 32 gives 16, 8,
    // 24, 4, 12, 2, 28 and 1.
    if (c.integer && c.is_plain() && v >= 16.0 && left <= 2) {
        std::vector<double> points;
        const double floor = c.min.value_or(0.0);
        for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
            const double x = static_cast<double>(round_to_int64(f * v));
            if (x >= floor && x < v && std::find(points.begin(), points.end(), x) == points.end()) {
                points.push_back(x);
            }
        }
        c.points = std::move(points);
    } else if (!c.integer && v != 0.0 && left <= 5) {
        c.points = std::vector<double>{0.7 * v, 1.3 * v};
    }
}

}  // namespace

std::vector<SweepInput> sweep_candidates(const FigureContext& context) {
    Candidates found;
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (desc) add_candidates(found, name, value, *desc);
    }
    std::vector<SweepInput> list = std::move(found.primary);
    // Secondary candidates fill the room left under 10, at most 8 of them: with 4 primary
    // candidates, 6 secondary ones are taken.
    const std::size_t room = list.size() < kMaxSweepInputs ? kMaxSweepInputs - list.size() : 0;
    const std::size_t take = std::min({room, kMaxSecondary, found.secondary.size()});
    for (std::size_t i = 0; i < take; ++i) list.push_back(std::move(found.secondary[i]));
    // Matrix entries are used only when no primary or secondary candidate exists.
    if (list.empty()) list = std::move(found.matrix);
    if (list.size() > kMaxSweepInputs) list.resize(kMaxSweepInputs);

    const std::vector<std::string> nodes = node_names(context);
    // When any edges input names nodes, keeps_sweep_input filters the candidates against those
    // names.
    if (!nodes.empty()) {
        std::erase_if(list, [&](const SweepInput& c) {
            return !keeps_sweep_input(nodes, context.input_descs, c);
        });
    }
    return list;
}

std::vector<SweepInput> prepare_sweep_inputs(SweepBudget& budget, const FigureContext& context) {
    std::vector<SweepInput> list = sweep_candidates(context);
    // At most one candidate per 10 runs left, and at least one: with 35 runs left, 3 candidates
    // are kept.
    const std::size_t cap = std::max<std::uint64_t>(runs_left(budget) / 10, 1);
    if (list.size() > cap) list.resize(cap);
    if (list.empty()) return list;

    const std::uint64_t left = runs_left(budget);
    // With 9 runs or fewer there is no probing: the first candidate keeps the context's curves and
    // shading and gets low-budget points.
    if (left <= 9) {
        list.resize(1);
        SweepInput& only = list.front();
        only.curves = context.curves;
        only.shade_output = context.category_output;
        low_budget_points(only, left);
        return list;
    }

    const Watch watch = watch_list(context);
    Prober prober(budget, context, watch);
    std::vector<std::pair<double, SweepInput>> scored;
    for (SweepInput& candidate : list) {
        // Probing stops once fewer than 3 runs are left; candidates not reached, and candidates
        // with no winning set, are dropped.
        if (runs_left(budget) < 3) break;
        const std::vector<ProbeSet> sets = probe_sets(candidate);
        const ProbeResult result = prober.probe(candidate, sets);
        if (!result.winner) continue;
        apply_winner(candidate, result, context, watch);
        scored.emplace_back(result.effect.total, std::move(candidate));
    }
    // The stable sort keeps the candidate order among equal scores.
    stable_sort_by(scored, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SweepInput> sorted;
    sorted.reserve(scored.size());
    for (auto& [score, input] : scored) sorted.push_back(std::move(input));
    return sorted;
}

}  // namespace ov::figures
