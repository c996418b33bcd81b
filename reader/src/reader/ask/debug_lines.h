#pragma once
// The reader's score lines on standard error, one per reading, when OV_ASK_DEBUG is exactly "1":
//
//   enveng_esp_efficiency                    score  12.345 complete false needs ["A"] unread 0
//   doubt ["the question does not say which quantity it asks for"] target Some("eta")
// (one line). Texts are quoted with backslash escapes for quotes, backslashes and control
// characters, so a question cannot write raw control characters to the terminal.
#include <string>
#include <vector>

#include "reader/reading.h"

namespace ov {

// Whether OV_ASK_DEBUG is set to exactly "1" now.
bool ask_debug_enabled();
std::string ask_debug_line(const Reading& reading);
// The line of each of the first `limit` readings, written to standard error.
void write_ask_debug_lines(const std::vector<Reading>& readings, std::size_t limit);

}  // namespace ov
