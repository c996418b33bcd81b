// The JSON reader on any bytes, its fast path against the general reader. A document that reads
// writes back as valid UTF-8 and reads again to the same value, written the same; an error names
// its line and column, and written into a reply it stays valid UTF-8.
#include "json/json_read.h"

#include "fuzz_checks.h"
#include "json/json_write.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

bool ends_with_position(std::string_view message) {
    // " at line {L} column {C}", both 1-based.
    const std::size_t at = message.rfind(" at line ");
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view rest = message.substr(at + 9);
    auto number = [&rest] {
        std::size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        const bool ok = n > 0 && rest[0] != '0';
        rest.remove_prefix(n);
        return ok;
    };
    if (!number() || !rest.starts_with(" column ")) return false;
    rest.remove_prefix(8);
    return number() && rest.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bytes_text(data, size);
    const Checked<JsonValue> doc = read_json(text);
    // The fast path reads exactly what the general reader reads, to the same tree.
    const Checked<JsonValue> full = read_json_full(text);
    require(doc.ok() == full.ok(), "the fast path accepts what the general reader accepts", text);
    if (doc.ok()) {
        require(doc.value() == full.value() && write_json(doc.value()) == write_json(full.value()),
                "the fast path reads the same document", text);
    } else {
        require(doc.message() == full.message(), "an error is the general reader's", text);
    }
    if (!doc.ok()) {
        require(ends_with_position(doc.message()), "an error names its line and column",
                doc.message());
        require(is_valid_utf8(write_json(JsonValue(doc.message()))),
                "an error message is written as valid UTF-8", doc.message());
        return 0;
    }
    const std::string written = write_json(doc.value());
    require(is_valid_utf8(written), "a document is written as valid UTF-8", written);
    const Checked<JsonValue> again = read_json(written);
    require(again.ok(), "a written document reads again", written);
    require(again.value() == doc.value(), "a written document reads as the same value", written);
    require(write_json(again.value()) == written, "writing is stable", written);
    return 0;
}
