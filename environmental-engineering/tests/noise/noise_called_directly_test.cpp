// The noise procedures called directly, as the engine never calls them: list lengths and choices
// that its input coercion refuses first, and the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::with;
using ov::new_list;
using ov::new_str;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two list arguments, for the procedures that take levels with a matching list of durations or
// times.
ov::PyValues lists(ov::PyValues a, ov::PyValues b) {
    return {new_list(std::move(a)), new_list(std::move(b))};
}

// n copies of one level, followed by the metric text. For example, hours(300.0, 23, "ldn") breaks
// both the count and the level range at once.
ov::PyValues hours(double level, std::size_t n, const char* metric) {
    return {new_list(ov::PyValues(n, ov::new_float(level))), new_str(metric)};
}

TEST(NoiseDirect, ChecksInTheirOrder) {
    // The message of the shared sound-level check, with "every level" as its label.
    const char* every_level = "every level must be a sound level in dB between -50 and 250";
    // Most cases break two checks at once, so the expected message shows which check runs first.
    // For example, {300.0} for addition is out of range but is refused for its count. "Point" and
    // "point " show that the source and metric texts must match exactly, with no case folding or
    // trimming.
    const DirectRefusal cases[] = {
        {"add, one level",
         "enveng_decibel_addition",
         {new_list(floats({85.0}))},
         "give at least two levels"},
        {"add, no level", "enveng_decibel_addition", {new_list({})}, "give at least two levels"},
        {"add, count before levels",
         "enveng_decibel_addition",
         {new_list(floats({300.0}))},
         "give at least two levels"},
        {"add, NaN level",
         "enveng_decibel_addition",
         {new_list(floats({85.0, kNaN}))},
         every_level},
        {"background, levels before the comparison", "enveng_background_noise_correction",
         floats({300.0, 300.0}), "Lt and Lb must be a sound level in dB between -50 and 250"},
        {"background, background above total", "enveng_background_noise_correction",
         floats({80.0, 85.0}), "the total level must exceed the background level"},
        {"power, level before distance", "enveng_sound_power_to_pressure", floats({kNaN, 0.0, 2.0}),
         "Lw must be a sound level in dB between -50 and 250"},
        {"distance, distances before source", "enveng_noise_distance_attenuation",
         with(floats({90.0, 0.0, 80.0}), {"area"}), "r1 and r2 must be a positive number"},
        {"distance, sources compare exactly", "enveng_noise_distance_attenuation",
         with(floats({90.0, 10.0, 80.0}), {"Point"}), "source: point or line"},
        {"distance, no blanks", "enveng_noise_distance_attenuation",
         with(floats({90.0, 10.0, 80.0}), {"point "}), "source: point or line"},
        {"Leq, both lists empty", "enveng_equivalent_sound_level", lists({}, {}),
         "give one duration per level"},
        {"Leq, lengths before levels", "enveng_equivalent_sound_level",
         lists(floats({300.0}), floats({1.0, 2.0})), "give one duration per level"},
        {"Leq, levels before durations", "enveng_equivalent_sound_level",
         lists(floats({300.0}), floats({-1.0})), every_level},
        {"Leq, a NaN duration", "enveng_equivalent_sound_level",
         lists(floats({70.0, 80.0}), floats({1.0, kNaN})), "durations must be zero or positive"},
        {"Ldn, 25 hours", "enveng_day_night_level", hours(60.0, 25, "ldn"),
         "give 24 hourly levels, starting with the hour from midnight to 01:00"},
        {"Ldn, count before levels", "enveng_day_night_level", hours(300.0, 23, "ldn"),
         "give 24 hourly levels, starting with the hour from midnight to 01:00"},
        {"Ldn, levels before metric", "enveng_day_night_level", hours(300.0, 24, "LDN"),
         every_level},
        {"Ldn, metrics compare exactly", "enveng_day_night_level", hours(60.0, 24, "LDN"),
         "metric: ldn or lden"},
        {"dose, both lists empty", "enveng_occupational_noise_dose", lists({}, {}),
         "give one exposure time per level"},
        {"dose, levels before times", "enveng_occupational_noise_dose",
         lists(floats({-60.0}), floats({-1.0})), every_level},
    };
    // Each case is checked by itself, so one unexpected outcome does not hide the others.
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
