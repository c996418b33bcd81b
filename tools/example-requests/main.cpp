// example-requests: writes one request line for every worked example of the built-in model (the
// structured example of each capability, in pack order) and then one for every documented reading
// of a question that the pack says is answered (its stated inputs, in pack order). Piped into
// `ov-cli solve`, it gives the answers that a change meant to keep behaviour must leave alone
// (scripts/example-answers).
#include <cstdio>
#include <string>
#include <utility>

#include "engine/answer.h"
#include "json/json_value.h"
#include "json/json_write.h"
#include "model/loaded_model.h"
#include "model/worked_example.h"

namespace {

void put_line(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::fputs("usage: example-requests > requests (one JSON request per line)\n", stderr);
        return 2;
    }
    const ov::Model& model = enveng::loaded_model();
    int status = 0;
    for (const ov::Capability& capability : model.procedures) {
        auto example = enveng::read_worked_example(capability.structured_example);
        if (!example) {
            std::fprintf(stderr, "example-requests: %s: the structured example does not read\n",
                         capability.key.c_str());
            status = 1;
            continue;
        }
        put_line(enveng::worked_example_request(*example));
    }
    for (const ov::JsonValue& form : model.forms) {
        const ov::JsonValue* outcome = form.find("outcome");
        if (outcome == nullptr || !outcome->is_string() || outcome->as_string() != ov::kSolved)
            continue;
        ov::JsonObject request;
        request.set("key", *form.find("key"));
        request.set("inputs", *form.find("inputs"));
        put_line(ov::write_json(ov::JsonValue(std::move(request))));
    }
    return status;
}
