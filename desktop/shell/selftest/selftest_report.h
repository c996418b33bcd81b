#pragma once
// The self-test's report on standard output, written from its results alone (no clocks, no
// threads), so its every line can be checked:
//
//   Orvane Environmental Engineering {version} self-test: 1 models
//   model                       caps  solved  figures  explain        ms
//   environmental_engineering     99      99      312        0      1234
//     not answered: ...       (at most 40)      crashed: ...   (all)
//     figure not drawn: ...   (at most 40)
//   ASK example_questions=99 read_as_own_capability=97 (98.0%) own_in_top6=99 (100.0%)
//     formula not typeset: ...  (at most 20)
//   MATH formulas=99 typeset=99 (100.00%) shown_as_text=0 conditions=151 ...
//   SUMMARY models=1 capabilities=99 solved=99 ... total=1.2s threads=8 => PASS
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov::shell {

// The results of one model.
struct SelftestRecord {
    std::uint64_t model_index = 0;
    std::vector<std::string> not_answered;
    std::vector<std::string> crashed;
    std::vector<std::string> figures_not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    std::uint64_t capabilities = 0;
    std::uint64_t solved = 0;
    std::uint64_t figure_count = 0;
    std::uint64_t capabilities_with_figures = 0;
    std::uint64_t explained = 0;
    double model_ms = 0.0;
};

struct QuestionCheck {
    std::uint64_t example_questions = 0;
    std::uint64_t read_as_own_capability = 0;
    std::uint64_t own_in_top6 = 0;
};

struct FormulaCheck {
    std::uint64_t formulas = 0;
    std::uint64_t typeset = 0;
    std::uint64_t conditions = 0;
    std::uint64_t conditions_with_typeset_math = 0;
    std::vector<std::string> failures;
};

// Workers: the processors the system reports, at most 8; 2 when it reports none.
unsigned selftest_thread_count(unsigned processors);

// "{title} {version} self-test: {models} models\n"
std::string report_header(std::string_view title, std::size_t models);

struct ReportBody {
    std::string text;  // every line after the header
    bool pass = false;
};

// The table, the problem lines, the ASK, MATH and SUMMARY lines, and the verdict. `records` are
// in model order; `model_ids` are the registry's ids.
ReportBody report_body(const std::vector<SelftestRecord>& records,
                       const std::vector<std::string>& model_ids, const QuestionCheck& questions,
                       const FormulaCheck& formulas, double total_seconds, unsigned threads);

}  // namespace ov::shell
