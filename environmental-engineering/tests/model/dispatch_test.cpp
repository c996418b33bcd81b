// The dispatch table against the built-in pack, and the dispatcher's handling of keys and inputs.
#include "model/dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_rows.h"
#include "model/loaded_model.h"

namespace {

using model_test::keywords;
using model_test::not_handled;

// The table must have the same 99 rows, in the same order, as the pack's procedures, with matching
// input symbols and required flags. The lookup must return the address of that very row, not a
// copy.
TEST(DispatchTable, AgreesWithThePackRowForRow) {
    const ov::Model& model = enveng::loaded_model();
    const auto table = enveng::dispatch_table();
    ASSERT_EQ(table.size(), 99u);
    ASSERT_EQ(model.procedures.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ov::Capability& capability = model.procedures[i];
        SCOPED_TRACE(capability.key);
        EXPECT_EQ(table[i].key, capability.key);
        ASSERT_EQ(table[i].inputs.size(), capability.inputs.size());
        for (std::size_t k = 0; k < capability.inputs.size(); ++k) {
            EXPECT_EQ(table[i].inputs[k].symbol, capability.inputs[k].symbol);
            EXPECT_EQ(table[i].inputs[k].required, capability.inputs[k].required);
        }
        EXPECT_EQ(enveng::find_dispatch_row(capability.key), &table[i]);
    }
}

// Each listed key must have a row whose procedure pointer is set.
TEST(DispatchTable, HoldsTheAirPollutionProcedures) {
    const std::vector<std::string> air = {
        "enveng_briggs_plume_rise",
        "enveng_mass_concentration_to_ppm",
        "enveng_max_ground_concentration_briggs",
        "enveng_max_ground_concentration_ratio",
        "enveng_plume_concentration_stability",
        "enveng_plume_mixing_lid",
        "enveng_ppm_to_mass_concentration",
        "enveng_settling_chamber_efficiency",
        "enveng_so2_emission",
        "enveng_stability_class",
        "enveng_stack_plume_ground_concentration",
        "enveng_wind_power_law",
    };
    for (const std::string& key : air) {
        const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_NE(row->procedure, nullptr) << key;
    }
}

// The lookup is exact. Changed case, a trailing space, a prefix, an empty key and an unknown key
// all miss, and dispatch_native reports NotHandled rather than an error.
TEST(DispatchNative, MatchesKeysByteForByte) {
    const ov::KeywordMap given = keywords({{"u1", 4.0}, {"z1", 10.0}, {"z2", 100.0}, {"p", 0.15}});
    EXPECT_NE(model_test::computed(enveng::dispatch_native("enveng_wind_power_law", given)),
              nullptr);
    for (const char* key :
         {"ENVENG_WIND_POWER_LAW", "enveng_wind_power_law ", "enveng_wind", "", "enveng_nope"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(enveng::find_dispatch_row(key), nullptr);
        EXPECT_TRUE(not_handled(enveng::dispatch_native(key, given)));
    }
}

// A procedure that records what it was given.
std::vector<ov::PyKind> g_seen_kinds;
// The call counter is shared by every test in this file, so a test that counts calls resets it
// first.
int g_calls = 0;
// Records the kind of each positional argument and returns a dict whose "n" is the argument count.
ov::PyResult record_arguments(std::span<const ov::PyValue> args) {
    ++g_calls;
    g_seen_kinds.clear();
    for (const ov::PyValue& a : args) g_seen_kinds.push_back(a.kind());
    return ov::new_dict({{ov::new_str("n"), ov::new_int(static_cast<std::int64_t>(args.size()))}});
}

// Arguments go in the order the inputs are declared. Each optional input that is not given is
// passed as None in its own slot.
TEST(DispatchRow, PassesNoneForOptionalInputsInTheirPlace) {
    const enveng::DeclaredInput inputs[] = {{"D1", true},  {"D2", true},  {"P", true},
                                            {"B1", false}, {"B2", false}, {"f", false}};
    const enveng::DispatchRow row = model_test::fake_row(inputs, record_arguments);
    using K = ov::PyKind;

    const ov::NativeOutcome out =
        enveng::dispatch_row(row, keywords({{"D1", 8.0}, {"D2", 3.0}, {"P", 0.1}}));
    ASSERT_NE(model_test::computed(out), nullptr);
    EXPECT_EQ(g_seen_kinds,
              (std::vector<K>{K::Float, K::Float, K::Float, K::None, K::None, K::None}));

    // Giving only B2 fills the fifth slot and leaves B1 and f as None.
    enveng::dispatch_row(row, keywords({{"D1", 8.0}, {"D2", 3.0}, {"P", 0.1}, {"B2", 7.0}}));
    EXPECT_EQ(g_seen_kinds,
              (std::vector<K>{K::Float, K::Float, K::Float, K::None, K::Float, K::None}));
}

// A missing required input returns NotHandled before the procedure is called, so the counter stays
// at 0.
TEST(DispatchRow, MissingRequiredInputIsNotHandledWithoutACall) {
    const enveng::DeclaredInput inputs[] = {{"V", true}, {"Q", true}};
    const enveng::DispatchRow row = model_test::fake_row(inputs, record_arguments);
    g_calls = 0;
    EXPECT_TRUE(not_handled(enveng::dispatch_row(row, keywords({{"V", 100.0}, {"x", 1.0}}))));
    EXPECT_EQ(g_calls, 0);
    // Entries that no input declares are ignored; the procedure runs, then its re-run.
    EXPECT_NE(model_test::computed(
                  enveng::dispatch_row(row, keywords({{"V", 100.0}, {"Q", 2.0}, {"x", 1.0}}))),
              nullptr);
    EXPECT_EQ(g_calls, 2);
}

// A row with a null procedure returns NotHandled even when its inputs are all given.
TEST(DispatchRow, ARowWithoutAProcedureIsNotHandled) {
    const enveng::DeclaredInput inputs[] = {{"V", true}};
    const enveng::DispatchRow row = model_test::fake_row(inputs, nullptr);
    EXPECT_TRUE(not_handled(enveng::dispatch_row(row, keywords({{"V", 1.0}}))));
}

}  // namespace
