/*
 * Builds up to two figures showing how one plotted answer value changes when genotype inputs are
 * varied one gene at a time. genotype_figure accepts the context only when it has a curve and at
 * least two genotype inputs that all share the same gene letters. It then fills a Plotted record
 * from the first curve and the entered answer. GenotypeRuns spends the shared SweepBudget twice:
 * bars re-solves for the genotypes of every gene of the last genotype input, and grid for every
 * pairing of first-gene genotypes of the first two inputs. Bars runs first, so it can use up runs
 * the grid then lacks, and each figure is dropped when its own checks fail.
 */
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/genotypes.h"
#include "figures/kinds/text_input_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/bar_chart.h"
#include "figures/svg/heat_cells.h"
#include "figures/text_inputs.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

// Nine cells of the 3 x 3 grid, less one when the user's own pairing is among them and needs no
// run.
constexpr std::uint64_t kGridRuns = 8;

// Everything both figures need about the first curve, computed once from the entered answer and
// shared by reference with GenotypeRuns.
struct Plotted {
    CurveRef curve;
    std::optional<double> users;  // the user's own value
    std::string label;            // full, with its unit
    std::string short_label;      // without the unit in parentheses
    std::string name;             // "c" or "c[2]"
    std::string value_text;       // the user's value, or empty
};

// True only when the genotype text is exactly two characters equal to the pair's first and second
// letters in that order; "aA" does not match the pair (A, a).
bool same_gene(const GenePair& gene, const std::string& genotype) {
    return genotype.size() == 2 && genotype[0] == gene.first && genotype[1] == gene.second;
}

// Holds references only, so the budget, context and plotted record must outlive it.
class GenotypeRuns {
  public:
    GenotypeRuns(SweepBudget& budget, const FigureContext& context, const Plotted& plotted)
        : budget_(budget), context_(context), plotted_(plotted) {}

    // The plotted value with these inputs, when the run is made, ends SOLVED and gives a finite
    // number.
    std::optional<double> value_for(const RequestInputs& inputs) {
        const std::optional<Answer> answer = solve_with_budget(budget_, inputs);
        if (!answer) return std::nullopt;
        // The answer is read through the budget's model and key, and the same curve used for the
        // user's value is looked up, so every bar and cell measures the same quantity.
        return curve_value(answer_values(*budget_.model, budget_.key, *answer), plotted_.curve);
    }

    std::optional<FigureBody> bars(const GenotypeInput& v) {
        // Two runs are reserved per gene, one for each listed genotype other than the user's own,
        // and the figure is skipped up front when they are not available.
        if (runs_left(budget_) < 2 * v.pairs.size()) return std::nullopt;
        std::vector<std::string> labels;
        std::vector<std::optional<double>> values;
        std::vector<std::size_t> highlighted;
        std::size_t valid = 0;
        for (std::size_t g = 0; g < v.pairs.size(); ++g) {
            for (const std::string& genotype : gene_genotypes(v.pairs[g])) {
                labels.push_back(genotype);
                std::optional<double> value;
                if (same_gene(v.pairs[g], genotype)) {
                    value = plotted_.users;
                    // The index of the bar about to be pushed, so the chart can mark the user's
                    // bar.
                    highlighted.push_back(values.size());
                } else {
                    // Only gene g is replaced and every other gene keeps the user's text; a run
                    // that gives no value leaves this bar empty but still labelled.
                    value = value_for(inputs_with_text(context_.inputs, v.name,
                                                       genotype_with_gene(v.pairs, g, genotype)));
                }
                valid += value.has_value();
                values.push_back(value);
            }
        }
        // At least two bars need values, counting the user's own, or there is nothing to compare.
        if (valid < 2) return std::nullopt;
        BarChartArgs chart;
        chart.group_labels = std::move(labels);
        // A single unnamed series holds one value per genotype label, in the order the labels were
        // pushed.
        chart.series.push_back({"", std::move(values)});
        chart.highlighted = std::move(highlighted);
        chart.x_title = "Genotype of one gene of " + v.name;
        chart.y_title = plotted_.label;
        chart.note = context_.answer_line;
        return FigureBody{
            truncate_chars(capitalize_first(plotted_.short_label), 50) +
                " for each genotype of each gene of " + v.name,
            bar_chart(chart),
            "Each bar: " + decapitalize(plotted_.short_label) + " with one gene of " + v.name +
                " changed to the genotype under it, every other gene and input as you entered "
                "them. Highlighted: your " +
                v.name + " = " + v.text + ", which gives " + plotted_.name + " = " +
                plotted_.value_text + "."};
    }

    std::optional<FigureBody> grid(const GenotypeInput& a, const GenotypeInput& b) {
        if (runs_left(budget_) < kGridRuns) return std::nullopt;
        const std::array<std::string, 3> rows = gene_genotypes(a.pairs.front());
        const std::array<std::string, 3> columns = gene_genotypes(b.pairs.front());
        // Cells start as NaN, so a run that gives no value stays a blank cell.
        std::vector<std::vector<double>> cells(
            3, std::vector<double>(3, std::numeric_limits<double>::quiet_NaN()));
        std::size_t finite = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                std::optional<double> value;
                // Only the cell pairing both of the user's first-gene genotypes reuses the entered
                // value. Every other cell changes the first gene of both inputs and re-solves.
                if (same_gene(a.pairs.front(), rows[i]) && same_gene(b.pairs.front(), columns[j])) {
                    value = plotted_.users;
                } else {
                    RequestInputs inputs = inputs_with_text(
                        context_.inputs, a.name, genotype_with_gene(a.pairs, 0, rows[i]));
                    inputs = inputs_with_text(inputs, b.name,
                                              genotype_with_gene(b.pairs, 0, columns[j]));
                    value = value_for(inputs);
                }
                if (value) {
                    cells[i][j] = *value;
                    ++finite;
                }
            }
        }
        // At least four of the nine cells must have values, otherwise there is no figure.
        if (finite < 4) return std::nullopt;
        std::vector<std::string> row_labels;
        std::vector<std::string> column_labels;
        for (const std::string& g : rows) row_labels.push_back(a.name + " " + g);
        for (const std::string& g : columns) column_labels.push_back(b.name + " " + g);
        return FigureBody{
            truncate_chars(capitalize_first(plotted_.short_label), 40) +
                " for every genotype of the first gene of " + a.name + " and " + b.name,
            heat_cells(cells, row_labels, column_labels, context_.answer_line),
            "Each cell: " + decapitalize(plotted_.short_label) + " with the first gene of " +
                a.name + " (row) and of " + b.name +
                " (column) as labelled, every other gene and input as you entered them (your " +
                a.name + " = " + a.text + ", " + b.name + " = " + b.text + "; " + plotted_.name +
                " = " + plotted_.value_text + ")."};
    }

  private:
    SweepBudget& budget_;
    const FigureContext& context_;
    const Plotted& plotted_;
};

}  // namespace

std::vector<FigureBody> genotype_figure(SweepBudget& budget, const FigureContext& context) {
    // Without a curve there is no value to plot.
    if (context.curves.empty()) return {};
    const std::vector<GenotypeInput> genotypes = genotype_inputs(context);
    if (genotypes.size() < 2) return {};
    // Every genotype input must carry the same gene letters as the first, and a single mismatch
    // drops both figures.
    const std::string key = gene_letters(genotypes.front().pairs);
    for (const GenotypeInput& g : genotypes) {
        if (gene_letters(g.pairs) != key) return {};
    }

    Plotted plotted;
    plotted.curve = context.curves.front();
    plotted.users = curve_value(context.values, plotted.curve);
    plotted.label = curve_label(context.values, plotted.curve);
    plotted.short_label = strip_paren_suffix(plotted.label);
    plotted.name = curve_name(plotted.curve);
    if (plotted.users) plotted.value_text = format_number(*plotted.users, 4);

    GenotypeRuns runs(budget, context, plotted);
    std::vector<FigureBody> bodies;
    // Bars vary the last genotype input and the grid varies the first two. Both draw on one
    // budget, so a long bar sweep can leave fewer than kGridRuns runs and the grid is then
    // skipped.
    if (std::optional<FigureBody> bars = runs.bars(genotypes.back())) bodies.push_back(*bars);
    if (std::optional<FigureBody> grid = runs.grid(genotypes[0], genotypes[1]))
        bodies.push_back(*grid);
    return bodies;
}

}  // namespace ov::figures
