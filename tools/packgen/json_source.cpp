/*
 * Parses a source file's JSON text, reporting a failure as one error line that starts with the
 * file name.
 */
#include "json_source.h"

#include "json/json_read.h"

namespace packgen {

std::optional<ov::JsonValue> parse_source_json(const std::string& file, std::string_view text,
                                               std::vector<std::string>& errors) {
    ov::Checked<ov::JsonValue> r = ov::read_json(text);
    if (!r.ok()) {
        errors.push_back(file + ": " + r.message());
        return std::nullopt;
    }
    // On failure this returns nothing, and the caller skips the file.
    return std::move(r.value());
}

}  // namespace packgen
