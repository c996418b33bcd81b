/*
 * Reads JSON text, giving a default JsonValue when reading fails.
 */
#include "shell/json/lenient_json.h"

#include "json/json_read.h"

namespace ov::shell {

JsonValue read_json_or_null(std::string_view text) {
    Checked<JsonValue> read = read_json(text);
    return read ? std::move(read).value() : JsonValue();
}

}  // namespace ov::shell
