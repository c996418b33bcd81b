// The noise capabilities end to end through `solve` with the built-in pack: the templates, the
// edge values their procedures document, the same inputs in other units, and every documented
// refusal with its message.
#include <gtest/gtest.h>

#include <string>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

using harness::expect_refused;
using harness::expect_same_answer;
using harness::expect_solved;
using harness::RefusedCase;
using harness::SolvedCase;

const char kLdnDay[] =
    "[50, 50, 50, 50, 50, 50, 50, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 60, 60, 60, 55, "
    "55]";
const char kLdenDay[] =
    "[48, 48, 48, 48, 48, 48, 48, 66, 66, 66, 66, 66, 66, 66, 66, 66, 66, 66, 66, 62, 62, 62, 62, "
    "52]";
const char kFlatDay[] =
    "[60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, "
    "60]";

std::string day(const char* levels, const char* metric) {
    return std::string(R"({"L": )") + levels + R"(, "metric": ")" + metric + R"("})";
}

TEST(Noise, SolvesTheTemplatesAndEdgeValues) {
    const SolvedCase cases[] = {
        // Decibel arithmetic
        {"add, two equal levels: 3.0103 dB more",
         "enveng_decibel_addition",
         R"({"L": [85, 85]})",
         {{"L_total", 88.0102999566}}},
        {"add, second template",
         "enveng_decibel_addition",
         R"({"L": [90, 87, 82, 75]})",
         {{"L_total", 92.2822047669}}},
        {"add, order does not matter",
         "enveng_decibel_addition",
         R"({"L": [86, 85]})",
         {{"L_total", 88.5390189104}}},
        {"add, above 250 with no check on the result",
         "enveng_decibel_addition",
         R"({"L": [250, 250]})",
         {{"L_total", 253.010299957}}},
        {"add, the lowest levels",
         "enveng_decibel_addition",
         R"({"L": [-50, -50]})",
         {{"L_total", -46.9897000434}}},
        {"background, worked example",
         "enveng_background_noise_correction",
         R"({"Lt": 85, "Lb": 80})",
         {{"L_source", 83.3491146137}}},
        {"background, second template",
         "enveng_background_noise_correction",
         R"({"Lt": 72, "Lb": 68})",
         {{"L_source", 69.7951916946}}},
        {"background far below leaves the total",
         "enveng_background_noise_correction",
         R"({"Lt": 250, "Lb": -50})",
         {{"L_source", 250.0}}},
        {"background, a small excess",
         "enveng_background_noise_correction",
         R"({"Lt": 80.0000001, "Lb": 80})",
         {{"L_source", 3.62215652572}}},
        // Propagation
        {"power to pressure, worked example",
         "enveng_sound_power_to_pressure",
         R"({"Lw": 110, "r": "20 m", "Qd": 2})",
         {{"Lp", 75.9976014031}}},
        {"power to pressure, second template",
         "enveng_sound_power_to_pressure",
         R"({"Lw": 95, "r": "5 m", "Qd": 1})",
         {{"Lp", 70.0285012731}}},
        {"power to pressure, Qd = 4 pi at 1 m",
         "enveng_sound_power_to_pressure",
         R"({"Lw": 100, "r": "1 m", "Qd": 12.566370614359172})",
         {{"Lp", 100.0}}},
        {"attenuation, point source",
         "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "80 m", "source": "point"})",
         {{"L2", 71.9382002602}}},
        {"attenuation, line source",
         "enveng_noise_distance_attenuation",
         R"({"L1": 75, "r1": "15 m", "r2": "120 m", "source": "line"})",
         {{"L2", 65.9691001301}}},
        {"attenuation, point: 6.0206 dB per doubling",
         "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "20 m", "source": "point"})",
         {{"L2", 83.9794000867}}},
        {"attenuation, line: 3.0103 dB per doubling",
         "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "20 m", "source": "line"})",
         {{"L2", 86.9897000434}}},
        {"attenuation, nearer raises the level",
         "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "80 m", "r2": "10 m", "source": "point"})",
         {{"L2", 108.06179974}}},
        {"attenuation, same distance",
         "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "10 m", "source": "line"})",
         {{"L2", 90.0}}},
        // Equivalent level
        {"Leq, worked example",
         "enveng_equivalent_sound_level",
         R"({"L": [70, 85, 60], "t": [4, 1, 3]})",
         {{"Leq", 76.522799105}}},
        {"Leq, second template",
         "enveng_equivalent_sound_level",
         R"({"L": [92, 78], "t": [2, 6]})",
         {{"Leq", 86.4693778478}}},
        {"Leq, durations in minutes",
         "enveng_equivalent_sound_level",
         R"({"L": [70, 85, 60], "t": [240, 60, 180]})",
         {{"Leq", 76.522799105}}},
        {"Leq, durations in seconds",
         "enveng_equivalent_sound_level",
         R"({"L": [70, 85, 60], "t": [14400, 3600, 10800]})",
         {{"Leq", 76.522799105}}},
        {"Leq, equal levels",
         "enveng_equivalent_sound_level",
         R"({"L": [70, 70], "t": [1, 3]})",
         {{"Leq", 70.0}}},
        {"Leq, a zero duration drops its interval",
         "enveng_equivalent_sound_level",
         R"({"L": [70, 120], "t": [1, 0]})",
         {{"Leq", 70.0}}},
        {"Leq, one interval",
         "enveng_equivalent_sound_level",
         R"({"L": [-50], "t": [2]})",
         {{"Leq", -50.0}}},
        // Day-night levels
        {"Ldn, first template",
         "enveng_day_night_level",
         day(kLdnDay, "ldn"),
         {{"L", 63.5436368222}}},
        {"Lden, second template",
         "enveng_day_night_level",
         day(kLdenDay, "lden"),
         {{"L", 64.8797423829}}},
        {"Ldn, flat 60 dB: nine night hours",
         "enveng_day_night_level",
         day(kFlatDay, "ldn"),
         {{"L", 66.4097805736}}},
        {"Lden, flat 60 dB: eight night and four evening hours",
         "enveng_day_night_level",
         day(kFlatDay, "lden"),
         {{"L", 66.3952430013}}},
        // Occupational dose
        {"dose, worked example",
         "enveng_occupational_noise_dose",
         R"({"L": [90, 95, 85], "hours": [4, 2, 2]})",
         {{"dose_percent", 112.5}, {"TWA", 90.8496433979}}},
        {"dose, second template",
         "enveng_occupational_noise_dose",
         R"({"L": [100, 88], "hours": [1, 7]})",
         {{"dose_percent", 116.312599785}, {"TWA", 91.0900605344}}},
        {"dose, eight hours at 80 dBA: 16.61 is not 5/log10(2)",
         "enveng_occupational_noise_dose",
         R"({"L": [80], "hours": [8]})",
         {{"dose_percent", 25.0}, {"TWA", 79.999783544}}},
        {"dose, eight hours at the criterion",
         "enveng_occupational_noise_dose",
         R"({"L": [90], "hours": [8]})",
         {{"dose_percent", 100.0}, {"TWA", 90.0}}},
        {"dose, 79.9 dBA does not count",
         "enveng_occupational_noise_dose",
         R"({"L": [79.9, 80], "hours": [8, 8]})",
         {{"dose_percent", 25.0}, {"TWA", 79.999783544}}},
    };
    for (const SolvedCase& c : cases) expect_solved(c);
}

// One loud hour in a quiet day shows that hour's penalty: 10 dB, 5 dB or none. Hours are the
// index of the hour's start, 0 being midnight.
TEST(Noise, DayNightPenaltiesByHour) {
    struct Case {
        int hour;
        double ldn;
        double lden;
    };
    const double night = 56.1979288407, day_ldn = 46.1983392257;
    const double night_lden = 56.1979286883, day_lden = 46.1983377019, evening = 51.1980269586;
    const Case cases[] = {
        {6, night, night_lden},  {7, day_ldn, day_lden}, {18, day_ldn, day_lden},
        {19, day_ldn, evening},  {21, day_ldn, evening}, {22, night, evening},
        {23, night, night_lden},
    };
    for (const Case& c : cases) {
        std::string levels = "[";
        for (int h = 0; h < 24; ++h)
            levels += std::string(h ? ", " : "") + (h == c.hour ? "60" : "0");
        levels += "]";
        expect_solved({"ldn, loud hour " + std::to_string(c.hour),
                       "enveng_day_night_level",
                       day(levels.c_str(), "ldn"),
                       {{"L", c.ldn}}});
        expect_solved({"lden, loud hour " + std::to_string(c.hour),
                       "enveng_day_night_level",
                       day(levels.c_str(), "lden"),
                       {{"L", c.lden}}});
    }
}

TEST(Noise, OtherUnitsGiveTheSameAnswer) {
    expect_same_answer("enveng_sound_power_to_pressure", R"({"Lw": 110, "r": "20 m", "Qd": 2})",
                       R"({"Lw": 110, "r": "2000 cm", "Qd": 2})");
    expect_same_answer("enveng_noise_distance_attenuation",
                       R"({"L1": 90, "r1": "10 m", "r2": "80 m", "source": "point"})",
                       R"({"L1": 90, "r1": "0.01 km", "r2": "8000 cm", "source": "Point"})");
}

TEST(Noise, RefusesWithTheDocumentedMessages) {
    const std::string add = "Adding sound levels in decibels: ";
    const std::string background = "Source level after removing background noise: ";
    const std::string power = "Sound pressure level from sound power level: ";
    const std::string distance = "Sound level at another distance (point or line source): ";
    const std::string leq = "Equivalent continuous sound level Leq: ";
    const std::string dose = "Occupational noise dose and 8-hour TWA (OSHA, 5 dB exchange): ";
    const std::string ldn = "Day-night (Ldn) and day-evening-night (Lden) sound levels: ";
    const std::string level = " must be a sound level in dB between -50 and 250.";
    const RefusedCase cases[] = {
        {"add, a level above 250", "enveng_decibel_addition", R"({"L": [85, 250.000001]})",
         "INVALID_INPUT", add + "every level" + level},
        {"add, a level below -50", "enveng_decibel_addition", R"({"L": [-50.000001, 85]})",
         "INVALID_INPUT", add + "every level" + level},
        {"add, one level", "enveng_decibel_addition", R"({"L": [85]})", "INVALID_INPUT",
         "L: needs at least 2 entries, got 1."},
        {"background, the level check first", "enveng_background_noise_correction",
         R"({"Lt": 300, "Lb": 80})", "INVALID_INPUT", background + "Lt and Lb" + level},
        {"background, equal levels", "enveng_background_noise_correction",
         R"({"Lt": 80, "Lb": 80})", "INVALID_INPUT",
         background + "the total level must exceed the background level."},
        {"background, energies equal as doubles", "enveng_background_noise_correction",
         R"({"Lt": 1e-300, "Lb": 0})", "INVALID_INPUT", background + "math domain error."},
        {"power, level above 250", "enveng_sound_power_to_pressure",
         R"({"Lw": 250.000001, "r": "20 m", "Qd": 2})", "INVALID_INPUT", power + "Lw" + level},
        {"power, zero distance", "enveng_sound_power_to_pressure",
         R"({"Lw": 110, "r": "0 m", "Qd": 2})", "INVALID_INPUT",
         power + "r and the directivity Qd must be a positive number."},
        {"power, zero directivity", "enveng_sound_power_to_pressure",
         R"({"Lw": 110, "r": "20 m", "Qd": 0})", "INVALID_INPUT",
         power + "r and the directivity Qd must be a positive number."},
        {"power, a sphere beyond the double range", "enveng_sound_power_to_pressure",
         R"({"Lw": 110, "r": "1e300 m", "Qd": 2})", "INVALID_INPUT", power + "math domain error."},
        {"distance, level below -50", "enveng_noise_distance_attenuation",
         R"({"L1": -50.5, "r1": "10 m", "r2": "80 m", "source": "point"})", "INVALID_INPUT",
         distance + "L1" + level},
        {"distance, negative distance", "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "-80 m", "source": "point"})", "INVALID_INPUT",
         distance + "r1 and r2 must be a positive number."},
        {"distance, ratio underflows to 0", "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "1e300 m", "r2": "1e-300 m", "source": "line"})", "INVALID_INPUT",
         distance + "math domain error."},
        {"distance, an unknown source", "enveng_noise_distance_attenuation",
         R"({"L1": 90, "r1": "10 m", "r2": "80 m", "source": "area"})", "INVALID_INPUT",
         "source: one of point, line; got 'area'."},
        {"Leq, a duration missing", "enveng_equivalent_sound_level",
         R"({"L": [70, 85, 60], "t": [4, 1]})", "INVALID_INPUT",
         leq + "give one duration per level."},
        {"Leq, a level above 250", "enveng_equivalent_sound_level",
         R"({"L": [70, 250.5], "t": [4, 1]})", "INVALID_INPUT", leq + "every level" + level},
        {"Leq, a negative duration with a positive total", "enveng_equivalent_sound_level",
         R"({"L": [70, 85], "t": [-1, 5]})", "INVALID_INPUT",
         leq + "durations must be zero or positive."},
        {"Leq, no time at all", "enveng_equivalent_sound_level", R"({"L": [70, 85], "t": [0, 0]})",
         "INVALID_INPUT", leq + "the total duration must be positive."},
        {"Leq, every term underflows", "enveng_equivalent_sound_level",
         R"({"L": [-50, -50], "t": [1e-320, 1e-320]})", "INVALID_INPUT",
         leq + "math domain error."},
        {"Ldn, 23 hours", "enveng_day_night_level",
         day("[60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, "
             "60, 60, 60]",
             "ldn"),
         "INVALID_INPUT", "L: needs at least 24 entries, got 23."},
        {"Ldn, a level below -50", "enveng_day_night_level",
         day("[60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, "
             "60, 60, 60, -50.5]",
             "ldn"),
         "INVALID_INPUT", ldn + "every level" + level},
        {"dose, an exposure time missing", "enveng_occupational_noise_dose",
         R"({"L": [90, 95, 85], "hours": [4, 2]})", "INVALID_INPUT",
         dose + "give one exposure time per level."},
        {"dose, a negative time", "enveng_occupational_noise_dose",
         R"({"L": [90, 95], "hours": [4, -2]})", "INVALID_INPUT",
         dose + "exposure times must be zero or positive."},
        {"dose, every level below 80", "enveng_occupational_noise_dose",
         R"({"L": [79.9, 60], "hours": [8, 8]})", "INVALID_INPUT",
         dose + "no exposure at or above 80 dBA: the dose is zero."},
        {"dose, no time at the counted levels", "enveng_occupational_noise_dose",
         R"({"L": [90, 60], "hours": [0, 8]})", "INVALID_INPUT",
         dose + "no exposure at or above 80 dBA: the dose is zero."},
    };
    for (const RefusedCase& c : cases) expect_refused(c);
}

// 4 pi r^2 that underflows to 0 is a division by zero of the runtime: an internal error, as
// documented, never a wrong level.
TEST(Noise, ASphereThatUnderflowsEndsAsInternalError) {
    harness::expect_internal_error({"r of 1e-170 m", "enveng_sound_power_to_pressure",
                                    R"({"Lw": 110, "r": "1e-170 m", "Qd": 2})",
                                    "internal error: ZeroDivision\n"});
}

TEST(Noise, ThroughOvCli) {
    const std::vector<std::string> lines = harness::ov_cli_solve({
        harness::request_line("enveng_decibel_addition", R"({"L": [85, 85]})"),
        harness::request_line("enveng_occupational_noise_dose",
                              R"({"L": [90, 95, 85], "hours": [4, 2, 2]})"),
        harness::request_line("enveng_background_noise_correction", R"({"Lt": 80, "Lb": 80})"),
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("outcome":"SOLVED","message":"","value":88.0102999566,"unit":"",)"
                            R"("solved_for":"L_total","values":[["L_total",88.0102999566,""]])"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("values":[["dose_percent",112.5,""],["TWA",90.8496433979,""]])"),
              std::string::npos)
        << lines[1];
    EXPECT_EQ(lines[2],
              R"({"outcome":"INVALID_INPUT","message":"Source level after removing background )"
              R"(noise: the total level must exceed the background level.","value":null,)"
              R"("unit":null,"solved_for":"L_source","si":[["Lt",80.0],["Lb",80.0]]})");
}

}  // namespace
