#pragma once
// Running ov-cli as a program from the tests: input lines on its standard input, its output lines
// back. The one way the tests start it.
//
//   harness::CliRun run = harness::run_ov_cli("search", "settling\n");
//   std::vector<std::string> replies = harness::ov_cli_solve({request_a, request_b});
//   std::vector<std::string> lists = harness::ov_cli_lines("figures", {figure_request});
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace harness {

struct CliRun {
    std::vector<std::string> lines;
    int status;
};

// Runs `ov-cli <arguments>` from the build's bin directory with `input` on its standard input.
// `environment` ("NAME='value' ...") is set for that one run.
inline CliRun run_ov_cli(const std::string& arguments, const std::string& input,
                         const std::string& environment = "") {
    const char* bin = std::getenv("OV_BIN_DIR");
    EXPECT_NE(bin, nullptr) << "OV_BIN_DIR is set by ctest";
    if (!bin) return {{}, -1};
    char path[] = "/tmp/ov-cli-test-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    if (fd < 0) return {{}, -1};
    close(fd);
    std::ofstream(path, std::ios::binary) << input;
    const std::string command =
        environment + " " + std::string(bin) + "/ov-cli " + arguments + " < " + path;
    CliRun run{{}, -1};
    if (FILE* out = popen(command.c_str(), "r")) {
        std::string text;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
        run.status = pclose(out);
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            run.lines.push_back(text.substr(start, end - start));
        }
    }
    std::remove(path);
    return run;
}

// An `ov-cli` command as a program ("solve", "figures"): one line in, one line out each.
inline std::vector<std::string> ov_cli_lines(const std::string& subcommand,
                                             const std::vector<std::string>& requests) {
    std::string input;
    for (const std::string& r : requests) input += r + '\n';
    CliRun run = run_ov_cli(subcommand, input);
    EXPECT_EQ(run.status, 0);
    return run.lines;
}

// `ov-cli solve`: one request line in, one answer line out each.
inline std::vector<std::string> ov_cli_solve(const std::vector<std::string>& requests) {
    return ov_cli_lines("solve", requests);
}

}  // namespace harness
