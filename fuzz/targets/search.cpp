// The capability search on any query text, with the limit from the first byte. The reply is valid
// UTF-8 and a JSON array of at most `limit` results, each a distinct capability of the model with
// its six keys, best score first.
#include "reader/search.h"

#include <cmath>
#include <iterator>
#include <set>

#include "fuzz_checks.h"
#include "model/loaded_model.h"

using namespace ov;
using namespace ov::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Model& model = enveng::loaded_model();
    const std::size_t limit = data[0] % 128;
    const std::string_view query = bytes_text(data + 1, size - 1);
    const std::string reply = search_capabilities(model, query, limit);
    const JsonValue results = require_json_reply(reply);
    require(results.is_array() && results.size() <= limit, "at most `limit` results", reply);

    static constexpr std::string_view kKeys[] = {"key",   "name",  "kind",
                                                 "topic", "score", "snippet"};
    std::set<std::string> seen;
    double previous = INFINITY;
    for (const JsonValue& hit : results.as_array()) {
        require(hit.is_object() && hit.size() == std::size(kKeys), "a result has six keys", reply);
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            require(hit.as_object().member(i).key == kKeys[i], "a result's keys in order", reply);
        }
        const JsonValue* key = hit.find("key");
        require(key->is_string() && seen.insert(key->as_string()).second,
                "each capability at most once", reply);
        bool known = false;
        for (const Capability& c : model.procedures) known = known || c.key == key->as_string();
        require(known, "a result is a capability of the model", reply);
        const JsonValue* score = hit.find("score");
        require(score->is_number() && score->as_double() >= 0 && score->as_double() <= previous,
                "best score first", reply);
        previous = score->as_double();
    }
    return 0;
}
