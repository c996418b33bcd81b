// The field oxygen transfer called directly, as the engine never calls it. The refusals of the
// wastewater procedures called directly are in cases/wastewater_procedures_direct.json.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::floats;

// An absent Fp reaches the procedure as None and counts as 1.0; the result is the one for Fp 1.
TEST(WastewaterProceduresDirect, AbsentFpCountsAsOne) {
    ov::PyValues without =
        floats({0.027777777777777776, 0.6, 0.95, 1.024, 0.00826, 0.00909, 0.002, 298.15});
    ov::PyValues with_one = without;
    without.push_back(ov::new_none());
    with_one.push_back(ov::new_float(1.0));
    const ov::PyResult a = harness::call_procedure("enveng_field_oxygen_transfer", without);
    const ov::PyResult b = harness::call_procedure("enveng_field_oxygen_transfer", with_one);
    ASSERT_TRUE(a.ok()) << a.error().message();
    ASSERT_TRUE(b.ok()) << b.error().message();
    EXPECT_EQ(ov::py_repr(a.value()), ov::py_repr(b.value()));
}

}  // namespace
