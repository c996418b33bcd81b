// ov-cli solve as a program: request lines on standard input, one reply line each.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "harness/run_ov_cli.h"
#include "json/json_read.h"
#include "text/unicode_text.h"

namespace {

using harness::CliRun;
using harness::run_ov_cli;

// The reply to "[]": a document, but no request of a capability.
constexpr const char* kNoCapabilityReply =
    R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})";

// The reply to a line that is not a JSON request: the reader's error follows this start.
void expect_not_a_json_request(const std::string& reply) {
    EXPECT_TRUE(
        reply.starts_with(R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )"))
        << reply;
}

TEST(OvCliSolve, AnswersEachLineWithOneLine) {
    CliRun run = run_ov_cli("solve",
                            "hello\n"
                            R"({"key":"enveng_nope","inputs":{"x":"1 m"}})"
                            "\n"
                            "[]\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    expect_not_a_json_request(run.lines[0]);
    EXPECT_NE(run.lines[0].find(" at line 1 column 1\"}"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1],
              R"({"outcome":"INVALID_INPUT","message":"unknown capability 'enveng_nope'",)"
              R"("value":null,"unit":null})");
    EXPECT_EQ(run.lines[2], kNoCapabilityReply);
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

// Lines that once stopped the driver or gave a reply that was not UTF-8: a malformed number next
// to one beyond the double range, and a string holding the byte 0xFF. Each is answered
// UNRECOGNIZED_FORMAT in valid UTF-8, and the line after it is still answered.
TEST(OvCliSolve, UnreadableLinesGetAValidReplyAndTheNextLineIsAnswered) {
    const char* lines[] = {
        R"({"key":"enveng_box_model","inputs":{"q":1e400,"L":-01e999}})",
        R"({"key":"enveng_box_model","inputs":{"q":1e400,"L":02e999}})",
        R"({"key":"enveng_box_model","inputs":{"q":1e400,"L":1.e999}})",
        "\"\xff\"",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const CliRun run = run_ov_cli("solve", std::string(line) + "\n[]\n");
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.lines.size(), 2u);
        expect_not_a_json_request(run.lines[0]);
        EXPECT_TRUE(ov::is_valid_utf8(run.lines[0])) << run.lines[0];
        EXPECT_TRUE(ov::read_json(run.lines[0]).ok()) << run.lines[0];
        EXPECT_EQ(run.lines[1], kNoCapabilityReply);
    }
}

TEST(OvCliSolve, RefusesUnknownCommandsAndArguments) {
    EXPECT_NE(run_ov_cli("nonsense", "").status, 0);
    EXPECT_NE(run_ov_cli("solve extra", "").status, 0);
    EXPECT_EQ(run_ov_cli("solve", "").lines.size(), 0u);
}

TEST(OvCliSolve, LinesAreAsGetlineGivesThem) {
    // A blank line is a request (not JSON); a last line without its line feed is one too.
    const std::string wind = R"({"key":"enveng_wind_power_law","inputs":{}})";
    CliRun run = run_ov_cli("solve", wind + "\n\n" + wind);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], run.lines[2]);
    EXPECT_EQ(run.lines[1].rfind(R"({"outcome":"UNRECOGNIZED_FORMAT")", 0), 0u) << run.lines[1];
}

// A client that writes one line and waits is answered before it writes the next one. The wait
// for each reply is bounded so that a driver that held its replies back fails instead of hanging.
TEST(OvCliSolve, AnswersEachLineBeforeTheNextArrives) {
    const char* bin = std::getenv("OV_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    int to_cli[2], from_cli[2];
    ASSERT_EQ(pipe(to_cli), 0);
    ASSERT_EQ(pipe(from_cli), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(to_cli[0], STDIN_FILENO);
        dup2(from_cli[1], STDOUT_FILENO);
        close(to_cli[1]);
        close(from_cli[0]);
        const std::string cli = std::string(bin) + "/ov-cli";
        execl(cli.c_str(), cli.c_str(), "solve", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(to_cli[0]);
    close(from_cli[1]);
    auto reply_line = [&]() {
        std::string line;
        char c;
        pollfd ready{from_cli[0], POLLIN, 0};
        while (poll(&ready, 1, 60000) == 1 && read(from_cli[0], &c, 1) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        return std::string("no reply");
    };
    const std::string requests[] = {R"({"key":"enveng_nope"})", "[]"};
    for (const std::string& request : requests) {
        const std::string line = request + "\n";
        ASSERT_EQ(write(to_cli[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        EXPECT_EQ(reply_line().rfind(R"({"outcome":"INVALID_INPUT")", 0), 0u) << request;
    }
    close(to_cli[1]);
    int status = -1;
    waitpid(pid, &status, 0);
    close(from_cli[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
