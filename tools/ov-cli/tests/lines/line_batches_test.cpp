// The line loop of ov-cli on scripted reads: which lines it answers, and which replies go out
// together in one write.
#include "line_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads handed out one scripted piece at a time, then the end; every write kept.
struct Script {
    std::vector<std::string> reads;
    std::size_t next = 0;
    std::vector<std::string> writes;

    LineStreams streams() {
        return LineStreams{[this](char* into, std::size_t size) -> std::size_t {
                               if (next == reads.size()) return 0;
                               const std::string& piece = reads[next++];
                               EXPECT_LE(piece.size(), size);
                               const std::size_t n = std::min(piece.size(), size);
                               std::memcpy(into, piece.data(), n);
                               return n;
                           },
                           [this](std::string_view out) { writes.emplace_back(out); }};
    }
};

// Each line answered as "<line>" on a line of its own.
std::vector<std::string> run(Script& script, std::vector<std::string>* lines = nullptr) {
    answer_lines_in_batches(script.streams(), [&](std::string_view line, std::string& out) {
        if (lines) lines->emplace_back(line);
        out += '<';
        out += line;
        out += ">\n";
    });
    return script.writes;
}

TEST(LineBatches, SplitsLinesAsGetlineDoesAndWritesOnceARead) {
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {"nothing to read", {}, {}},
        {"a blank input line", {"\n"}, {"<>\n"}},
        {"blank lines between", {"a\n\n\nb\n"}, {"<a>\n<>\n<>\n<b>\n"}},
        {"a last line without its line feed", {"a\nb"}, {"<a>\n", "<b>\n"}},
        {"a carriage return stays in the line", {"a\r\nb\r"}, {"<a\r>\n", "<b\r>\n"}},
        {"lines that arrive together go out together", {"a\nb\n", "c\n"}, {"<a>\n<b>\n", "<c>\n"}},
        {"a line split over byte-sized reads", {"a", "b", "c", "\n", "d"}, {"<abc>\n", "<d>\n"}},
        {"a read that starts with the line feed", {"ab", "\ncd\n"}, {"<ab>\n<cd>\n"}},
        {"a read that ends a line and starts the next", {"a", "b\nc", "d\n"}, {"<ab>\n", "<cd>\n"}},
        {"a read without a line feed writes nothing", {"a\n", "bc", "d"}, {"<a>\n", "<bcd>\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.reads = c.reads;
        EXPECT_EQ(run(script), c.writes);
    }
}

// A line longer than a read arrives in full reads; its line feed may end a read or sit inside
// the next one, with the start of the next line behind it.
TEST(LineBatches, ALineOverManyFullReadsIsOneLine) {
    const std::string chunk(kLineChunk, 'x');
    Script script;
    for (int i = 0; i < 5; ++i) script.reads.push_back(chunk);
    script.reads.push_back(chunk.substr(1) + "\n");  // the line feed is the read's last byte
    script.reads.push_back(chunk);
    script.reads.push_back("y\nz");
    std::vector<std::string> lines;
    const std::vector<std::string> writes = run(script, &lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(6 * kLineChunk - 1, 'x'));
    EXPECT_EQ(lines[1], chunk + "y");
    EXPECT_EQ(lines[2], "z");
    EXPECT_EQ(writes.size(), 3u);
}

}  // namespace
