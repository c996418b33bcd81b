// ov-cli solve as a program: request lines on standard input, one reply line each.
#include <gtest/gtest.h>

#include <string>

#include "cli/run_cli.h"

namespace {

using cli_test::CliRun;
using cli_test::run_cli;

TEST(OvCliSolve, AnswersEachLineWithOneLine) {
    CliRun run = run_cli("solve",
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
    CliRun run = run_cli(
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

TEST(OvCliSolve, RefusesUnknownCommandsAndArguments) {
    EXPECT_NE(run_cli("nonsense", "").status, 0);
    EXPECT_NE(run_cli("solve extra", "").status, 0);
    EXPECT_EQ(run_cli("solve", "").lines.size(), 0u);
}

}  // namespace
