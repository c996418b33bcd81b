// The gas-transfer procedures called directly, as the engine never calls them: a form that its
// input coercion refuses first, an absent molar mass, and the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using ov::new_float;
using ov::new_none;
using ov::new_str;

// Every comparison with NaN is false, so a NaN fails each positive-number check it reaches.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Arguments come in the procedure's order: H, form, T.
ov::PyValues conversion(double H, const char* form, double T) {
    return {new_float(H), new_str(form), new_float(T)};
}

TEST(GasTransferDirect, ChecksInTheirOrder) {
    const char* forms =
        "form: pa_m3_per_mol, atm_m3_per_mol, dimensionless, atm, mol_per_m3_pa, m_per_atm";
    // Each case breaks more than one check and expects the message of the first, which fixes the
    // order. In "H before the form", a NaN H and the unknown form bar give the H message. An
    // upper-case form name is refused with the list of forms, and a string B is refused as not a
    // finite number.
    const DirectRefusal cases[] = {
        {"forms compare exactly", "enveng_henry_constant_conversion",
         conversion(0.0055, "ATM_M3_PER_MOL", 298.15), forms},
        {"H before the form", "enveng_henry_constant_conversion", conversion(kNaN, "bar", 298.15),
         "H and T must be a positive number"},
        {"p and H before M",
         "enveng_henry_law_equilibrium",
         {new_float(0.0), new_float(557.2875), new_float(-1.0)},
         "p and H must be a positive number"},
        {"a NaN molar mass", "enveng_henry_law_equilibrium", floats({101.325, 557.2875, kNaN}),
         "the molar mass M must be a positive number"},
        {"temperatures before B", "enveng_henry_temperature_dependence",
         floats({1.3e-05, kNaN, 0.0, 298.15}), "Hcp, T and Tref must be a positive number"},
        {"B not a number",
         "enveng_henry_temperature_dependence",
         {new_float(1.3e-05), new_str("1500"), new_float(283.15), new_float(298.15)},
         "every input must be a finite number"},
        {"two-film, coefficients before concentrations", "enveng_two_film_transfer",
         floats({0.0, 0.005, 0.2, -1.0, -1.0}), "kl, kg and H must be a positive number"},
        {"stripping, effluent before the air ratio", "enveng_air_stripping_tower",
         floats({0.05, 1e-9, 0.2, 0.0002, 0.0003, 1.0}),
         "the effluent concentration must be below the influent"},
    };
    // Each refusal calls the procedure directly and compares its message.
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// Without a molar mass the outputs that need it are left out, not set to None.
TEST(GasTransferDirect, AnAbsentMolarMassLeavesItsOutputsOut) {
    // A None molar mass leaves only C: 101.325 over 557.2875 is 1/5.5, shown rounded to 12 digits
    // as 0.181818181818.
    const ov::PyResult r = harness::call_procedure(
        "enveng_henry_law_equilibrium", {new_float(101.325), new_float(557.2875), new_none()});
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(ov::py_repr(r.value()), "{'C': 0.181818181818}");
}

}  // namespace
