// ov-cli ask as a program: one question per line on standard input, one reply JSON per line on
// standard output, through the function the desktop's ask bar calls.
#include <gtest/gtest.h>

#include <string>

#include "harness/run_ov_cli.h"
#include "json/json_read.h"

namespace {

using harness::CliRun;
using harness::run_ov_cli;

// Parses one reply line and returns its outcome field. A line that is not JSON fails the test and
// yields an empty string.
std::string outcome(const std::string& line) {
    const ov::Checked<ov::JsonValue> json = ov::read_json(line);
    EXPECT_TRUE(json.ok()) << line;
    return json.ok() ? json.value().find("outcome")->as_string() : "";
}

// Five input lines give five reply lines. The empty line gets a fixed prompt reply, the
// 2001-character line is INVALID_INPUT, and the exit status stays 0.
TEST(OvCliAsk, AnswersEachLineWithOneLine) {
    const CliRun run =
        run_ov_cli("ask",
                   "Electrostatic precipitator efficiency: w = 0.1 m/s, A = 5000 m^2, "
                   "Q = 200 m^3/s\n"
                   "\n" +
                       std::string(2001, 'q') +
                       "\n"
                       "Briggs dispersion coefficients: cls = d, terrain = rural\n"
                       "12 34 56\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(outcome(run.lines[0]), "SOLVED");
    EXPECT_EQ(run.lines[1],
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,)"
              R"("message":"Type a question, e.g. one of the documented examples."})");
    EXPECT_EQ(outcome(run.lines[2]), "INVALID_INPUT");
    // A documented question that the package does not answer gets NEEDS_INPUT with the form
    // reading, not a refusal.
    EXPECT_EQ(run.lines[3],
              R"({"outcome":"NEEDS_INPUT","capability":null,"inputs":{},"target":null,"message":)"
              R"("This documented question is not answered by the package: see the capability's )"
              R"(guide for what it computes.","reading":"form"})");
    EXPECT_EQ(outcome(run.lines[4]), "UNRECOGNIZED_FORMAT");
}

// OV_ASK_DEBUG is set and the shell discards standard error. Standard output must still hold
// exactly the one reply line.
TEST(OvCliAsk, ScoreLinesGoToStandardErrorOnly) {
    const CliRun run = run_ov_cli(
        "ask 2>/dev/null", "What is the detention time of a 1000 m^3 tank?\n", "OV_ASK_DEBUG=1");
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(outcome(run.lines[0]), "NEEDS_INPUT");
}

// A forced failure inside enveng_esp_efficiency, one of two kinds per pass, turns only that
// question into the fixed INTERNAL_ERROR reply. The program goes on to answer the next line, fails
// the repeated question identically and exits with 0.
TEST(OvCliAsk, AQuestionThatStopsIsAnsweredAndTheNextLineToo) {
    const std::string question =
        "Electrostatic precipitator efficiency: w = 0.1 m/s, A = 5000 m^2, Q = 200 m^3/s\n";
    for (const char* failure : {"fatal_stop", "bad_alloc"}) {
        SCOPED_TRACE(failure);
        const CliRun run =
            run_ov_cli("ask", question + "12 34\n" + question,
                       std::string("OV_CLI_FORCE_FAILURE='") + failure + " enveng_esp_efficiency'");
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.lines.size(), 3u);
        EXPECT_EQ(run.lines[0],
                  R"({"outcome":"INTERNAL_ERROR","capability":null,"inputs":{},"target":null,)"
                  R"("message":"Internal error: this is a defect in the engine, not a property of )"
                  R"(your question. Please report it with the question."})");
        EXPECT_EQ(outcome(run.lines[1]), "UNRECOGNIZED_FORMAT");
        EXPECT_EQ(run.lines[2], run.lines[0]);
    }
}

}  // namespace
