// The waste generation called directly with a Bool population, as the engine never calls it. The
// other direct calls of the solid-waste procedures are in cases/solid_waste_direct.json.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using ov::new_float;

// A Bool is an integer value, as it is to Python.
TEST(SolidWasteDirect, ABoolIsAPopulationOfOne) {
    const ov::PyResult r = harness::call_procedure(
        "enveng_solid_waste_generation",
        {ov::new_bool(true), new_float(1.5), new_float(400.0), new_float(15.0)});
    ASSERT_TRUE(r.ok()) << r.error().message();
}

}  // namespace
