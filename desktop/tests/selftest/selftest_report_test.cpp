/*
 * Tests the pieces of the self-test report: the worker count chosen from the processor count, the
 * header line, and report_body, which turns per-model records, question-reading counts, formula
 * checks, elapsed seconds and threads into the table, problem lines, ASK, MATH and SUMMARY lines
 * and a verdict. The cases fix how lists are shortened, how numbers are rounded and which problems
 * fail the run.
 */
#include "shell/selftest/selftest_report.h"

#include <gtest/gtest.h>

namespace ov::shell {
namespace {

// Counts the places where prefix occurs, resuming each search one character past the last match.
int count_lines(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (std::size_t at = text.find(prefix); at != std::string::npos;
         at = text.find(prefix, at + 1))
        ++n;
    return n;
}

TEST(SelftestReport, WorkerCount) {
    struct Case {
        unsigned processors, threads;
    };
    // An unknown processor count (0) gives 2 workers; otherwise one per processor up to a cap of
    // 8, so 16 gives 8.
    const Case cases[] = {{0, 2}, {1, 1}, {2, 2}, {8, 8}, {16, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(selftest_thread_count(c.processors), c.threads) << c.processors;
}

TEST(SelftestReport, LongListsAreCutWhileTheirCountsStayWhole) {
    SelftestRecord r;
    r.capabilities = 45;
    r.solved = 0;
    for (int i = 0; i < 45; ++i) {
        r.not_answered.push_back("m/c" + std::to_string(i) + ": NEEDS_INPUT x");
        r.figures_not_drawn.push_back("m/c" + std::to_string(i) + "#s");
        r.crashed.push_back("m/c" + std::to_string(i));
    }
    FormulaCheck formulas;
    formulas.formulas = 25;
    for (int i = 0; i < 25; ++i) formulas.failures.push_back("m/c" + std::to_string(i) + ": s: em");
    // The {} are the question counts, so no example questions were read.
    const ReportBody body = report_body({r}, {"m"}, {}, formulas, 12.345, 8);
    EXPECT_FALSE(body.pass);
    // The not-answered and undrawn-figure lists stop at 40 lines and the formula list at 20, while
    // all 45 crashes are listed and the summary counts stay whole.
    EXPECT_EQ(count_lines(body.text, "\n  not answered: "), 40);
    EXPECT_EQ(count_lines(body.text, "\n  crashed: "), 45);
    EXPECT_EQ(count_lines(body.text, "\n  figure not drawn: "), 40);
    EXPECT_EQ(count_lines(body.text, "\n  formula not typeset: "), 20);
    EXPECT_NE(body.text.find(" not_answered=45 crashed=45 "), std::string::npos);
    EXPECT_NE(body.text.find(" figures_not_drawn=45 "), std::string::npos);
    EXPECT_NE(body.text.find("MATH formulas=25 typeset=0 (0.00%) shown_as_text=25 conditions=0 "
                             "conditions_with_typeset_math=0 failed=25\n"),
              std::string::npos);
    // 12.345 seconds are shown to one decimal as 12.3s.
    EXPECT_NE(body.text.find(" total=12.3s threads=8 => FAIL\n"), std::string::npos);
}

TEST(SelftestReport, TheVerdict) {
    struct Case {
        const char* name;
        std::uint64_t capabilities, solved;
        bool crashed, not_drawn, formula_failed;
        bool pass;
    };
    // A run passes only when it has at least one capability, solves all of them, has no crash, no
    // undrawn figure and no formula failure.
    const Case cases[] = {
        {"everything solved", 3, 3, false, false, false, true},
        {"one not solved", 3, 2, false, false, false, false},
        {"a crash", 3, 3, true, false, false, false},
        {"a figure not drawn", 3, 3, false, true, false, false},
        {"a formula not typeset", 3, 3, false, false, true, false},
        {"no capability at all", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelftestRecord r;
        r.capabilities = c.capabilities;
        r.solved = c.solved;
        if (c.crashed) r.crashed = {"m/x"};
        if (c.not_drawn) r.figures_not_drawn = {"m/x#s"};
        FormulaCheck formulas;
        if (c.formula_failed) formulas.failures = {"m/x: s: em"};
        // Unread questions never decide the verdict.
        const ReportBody body = report_body({r}, {"m"}, {10, 0, 0}, formulas, 0.0, 1);
        EXPECT_EQ(body.pass, c.pass);
        // The verdict is the last word of the report, followed by a newline.
        EXPECT_EQ(body.text.substr(body.text.size() - 5), c.pass ? "PASS\n" : "FAIL\n");
    }
}

TEST(SelftestReport, TheSlowestCapabilityAndNumberForms) {
    SelftestRecord a, b;
    a.model_index = 0;
    a.slowest_ms = 12.5;
    a.slowest = "m/a";
    a.model_ms = 1234.5;
    b.model_index = 1;
    b.slowest_ms = 12.5;  // equal: the earlier stays
    b.slowest = "n/b";
    // Three example questions, one read as its own capability and two with their own capability
    // among the top six.
    const ReportBody body = report_body({a, b}, {"m", "n"}, {3, 1, 2}, {}, 0.05, 2);
    // The model row shows model_ms 1234.5 as 1234.
    EXPECT_NE(
        body.text.find("\nm                              0       0        0        0      1234\n"),
        std::string::npos)
        << body.text;
    // 12.5 ms is shown as 12ms and 0.05 seconds as 0.1s.
    EXPECT_NE(body.text.find("slowest=12ms (m/a) total=0.1s"), std::string::npos) << body.text;
    // 1 of 3 gives 33.3% and 2 of 3 gives 66.7%.
    EXPECT_NE(body.text.find("read_as_own_capability=1 (33.3%) own_in_top6=2 (66.7%)"),
              std::string::npos);
    // The header carries the title, the version and the number of models.
    EXPECT_EQ(report_header("Orvane", 1), "Orvane 1.2.0 self-test: 1 models\n");
}

}  // namespace
}  // namespace ov::shell
