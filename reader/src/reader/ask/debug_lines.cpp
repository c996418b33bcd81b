/*
 * Formats a reading as one debug line: the key padded to 40 characters, then score, completeness,
 * needs, unread count, doubts and target. It writes the first `limit` readings to standard error
 * and flushes after them. Output is enabled only when OV_ASK_DEBUG is exactly "1".
 */
#include "reader/ask/debug_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/debug_quote.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

constexpr std::size_t kKeyWidth = 40;

void append_list(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        append_debug_quoted(out, texts[i], DebugEscapes::ControlCharacters);
    }
    out += ']';
}

}  // namespace

bool ask_debug_enabled() {
    const char* value = std::getenv("OV_ASK_DEBUG");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

std::string ask_debug_line(const Reading& reading) {
    std::string line = reading.key;
    const std::size_t chars = count_code_points(reading.key);
    // Padding counts code points, not bytes, so keys with multi-byte letters line up; a key of 40
    // or more characters is not cut. E.g. a 3-character key gets 37 spaces.
    if (chars < kKeyWidth) line.append(kKeyWidth - chars, ' ');
    char score[64];
    // %7.3f right-aligns to seven places: 12.5 prints as " 12.500".
    std::snprintf(score, sizeof score, " score %7.3f complete ",
                  static_cast<double>(reading.score));
    line += score;
    line += reading.complete() ? "true" : "false";
    line += " needs ";
    append_list(line, reading.needs);
    line += " unread " + std::to_string(reading.unread) + " doubt ";
    append_list(line, reading.doubts);
    line += " target ";
    if (reading.target) {
        line += "Some(";
        append_debug_quoted(line, *reading.target, DebugEscapes::ControlCharacters);
        line += ')';
    } else {
        line += "None";
    }
    line += '\n';
    return line;
}

void write_ask_debug_lines(const std::vector<Reading>& readings, std::size_t limit) {
    for (std::size_t i = 0; i < readings.size() && i < limit; ++i) {
        const std::string line = ask_debug_line(readings[i]);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    std::fflush(stderr);
}

}  // namespace ov
