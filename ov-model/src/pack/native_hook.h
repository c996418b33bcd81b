#pragma once
// The model's entry to its compiled procedures. `solve` builds the keyword map of one request
// (declared input symbol → converted input, only the inputs the request gave) and lends it to the
// hook for one call; the hook answers with a NativeOutcome.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "coerce/typed_input.h"
#include "json/json_value.h"
#include "lib/small_string_map.h"

namespace ov {

using KeywordMap = SmallStringMap<TypedInput>;

struct NativeOutcome {
    // The procedure's outputs (symbol, JSON value) in the order it returned them, and the
    // self-check residual of its re-run.
    struct Computed {
        std::vector<std::pair<std::string, JsonValue>> outputs;
        double residual = 0.0;
    };
    // The procedure refused its inputs; the message is a lower-case clause without a full stop.
    struct Invalid {
        std::string message;
    };
    // The hook has no procedure for the key, or the procedure failed with an error other than a
    // value error.
    struct NotHandled {};

    std::variant<Computed, Invalid, NotHandled> result = NotHandled{};
};

// A plain function without captured state.
using NativeHook = NativeOutcome (*)(std::string_view key, const KeywordMap& inputs);

}  // namespace ov
