#include "line_batches.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

void write_stdout(std::string_view out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

std::size_t read_stdin(char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, into, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return 0;
    }
}

void send(const LineStreams& streams, std::string& out) {
    if (out.empty()) return;
    streams.write(out);
    out.clear();
}

}  // namespace

void answer_lines_in_batches(const LineAnswer& answer) {
    answer_lines_in_batches(LineStreams{read_stdin, write_stdout}, answer);
}

void answer_lines_in_batches(const LineStreams& streams, const LineAnswer& answer) {
    std::string chunk(kLineChunk, '\0');
    std::string partial;  // the start of a line that the reads so far have not ended
    std::string out;
    for (std::size_t got; (got = streams.read_some(chunk.data(), chunk.size())) > 0;) {
        // Only the bytes of this read are searched; a line that began in earlier reads is
        // completed at this read's first line feed.
        std::string_view rest(chunk.data(), got);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(end + 1)) {
            if (partial.empty()) {
                answer(rest.substr(0, end), out);
                continue;
            }
            partial.append(rest.substr(0, end));
            answer(partial, out);
            partial.clear();
        }
        partial.append(rest);
        send(streams, out);
    }
    if (!partial.empty()) answer(partial, out);
    send(streams, out);
}
