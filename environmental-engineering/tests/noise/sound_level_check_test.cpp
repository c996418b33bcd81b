// The check of every sound-level input of the noise procedures: its bounds, its message and the
// order in which it examines the items.
#include <gtest/gtest.h>

#include <limits>

#include "harness/non_finite.h"
#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "topics/noise/sound_levels.h"

namespace {

using harness::floats;

using harness::kInf;
using harness::kNaN;

std::string outcome(const ov::PyStatus& status) {
    return status.ok() ? "ok" : status.error().message();
}

TEST(SoundLevelCheck, BoundsAreInclusiveAndFinite) {
    struct Case {
        const char* name;
        ov::PyValues levels;
        const char* outcome;
    };
    const char* refused = "every level must be a sound level in dB between -50 and 250";
    const Case cases[] = {
        {"both bounds", floats({-50.0, 250.0}), "ok"},
        {"an empty list", {}, "ok"},
        {"an Int level", {ov::new_int(85)}, "ok"},
        {"just below -50", floats({85.0, -50.000001}), refused},
        {"just above 250", floats({250.000001}), refused},
        {"NaN", floats({kNaN}), refused},
        {"infinity", floats({kInf}), refused},
        {"minus infinity", floats({-kInf}), refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(enveng::require_sound_levels(ov::new_list(c.levels), "every level")),
                  c.outcome);
    }
}

TEST(SoundLevelCheck, TheMessageNamesTheLabel) {
    EXPECT_EQ(outcome(enveng::require_sound_levels(ov::new_list(floats({300.0})), "Lt and Lb")),
              "Lt and Lb must be a sound level in dB between -50 and 250");
}

// Any iterable is taken item by item; a value that is not one is a Type error, not a refusal.
TEST(SoundLevelCheck, TakesAnyIterable) {
    EXPECT_EQ(outcome(enveng::require_sound_levels(ov::new_tuple(floats({85.0, 300.0})), "L")),
              "L must be a sound level in dB between -50 and 250");
    const ov::PyStatus not_iterable = enveng::require_sound_levels(ov::new_float(85.0), "L");
    ASSERT_FALSE(not_iterable.ok());
    EXPECT_EQ(not_iterable.error().kind(), ov::PyErrorKind::Type);
}

// Two comparisons per level, the upper one only after the lower one held, none for a level that
// is not finite; the walk stops at the first refused level.
TEST(SoundLevelCheck, ComparesOnlyWhatItMust) {
    struct Case {
        const char* name;
        ov::PyValues levels;
        std::uint64_t steps;
    };
    const Case cases[] = {
        {"two levels", floats({85.0, 90.0}), 4},
        {"NaN", floats({kNaN, 85.0}), 0},
        {"below the range", floats({-60.0, 85.0}), 1},
        {"above the range, later level not examined", floats({300.0, 85.0}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::PyValue list = ov::new_list(c.levels);
        EXPECT_EQ(harness::work_of([&] { return enveng::require_sound_levels(list, "L"); }),
                  c.steps);
    }
}

}  // namespace
