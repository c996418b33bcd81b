#pragma once
// The line loop of ov-cli for many requests at a time: standard input is read in large chunks;
// each complete line is answered into one output buffer, and the buffer is written (and flushed)
// once all lines that have arrived are answered, before the next read waits for more. A client
// that sends one line and waits gets its reply at once; a client that streams many lines pays
// one read and one write per chunk, not per line. Lines are as std::getline gives them: split at
// "\n", the last one counted even without its "\n".
#include <functional>
#include <string>
#include <string_view>

// Calls `answer(line, out)` for each line in order; `answer` appends the reply line to `out`.
void answer_lines_in_batches(const std::function<void(std::string_view, std::string&)>& answer);
