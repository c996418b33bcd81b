/*
 * Formats the self-test report and decides its verdict. report_body writes a fixed-width table
 * with one row per record, summing the totals and joining the failure lists as it goes, then the
 * ASK, MATH and SUMMARY lines. Long failure lists are shortened on screen, but SUMMARY counts
 * their full length. selftest_thread_count and report_header supply the thread count and the first
 * line.
 */
#include "shell/selftest/selftest_report.h"

#include <algorithm>

#include "num/fixed_decimals.h"
#include "shell/names/program_names.h"

namespace ov::shell {
namespace {

// Display caps only; crashed lines are never shortened.
constexpr std::size_t kShownNotAnswered = 40;
constexpr std::size_t kShownFiguresNotDrawn = 40;
constexpr std::size_t kShownFormulaFailures = 20;

// Widths count bytes: every padded text here is ASCII.
std::string left(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string right(std::string_view text, std::size_t width) {
    std::string out;
    if (text.size() < width) out.assign(width - text.size(), ' ');
    out += text;
    return out;
}

std::string number(std::uint64_t n) {
    return std::to_string(n);
}

// An empty whole divides by 1, so it gives 0% rather than a division by zero; 3 of 4 gives 75.
double percent(std::uint64_t part, std::uint64_t whole) {
    return static_cast<double>(part) * 100.0 / static_cast<double>(whole == 0 ? 1 : whole);
}

void add_lines(std::string& out, std::string_view prefix, const std::vector<std::string>& lines,
               std::size_t at_most) {
    for (std::size_t i = 0; i < lines.size() && i < at_most; ++i) {
        out += prefix;
        out += lines[i];
        out += '\n';
    }
}

}  // namespace

unsigned selftest_thread_count(unsigned processors) {
    // An unknown processor count (0) gives 2 threads; otherwise at most 8, so 12 processors give 8
    // and 4 give 4.
    if (processors == 0) return 2;
    return std::min(processors, 8u);
}

std::string report_header(std::string_view title, std::size_t models) {
    return std::string(title) + " " + std::string(kProgramVersion) +
           " self-test: " + std::to_string(models) + " models\n";
}

ReportBody report_body(const std::vector<SelftestRecord>& records,
                       const std::vector<std::string>& model_ids, const QuestionCheck& questions,
                       const FormulaCheck& formulas, double total_seconds, unsigned threads) {
    std::string out;
    out += left("model", 26) + " " + right("caps", 5) + " " + right("solved", 7) + " " +
           right("figures", 8) + " " + right("explain", 8) + " " + right("ms", 9) + "\n";

    std::uint64_t capabilities = 0, solved = 0, figures = 0, with_figures = 0, explained = 0;
    std::vector<std::string> not_answered, crashed, not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    for (const SelftestRecord& r : records) {
        // A record with an index outside model_ids gets an empty name instead of an out-of-range
        // read.
        const std::string& id = r.model_index < model_ids.size() ? model_ids[r.model_index] : "";
        out += left(id, 26) + " " + right(number(r.capabilities), 5) + " " +
               right(number(r.solved), 7) + " " + right(number(r.figure_count), 8) + " " +
               right(number(r.explained), 8) + " " + right(fixed_decimals(r.model_ms, 0), 9) + "\n";
        capabilities += r.capabilities;
        solved += r.solved;
        figures += r.figure_count;
        with_figures += r.capabilities_with_figures;
        explained += r.explained;
        not_answered.insert(not_answered.end(), r.not_answered.begin(), r.not_answered.end());
        crashed.insert(crashed.end(), r.crashed.begin(), r.crashed.end());
        not_drawn.insert(not_drawn.end(), r.figures_not_drawn.begin(), r.figures_not_drawn.end());
        // Strict comparison keeps the earliest of equally slow records, in model index order.
        if (r.slowest_ms > slowest_ms) {
            slowest_ms = r.slowest_ms;
            slowest = r.slowest;
        }
    }
    add_lines(out, "  not answered: ", not_answered, kShownNotAnswered);
    add_lines(out, "  crashed: ", crashed, crashed.size());
    add_lines(out, "  figure not drawn: ", not_drawn, kShownFiguresNotDrawn);

    out +=
        "ASK example_questions=" + number(questions.example_questions) +
        " read_as_own_capability=" + number(questions.read_as_own_capability) + " (" +
        fixed_decimals(percent(questions.read_as_own_capability, questions.example_questions), 1) +
        "%) own_in_top6=" + number(questions.own_in_top6) + " (" +
        fixed_decimals(percent(questions.own_in_top6, questions.example_questions), 1) + "%)\n";

    add_lines(out, "  formula not typeset: ", formulas.failures, kShownFormulaFailures);
    // shown_as_text cannot wrap below zero, because a formula is typeset only when it has a math
    // tree, and every such capability is also counted in formulas.
    out += "MATH formulas=" + number(formulas.formulas) + " typeset=" + number(formulas.typeset) +
           " (" + fixed_decimals(percent(formulas.typeset, formulas.formulas), 2) +
           "%) shown_as_text=" + number(formulas.formulas - formulas.typeset) +
           " conditions=" + number(formulas.conditions) +
           " conditions_with_typeset_math=" + number(formulas.conditions_with_typeset_math) +
           " failed=" + number(formulas.failures.size()) + "\n";

    // A run that met no capability at all has shown nothing to work: it does not pass.
    const bool pass = capabilities > 0 && solved == capabilities && crashed.empty() &&
                      not_drawn.empty() && formulas.failures.empty();
    // Only solved, crashed, undrawn figures and formula failures decide the verdict; the ASK
    // counts are reported but never fail the run, and any not-answered capability already fails it
    // through solved.
    out += "SUMMARY models=" + number(model_ids.size()) + " capabilities=" + number(capabilities) +
           " solved=" + number(solved) + " not_answered=" + number(not_answered.size()) +
           " crashed=" + number(crashed.size()) + " figures=" + number(figures) +
           " (capabilities with figures " + number(with_figures) +
           ") figures_not_drawn=" + number(not_drawn.size()) + " explained=" + number(explained) +
           " slowest=" + fixed_decimals(slowest_ms, 0) + "ms (" + slowest +
           ") total=" + fixed_decimals(total_seconds, 1) + "s threads=" + std::to_string(threads) +
           " => " + (pass ? "PASS" : "FAIL") + "\n";
    return {std::move(out), pass};
}

}  // namespace ov::shell
