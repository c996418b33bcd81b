// The built program, run as a user runs it: its command line, its output streams and its status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Status stays -1 when the program did not exit normally, for example when a signal ended it.
struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
};

// A file that cannot be opened gives an empty string, since nothing can be read from its buffer.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program through the shell with the given environment prefix and arguments.
ProgramRun run_program(const std::string& env, const std::string& args) {
    // With OV_BIN_DIR unset, the binary is looked for in the current directory.
    const char* bin = std::getenv("OV_BIN_DIR");
    // Named after this process, so that test runs of other trees at the same time keep apart.
    const std::string dir = testing::TempDir() + "orvane-" + std::to_string(getpid()) + "-";
    const std::string out = dir + "program_out.txt", err = dir + "program_err.txt";
    // The single quotes keep a binary path with spaces as one word, the env prefix sets or unsets
    // variables for this one command, and standard input from /dev/null means the program can
    // never wait on a reader.
    const std::string command = env + " '" + std::string(bin ? bin : ".") +
                                "/orvane-environmental-engineering' " + args + " >" + out + " 2>" +
                                err + " </dev/null";
    // std::system returns a wait status, not the exit code, so it is unpacked below.
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file(out);
    run.err = read_file(err);
    // Both files are removed so that nothing is left behind in the temporary directory.
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

// Unsetting both display variables leaves the program no display to draw on, whatever the test
// machine has.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";
const std::string kUsage =
    "usage: orvane-environmental-engineering [--open <model>/<capability>] [--theme dark|light] "
    "[--ask \"question\"] | --selftest | --version\n";

// Runs --version once, so every case below can be compared with the same expected line.
std::string version_line() {
    // The title comes from the catalogue: "Orvane" and the model's display name.
    ProgramRun run = run_program(kNoDisplay, "--version");
    return run.out;
}

TEST(Program, VersionAndUsageLines) {
    const std::string version = version_line();
    // rfind with position 0 only matches at the start, so this checks that the line begins with
    // "Orvane".
    EXPECT_EQ(version.rfind("Orvane", 0), 0u);
    EXPECT_NE(version.find(" 1.2.0 (model environmental_engineering)\n"), std::string::npos);
    struct Case {
        const char* args;
        bool usage;  // else the version line
    };
    // The cases show that a version flag anywhere wins over a help flag, a help flag wins over
    // --selftest, and both are seen even where they stand as the value of --ask or beside a
    // --theme with no value.
    const Case cases[] = {
        {"--version", false},
        {"-V", false},
        {"--help", true},
        {"-h", true},
        {"--help --version", false},
        {"--selftest --help", true},
        {"--version --selftest", false},
        {"--ask -h", true},
        {"--open x -V --theme", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ProgramRun run = run_program(kNoDisplay, c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.usage ? kUsage : version);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Program, WithoutADisplayTheWindowCannotOpen) {
    // Near misses such as "-v", "-H" and "--Version" are not read as version or help flags, so
    // they try to open the window like an empty command line does.
    for (const char* args : {"", "-v", "-H", "--Version", "--open environmental_engineering"}) {
        SCOPED_TRACE(args);
        ProgramRun run = run_program(kNoDisplay, args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("Orvane could not open its window: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
        // The first newline being the last character means the error is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    }
    // A DISPLAY that is set but empty counts as no display at all.
    ProgramRun empty_display = run_program("env -u WAYLAND_DISPLAY DISPLAY=", "");
    EXPECT_EQ(empty_display.status, 1);
    EXPECT_EQ(empty_display.err.rfind("Orvane could not open its window: ", 0), 0u);
}

// std::getline drops the final newline, so text ending in "\n" gives no trailing empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Program, SelftestPrintsItsReportAndEndsWithItsVerdict) {
    // An empty value counts as set: the start line goes to standard error.
    ProgramRun run = run_program(kNoDisplay + " ORVANE_SELFTEST_VERBOSE=", "--selftest");
    EXPECT_EQ(run.err, "start environmental_engineering\n");
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[0].rfind("Orvane", 0), 0u);
    EXPECT_NE(lines[0].find(" 1.2.0 self-test: 1 models"), std::string::npos);
    EXPECT_EQ(lines[1], "model                       caps  solved  figures  explain        ms");
    EXPECT_EQ(lines[2].rfind("environmental_engineering ", 0), 0u);
    const std::string& summary = lines.back();
    EXPECT_EQ(summary.rfind("SUMMARY models=1 capabilities=", 0), 0u) << summary;
    // The size check keeps substr from being asked for 7 characters of a shorter line.
    const bool pass = summary.size() > 7 && summary.substr(summary.size() - 7) == "=> PASS";
    EXPECT_TRUE(pass || summary.substr(summary.size() - 7) == "=> FAIL") << summary;
    // The exit status follows the verdict: 0 for PASS, 1 for FAIL.
    EXPECT_EQ(run.status, pass ? 0 : 1);
}

}  // namespace
