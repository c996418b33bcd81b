// The theoretical oxygen demand of a formula whose count is beyond int()'s 4300 digits: refused
// with the runtime's own message. The other cases of the ultimate BOD, the oxygen demand, the
// reaeration formulas and the theta correction are in cases/oxygen_demand_and_rate_constants.json.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

TEST(OxygenDemandAndRateConstants, RefusesACountBeyondTheIntegerLimit) {
    harness::expect_refused(
        {"a count beyond int()'s 4300 digits", "enveng_theoretical_oxygen_demand",
         R"({"formula": "CH)" + std::string(4301, '9') + R"(", "nitrification": "no"})",
         "INVALID_INPUT",
         "Theoretical oxygen demand of an organic compound: Exceeds the limit (4300 digits) for "
         "integer string conversion: value has 4301 digits; use sys.set_int_max_str_digits() to "
         "increase the limit."});
}

}  // namespace
