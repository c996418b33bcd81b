#pragma once
// The structured worked example of every capability of the built-in model, read as a call: the
// key and the inputs of solve(...). One that does not read fails the test and is left out.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/loaded_model.h"
#include "model/worked_example.h"
#include "pack/model.h"

namespace harness {

inline std::vector<enveng::WorkedExample> worked_examples() {
    std::vector<enveng::WorkedExample> calls;
    for (const ov::Capability& cap : enveng::loaded_model().procedures) {
        std::optional<enveng::WorkedExample> call =
            enveng::read_worked_example(cap.structured_example);
        EXPECT_TRUE(call.has_value()) << cap.structured_example;
        if (call) calls.push_back(std::move(*call));
    }
    return calls;
}

}  // namespace harness
