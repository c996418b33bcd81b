#include "line_batches.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr std::size_t kChunk = 1 << 16;

void write_all(std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    out.clear();
}

// One read of whatever has arrived (at least one byte unless at the end); 0 at the end.
std::size_t read_some(char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, into, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return 0;
    }
}

}  // namespace

void answer_lines_in_batches(const std::function<void(std::string_view, std::string&)>& answer) {
    std::string pending;  // input not yet answered: at most a part of one line between reads
    std::string out;
    for (;;) {
        const std::size_t had = pending.size();
        pending.resize(had + kChunk);
        const std::size_t got = read_some(pending.data() + had, kChunk);
        pending.resize(had + got);
        if (got == 0) break;
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            answer(std::string_view(pending).substr(start, end - start), out);
        }
        pending.erase(0, start);
        if (!out.empty()) write_all(out);
    }
    if (!pending.empty()) answer(pending, out);
    if (!out.empty()) write_all(out);
}
