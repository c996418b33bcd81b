// Henry's constant converted and fed back in each of its forms. The gas-transfer capabilities'
// templates, edges, other units and refusals are in cases/gas_transfer.json.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

// Each rounded output of the worked example, fed back with its own form, gives Hpc again; the
// 12-digit rounding of three of the outputs shows in the last digit.
TEST(GasTransfer, ConversionRoundTrip) {
    struct Case {
        const char* form;
        const char* H;
        double H_pa_m3_per_mol;
    };
    const Case cases[] = {
        {"pa_m3_per_mol", "557.2875", 557.2875},
        {"atm_m3_per_mol", "0.0055", 557.2875},
        {"dimensionless", "0.22480724488", 557.287500001},
        {"atm", "304.395245", 557.2875},
        {"mol_per_m3_pa", "0.00179440593948", 557.287500001},
        {"m_per_atm", "0.181818181818", 557.287500001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const ov::Answer answer = harness::solve_json(
            "enveng_henry_constant_conversion",
            std::string(R"({"H": )") + c.H + R"(, "form": ")" + c.form + R"(", "T": "298.15 K"})");
        ASSERT_EQ(answer.outcome, ov::kSolved) << answer.message;
        ASSERT_EQ(answer.values[0].name, "H_pa_m3_per_mol");
        EXPECT_EQ(answer.values[0].value.as_double(), c.H_pa_m3_per_mol);
    }
}

}  // namespace
