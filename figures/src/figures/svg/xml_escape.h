#pragma once
// Every text from outside the drawing kit passes through xml_escape before it is written into an
// element or attribute of a figure document.
//
//   xml_escape(R"(a < b & "c")") == "a &lt; b &amp; &quot;c&quot;"   (the apostrophe stays)
//   xml_escape("&lt;") == "&amp;lt;"                                 (never unescaped first)
//   keep_tail("abcdefghijkl", 8) == "..ghijkl"
#include <string>
#include <string_view>

namespace ov::figures {

std::string xml_escape(std::string_view text);
void append_xml_escaped(std::string& out, std::string_view text);

// A text of more than n characters becomes ".." and its last n - 2 characters; n below 2 counts
// as 2.
std::string keep_tail(std::string_view text, std::size_t n);

}  // namespace ov::figures
