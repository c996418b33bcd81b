#pragma once
// The line loop of ov-cli for many requests at a time: standard input is read in large chunks;
// each complete line is answered into one output buffer, and the buffer is written (and flushed)
// once all lines that have arrived are answered, before the next read waits for more. A client
// that sends one line and waits gets its reply at once; a client that streams many lines pays
// one read and one write per chunk, not per line. Lines are as std::getline gives them: split at
// "\n", the last one counted even without its "\n".
//
// Each byte is looked at once for its "\n", so a line of any length costs time in proportion to
// its length, however many reads it arrives in.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// `answer(line, out)` appends the reply line to `out`.
using LineAnswer = std::function<void(std::string_view line, std::string& out)>;

// Where the loop reads and writes. `read_some(into, size)` puts what has arrived (at least one
// byte unless at the end, at most `size`) at `into` and returns its count, 0 at the end;
// `write(out)` sends one batch of replies on its way.
struct LineStreams {
    std::function<std::size_t(char* into, std::size_t size)> read_some;
    std::function<void(std::string_view out)> write;
};

// The bytes asked of each read.
inline constexpr std::size_t kLineChunk = std::size_t{1} << 16;

// Calls `answer` for each line in order, from standard input to standard output.
void answer_lines_in_batches(const LineAnswer& answer);

// The same loop on other streams.
void answer_lines_in_batches(const LineStreams& streams, const LineAnswer& answer);
