// The atmosphere a plume is released into: the wind speed at another height by the power law, and
// the Pasquill stability class by Turner's table.
#include <array>
#include <string_view>

#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_routines.h"
#include "kit/procedure_support.h"

namespace enveng {

// u2 = u1 * ((z2 / z1) ** p), for 0 < p < 1.
PyResult enveng_wind_power_law(const PyValue& u1, const PyValue& z1, const PyValue& z2,
                               const PyValue& p) {
    OV_CHECK(require_positive("u1, z1 and z2", {u1, z1, z2}));
    OV_TRY(exponent_ok, py_lt(new_float(0.0), p));
    if (exponent_ok) {
        OV_TRY_ASSIGN(exponent_ok, py_lt(p, new_float(1.0)));
    }
    OV_CHECK(require(exponent_ok, "the exponent p must lie between 0 and 1"));

    OV_TRY(ratio, py_truediv(z2, z1));
    OV_TRY(factor, py_pow(ratio, p));
    OV_TRY(u2, py_mul(u1, factor));
    return finish_outputs({{"u2", u2}});
}

namespace {

// Turner's table: a row per wind band (u < 2, < 3, < 5, < 6, >= 6 m/s), a column per condition
// other than "overcast", in the order of kTurnerColumns. "" marks the two nights without a class.
constexpr std::array<std::string_view, 5> kTurnerColumns = {"strong", "moderate", "slight",
                                                            "night_cloudy", "night_clear"};
constexpr std::array<std::array<std::string_view, 5>, 5> kTurnerTable = {{
    {"A", "A-B", "B", "", ""},
    {"A-B", "B", "C", "E", "F"},
    {"B", "B-C", "C", "D", "E"},
    {"C", "C-D", "D", "D", "D"},
    {"C", "D", "D", "D", "D"},
}};
constexpr std::array<double, 4> kWindBandLimits = {2.0, 3.0, 5.0, 6.0};

// The row of the first band limit that u lies below; the last row from 6 m/s up.
ov::Result<std::size_t> wind_band(const PyValue& u) {
    for (std::size_t band = 0; band < kWindBandLimits.size(); ++band) {
        OV_TRY(below, py_lt(u, new_float(kWindBandLimits[band])));
        if (below) return band;
    }
    return kWindBandLimits.size();
}

std::size_t turner_column(std::string_view condition) {
    std::size_t column = 0;
    while (kTurnerColumns[column] != condition) ++column;
    return column;
}

}  // namespace

// Turner's table by wind band and insolation or cloud cover; "overcast" is D in every band.
PyResult enveng_stability_class(const PyValue& u, const PyValue& condition) {
    OV_CHECK(require_positive("the surface wind speed u", {u}));
    OV_TRY(known, py_contains(STABILITY_CONDITIONS(), condition));
    OV_CHECK(require(known,
                     "condition: strong, moderate or slight insolation, overcast, night_cloudy or "
                     "night_clear"));

    std::string_view stability = "D";
    if (!py_eq(condition, new_str("overcast"))) {
        OV_TRY(band, wind_band(u));
        stability = kTurnerTable[band][turner_column(condition.as_str())];
        OV_CHECK(require(!stability.empty(),
                         "the table gives no class for a night with a surface wind below 2 m/s"));
    }
    return finish_outputs({{"stability", new_str(stability)}});
}

}  // namespace enveng
