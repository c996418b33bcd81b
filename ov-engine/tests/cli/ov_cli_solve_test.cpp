// ov-cli solve as a program: request lines on standard input, one reply line each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// status is the raw pclose value; it stays -1 when OV_BIN_DIR is unset or the command could not be
// started.
struct CliRun {
    std::vector<std::string> lines;
    int status;
};

// Runs `ov-cli <arguments>` from the build's bin directory with `input` on its standard input.
CliRun run_cli(const std::string& arguments, const std::string& input) {
    const char* bin = std::getenv("OV_BIN_DIR");
    EXPECT_NE(bin, nullptr) << "OV_BIN_DIR is set by ctest";
    if (!bin) return {{}, -1};
    // mkstemp fills in the XXXXXX in place. The descriptor is closed at once and the file is
    // reopened by name to write the input.
    char path[] = "/tmp/ov-cli-test-XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(path, std::ios::binary) << input;
    // The shell feeds the file in as standard input. The arguments are pasted unquoted, so "solve
    // extra" reaches the program as two words.
    const std::string command = std::string(bin) + "/ov-cli " + arguments + " < " + path;
    CliRun run{{}, -1};
    if (FILE* out = popen(command.c_str(), "r")) {
        std::string text;
        char buf[4096];
        // The whole output is read up to end of file before pclose collects the exit status.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
        run.status = pclose(out);
        // Only lines ending in a newline are kept; text after the last newline is dropped.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            run.lines.push_back(text.substr(start, end - start));
        }
    }
    std::remove(path);
    return run;
}

// Each input line gets exactly one reply. Text that is not JSON gives UNRECOGNIZED_FORMAT with a
// position, an unknown key gives INVALID_INPUT, and a JSON array is answered as an empty key.
TEST(OvCliSolve, AnswersEachLineWithOneLine) {
    CliRun run = run_cli("solve",
                         "hello\n"
                         R"({"key":"enveng_nope","inputs":{"x":"1 m"}})"
                         "\n"
                         "[]\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    // rfind from position 0 returning 0 is a prefix test.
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

// The first request lacks u1 and gets NEEDS_INPUT with an example call. The second passes inputs
// as a list of pairs, and u1 given in m is refused for its unit.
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
    // Empty input gives no reply lines at all.
    EXPECT_EQ(run_cli("solve", "").lines.size(), 0u);
}

}  // namespace
