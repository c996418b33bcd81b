// The solid-waste procedures called directly, as the engine never calls them: a population that
// its input coercion refuses first, empty lists, and the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using ov::new_float;
using ov::new_int;
using ov::new_list;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ov::PyValues generation(ov::PyValue pop, double rate) {
    return {std::move(pop), new_float(rate), new_float(400.0), new_float(15.0)};
}

ov::PyValues moisture(ov::PyValues m, ov::PyValues w) {
    return {new_list(std::move(m)), new_list(std::move(w))};
}

TEST(SolidWasteDirect, ChecksInTheirOrder) {
    const char* population = "the population must be a whole number of at least 1";
    const DirectRefusal cases[] = {
        {"moisture, both lists empty", "enveng_waste_moisture_content", moisture({}, {}),
         "give one moisture fraction per component mass"},
        {"moisture, a NaN mass", "enveng_waste_moisture_content",
         moisture(floats({kNaN}), floats({0.5})), "every mass must be zero or positive"},
        {"moisture, a negative fraction", "enveng_waste_moisture_content",
         moisture(floats({10.0}), floats({-0.1})),
         "every moisture fraction must lie between 0 and 1"},
        {"moisture, fractions before the total", "enveng_waste_moisture_content",
         moisture(floats({0.0}), floats({kNaN})),
         "every moisture fraction must lie between 0 and 1"},
        {"generation, no population", "enveng_solid_waste_generation", generation(new_int(0), 1.5),
         population},
        {"generation, a population before the rate", "enveng_solid_waste_generation",
         generation(new_int(-5), 0.0), population},
        {"generation, a float population, even a whole one", "enveng_solid_waste_generation",
         generation(new_float(50000.0), 1.5), population},
        {"life, NaN cover", "enveng_landfill_life", floats({2e6, 1.5, 600.0, kNaN, 0.0}),
         "the cover ratio must lie between 0 and 1"},
        {"gas, the four positives before t", "enveng_landfill_gas_generation",
         floats({3.0, 0.1, 1e-9, 0.0, -1.0}), "M, L0, k and tc must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// A Bool is an integer value, as it is to Python.
TEST(SolidWasteDirect, ABoolIsAPopulationOfOne) {
    const ov::PyResult r = harness::call_procedure("enveng_solid_waste_generation",
                                                   generation(ov::new_bool(true), 1.5));
    ASSERT_TRUE(r.ok()) << r.error().message();
}

}  // namespace
