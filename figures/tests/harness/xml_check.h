#pragma once
// Whether a text is one well-formed XML document, by expat; the message says where it is not.
#include <expat.h>

#include <string>
#include <string_view>

namespace figtest {

inline std::string xml_error(std::string_view text) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    std::string error;
    if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_ERROR) {
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at column " +
                std::to_string(XML_GetCurrentColumnNumber(parser));
    }
    XML_ParserFree(parser);
    return error;
}

// The text of an SVG fragment wrapped so that it parses as one document.
inline std::string xml_fragment_error(std::string_view fragment) {
    return xml_error("<g>" + std::string(fragment) + "</g>");
}

inline std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace figtest
