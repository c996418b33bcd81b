// The air-pollution procedures called directly, as the engine never calls them: a Bool number of
// trays, and a second run of the same call. The direct calls' refusals are in
// cases/air_procedures_direct.json.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::floats;
using harness::with;

TEST(AirProceduresDirect, ABoolIsAWholeNumberOfTrays) {
    ov::PyValues args = floats({5e-05, 2000.0, 1.2, 1.8e-05, 5.0, 2.0, 10.0});
    args.push_back(ov::new_bool(true));
    const ov::PyResult r = harness::call_procedure("enveng_settling_chamber_efficiency", args);
    ASSERT_TRUE(r.ok()) << r.error().message();
}

// The re-run of the self-check gives bit-identical outputs: residual 0 through solve.
TEST(AirProceduresDirect, SecondRunIsIdentical) {
    const ov::PyValues args = with(floats({0.1, 5.0, 50.0}), {"c", "rural"});
    const ov::PyResult first =
        harness::call_procedure("enveng_max_ground_concentration_briggs", args);
    const ov::PyResult second =
        harness::call_procedure("enveng_max_ground_concentration_briggs", args);
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(ov::py_repr(first.value()), ov::py_repr(second.value()));
}

}  // namespace
