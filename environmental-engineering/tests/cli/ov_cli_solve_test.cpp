// ov-cli solve as a program: request lines on standard input, one reply line each.
#include <gtest/gtest.h>

#include <string>

#include "harness/run_ov_cli.h"

namespace {

using harness::CliRun;
using harness::run_ov_cli;

TEST(OvCliSolve, AnswersEachLineWithOneLine) {
    CliRun run = run_ov_cli("solve",
                            "hello\n"
                            R"({"key":"enveng_nope","inputs":{"x":"1 m"}})"
                            "\n"
                            "[]\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0].rfind(
                  R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )", 0),
              0u)
        << run.lines[0];
    EXPECT_NE(run.lines[0].find(" at line 1 column 1\"}"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1],
              R"({"outcome":"INVALID_INPUT","message":"unknown capability 'enveng_nope'",)"
              R"("value":null,"unit":null})");
    EXPECT_EQ(run.lines[2],
              R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,)"
              R"("unit":null})");
}

TEST(OvCliSolve, ReadsInputsAgainstTheBuiltInModel) {
    CliRun run = run_ov_cli(
        "solve", R"({"key":"enveng_wind_power_law","inputs":{"z1":"10 m","z2":"100 m","p":0.15}})"
                 "\n"
                 R"({"key":"enveng_wind_power_law","inputs":[["u1","4 m"],["z1","10 m"]]})"
                 "\n");
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0],
              R"({"outcome":"NEEDS_INPUT","message":"enveng_wind_power_law needs u1 (measured )"
              R"(wind speed). Example: solve('enveng_wind_power_law', u1='4 m/s', z1='10 m', )"
              R"(z2='100 m', p=0.15).","value":null,"unit":null})");
    EXPECT_EQ(run.lines[1],
              R"({"outcome":"INVALID_INPUT","message":"u1 is a speed: its unit must be like )"
              R"(m/s, not 'm'.","value":null,"unit":null})");
}

// A fatal stop or a failed allocation inside a procedure ends only its own request: that line is
// answered INTERNAL_ERROR and the next line is answered as usual.
TEST(OvCliSolve, AFailureInsideOneRequestEndsOnlyThatRequest) {
    const std::string box =
        R"j({"key":"enveng_box_model","inputs":{"q":"4e-09 kg/(m^2*s)","L":"15 km","u":"3 m/s",)j"
        R"j("Hm":"600 m","Cb":"20 ug/m^3","C0":"20 ug/m^3","t":"2 h"}})j";
    const std::string wind =
        R"({"key":"enveng_wind_power_law","inputs":{"u1":"4 m/s","z1":"10 m","z2":"100 m",)"
        R"("p":0.15}})";
    const std::string internal_error =
        R"({"outcome":"INTERNAL_ERROR","message":"Internal error: this is a defect in the )"
        R"(engine, not a property of your question. Please report it with the question.",)"
        R"("value":null,"unit":null})";
    for (const char* failure : {"fatal_stop", "bad_alloc"}) {
        SCOPED_TRACE(failure);
        const CliRun run =
            run_ov_cli("solve", box + "\n" + wind + "\n" + box + "\n",
                       std::string("OV_CLI_FORCE_FAILURE='") + failure + " enveng_box_model'");
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.lines.size(), 3u);
        EXPECT_EQ(run.lines[0], internal_error);
        EXPECT_EQ(run.lines[1].rfind(R"({"outcome":"SOLVED")", 0), 0u) << run.lines[1];
        EXPECT_EQ(run.lines[2], internal_error);
    }
    // Without the setting the same requests solve.
    const CliRun plain = run_ov_cli("solve", box + "\n");
    ASSERT_EQ(plain.lines.size(), 1u);
    EXPECT_EQ(plain.lines[0].rfind(R"({"outcome":"SOLVED")", 0), 0u) << plain.lines[0];
}

TEST(OvCliSolve, RefusesUnknownCommandsAndArguments) {
    EXPECT_NE(run_ov_cli("nonsense", "").status, 0);
    EXPECT_NE(run_ov_cli("solve extra", "").status, 0);
    EXPECT_EQ(run_ov_cli("solve", "").lines.size(), 0u);
}

}  // namespace
