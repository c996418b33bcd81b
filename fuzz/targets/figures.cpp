// The figure request on any text, on the built-in model. The reply is valid UTF-8 and a JSON
// array of at most four figures, each with its four texts, and each drawing one well-formed XML
// document. Time comes from a clock that steps on every reading, so that one input always takes
// the same path and a sweep ends after a bounded number of re-solves.
#include "figures/driver/figures_json.h"
#include "fuzz_checks.h"
#include "harness/xml_check.h"
#include "model/loaded_model.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

std::int64_t stepping_clock() {
    static std::int64_t now_ns = 0;
    return now_ns += 500'000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply =
        figures::figures_json(enveng::loaded_model(), bytes_text(data, size), stepping_clock);
    const JsonValue list = require_json_reply(reply);
    require(list.is_array() && list.size() <= 4, "at most four figures", reply);
    static constexpr std::string_view kKeys[] = {"slug", "title", "svg", "caption"};
    for (const JsonValue& figure : list.as_array()) {
        require(figure.is_object() && figure.size() == 4, "a figure has four texts", reply);
        for (std::size_t i = 0; i < 4; ++i) {
            const JsonMember& m = figure.as_object().member(i);
            require(m.key == kKeys[i] && m.value.is_string(), "a figure's texts in order", reply);
        }
        const std::string& svg = figure.find("svg")->as_string();
        const std::string error = figtest::xml_error(svg);
        require(error.empty(), "a figure is well-formed XML", error + "\n" + svg);
    }
    return 0;
}
