#pragma once
// Running ov-cli as a program from the tests: input lines on its standard input, its output
// lines back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace cli_test {

struct CliRun {
    std::vector<std::string> lines;
    int status;
};

// Runs `ov-cli <arguments>` from the build's bin directory with `input` on its standard input.
inline CliRun run_cli(const std::string& arguments, const std::string& input) {
    const char* bin = std::getenv("OV_BIN_DIR");
    EXPECT_NE(bin, nullptr) << "OV_BIN_DIR is set by ctest";
    if (!bin) return {{}, -1};
    char path[] = "/tmp/ov-cli-test-XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(path, std::ios::binary) << input;
    const std::string command = std::string(bin) + "/ov-cli " + arguments + " < " + path;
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

}  // namespace cli_test
