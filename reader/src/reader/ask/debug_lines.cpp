#include "reader/ask/debug_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/unicode_text.h"

namespace ov {
namespace {

constexpr std::size_t kKeyWidth = 40;

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = next_code_point(text, pos);
        switch (c) {
            case U'"':
                out += "\\\"";
                break;
            case U'\\':
                out += "\\\\";
                break;
            case U'\n':
                out += "\\n";
                break;
            case U'\r':
                out += "\\r";
                break;
            case U'\t':
                out += "\\t";
                break;
            case U'\0':
                out += "\\0";
                break;
            default:
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out.append(text.substr(start, pos - start));
                }
        }
    }
    out += '"';
}

void append_list(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        append_quoted(out, texts[i]);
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
    if (chars < kKeyWidth) line.append(kKeyWidth - chars, ' ');
    char score[64];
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
        append_quoted(line, *reading.target);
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
