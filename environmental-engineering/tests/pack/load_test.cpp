// The engine's loader reads the built-in pack into the model the program runs on.
#include <gtest/gtest.h>

#include "model/embedded_pack.h"
#include "pack/load_pack.h"

namespace {

TEST(PackLoad, BuiltInPackLoads) {
    ov::Checked<ov::Model> loaded = ov::load_pack(enveng::embedded_pack());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const ov::Model& m = *loaded;
    EXPECT_EQ(m.model, "environmental_engineering");
    EXPECT_EQ(m.distribution, "environmental-engineering-orvane");
    EXPECT_EQ(m.version, "1.0.0");
    // These counts are fixed by the committed pack, so any change to the sources must update them
    // as well as regenerate the pack.
    EXPECT_EQ(m.procedures.size(), 99u);
    EXPECT_EQ(m.formulas.size(), 0u);
    EXPECT_EQ(m.kinds.size(), 69u);
    EXPECT_EQ(m.labels.size(), 317u);
    EXPECT_EQ(m.forms.size(), 415u);
    ASSERT_TRUE(m.terms.is_object());
    EXPECT_EQ(m.terms.size(), 7u);
    // Loading leaves no native hook set, even though every procedure is marked native below.
    EXPECT_EQ(m.native_hook, nullptr);
}

TEST(PackLoad, DeclarationsReadAsDeclared) {
    ov::Checked<ov::Model> loaded = ov::load_pack(enveng::embedded_pack());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const ov::Model& m = *loaded;
    std::size_t optional = 0;
    for (const ov::Capability& cap : m.procedures) {
        SCOPED_TRACE(cap.key);
        EXPECT_TRUE(cap.native);
        EXPECT_TRUE(cap.conditions.empty() && cap.equations.empty() && cap.keywords.empty());
        EXPECT_EQ(cap.templates.size(), 2u);
        for (const ov::OutputSpec& out : cap.outputs) EXPECT_EQ(out.expr, nullptr);
        // Each input whose required flag is false adds one to the count of optional inputs.
        for (const ov::InputSpec& in : cap.inputs) optional += in.required ? 0 : 1;
    }
    EXPECT_EQ(optional, 9u);

    // Integer bounds are JSON integers, so messages print "1", not "1.0".
    const ov::Capability* chamber = ov::find_procedure(m, "enveng_settling_chamber_efficiency");
    ASSERT_NE(chamber, nullptr);
    // This relies on the tray count N being the chamber's last declared input.
    const ov::InputSpec& trays = chamber->inputs.back();
    EXPECT_EQ(trays.symbol, "N");
    ASSERT_TRUE(trays.min && trays.max);
    // Bounds keep their JSON text, so an integer bound prints as "1" and "100".
    EXPECT_EQ(trays.min->text, "1");
    EXPECT_EQ(trays.max->text, "100");
    EXPECT_EQ(chamber->structured_example,
              "solve('enveng_settling_chamber_efficiency', dp='5e-05 m', rho_p='2000 kg/m^3', "
              "rho_g='1.2 kg/m^3', mu='1.8e-05 Pa*s', L='5 m', W='2 m', Q='10 m^3/s', N=1)");

    const ov::Kind* dt = ov::find_kind(m, "temperature_difference");
    ASSERT_NE(dt, nullptr);
    // temperature_difference is the kind whose difference flag the pack sets.
    EXPECT_TRUE(dt->difference);
}

}  // namespace
