// The catalogue reader on any text: the first byte picks the document (even: the catalogue index,
// odd: a model's catalogue document), the rest is its text. A document is read into its records or
// refused with an error that says why; one that reads is one JSON document, which the engine's JSON
// writes as valid UTF-8 and reads again.
#include "catalogue/catalogue_reader.h"

#include <string>

#include "catalogue/raw_json.h"
#include "fuzz_checks.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

template <typename T>
void require_one_result(const Checked<T>& read, std::string_view text) {
    if (!read) {
        require(!read.message().empty(), "a refused document says why", text);
        return;
    }
    const Checked<RawJson> raw = read_raw_json(text, kCatalogueMaxDepth);
    require(raw.ok(), "a document that reads is one JSON document", text);
    const std::string written = write_json(to_json_value(*raw));
    require(is_valid_utf8(written), "its JSON is written as valid UTF-8", written);
    require(read_json(written).ok(), "its JSON reads again", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = bytes_text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        require_one_result(read_catalogue_index(text), text);
        return 0;
    }
    require_one_result(read_model_doc(text), text);
    return 0;
}
