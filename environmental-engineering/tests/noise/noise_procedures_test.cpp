// The day-night levels with one loud hour at each change of penalty. The noise capabilities'
// templates, edges, other units and refusals are in cases/noise.json.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::expect_solved;

std::string day(const char* levels, const char* metric) {
    return std::string(R"({"L": )") + levels + R"(, "metric": ")" + metric + R"("})";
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

}  // namespace
