// Free chlorine: its split between hypochlorous acid and hypochlorite at a pH, and the dose and
// feed that meet a demand and leave a residual.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// alpha_HOCl = 1/(1 + 10^(pH - pKa)), with pKa given or from Morris' correlation
// pKa = 3000/T - 10.0686 + 0.0253 T (T in kelvin, 0 to 35 degC).
PyResult enveng_hypochlorous_acid_fraction(const PyValue& pH, const PyValue& pKa,
                                           const PyValue& T) {
    OV_CHECK(require_finite({pH}));
    OV_TRY(not_acid_beyond_scale, py_le(new_float(0.0), pH));
    bool pH_in_range = not_acid_beyond_scale;
    if (pH_in_range) {
        OV_TRY_ASSIGN(pH_in_range, py_le(pH, new_float(14.0)));
    }
    OV_CHECK(require(pH_in_range, "pH must lie between 0 and 14"));

    const PyValue none = new_none();
    const PyValue pKa_absent = new_bool(ov::py_is(pKa, none));
    const PyValue T_absent = new_bool(ov::py_is(T, none));
    OV_CHECK(require(!py_eq(pKa_absent, T_absent),
                     "give either pKa or the temperature T (to compute pKa), not both"));

    PyValue pKa_used = pKa;
    if (py_truthy(pKa_absent)) {
        const PyValue lowest = KELVIN_OFFSET();
        OV_TRY(above_freezing, py_le(lowest, T));
        bool T_in_range = above_freezing;
        if (T_in_range) {
            OV_TRY(highest, py_add(KELVIN_OFFSET(), new_float(35.0)));
            OV_TRY_ASSIGN(T_in_range, py_le(T, highest));
        }
        OV_CHECK(require(T_in_range, "the pKa correlation holds between 0 and 35 degC"));

        OV_TRY(inverse_term, py_truediv(new_float(3000.0), T));
        OV_TRY(shifted, py_sub(inverse_term, new_float(10.0686)));
        OV_TRY(linear_term, py_mul(new_float(0.0253), T));
        OV_TRY_ASSIGN(pKa_used, py_add(shifted, linear_term));
    } else {
        // A NaN or infinite pKa would give NaN or 0/1 fractions that look like an answer.
        OV_CHECK(require_finite({pKa}));
    }

    OV_TRY(difference, py_sub(pH, pKa_used));
    OV_TRY(ratio, py_pow(new_float(10.0), difference));
    OV_TRY(denominator, py_add(new_float(1.0), ratio));
    OV_TRY(alpha, py_truediv(new_float(1.0), denominator));

    OV_TRY(alpha_OCl, py_sub(new_float(1.0), alpha));
    return finish_outputs({{"alpha_HOCl", alpha}, {"alpha_OCl", alpha_OCl}, {"pKa", pKa_used}});
}

// dose = demand + residual; feed = Q dose; product = feed / purity, purity the available-chlorine
// fraction (a percentage must arrive as a fraction).
PyResult enveng_chlorine_dose_feed(const PyValue& Q, const PyValue& demand, const PyValue& residual,
                                   const PyValue& purity) {
    OV_CHECK(require_positive("the flow Q", {Q}));
    OV_CHECK(require_nonnegative("the demand and the residual", {demand, residual}));
    OV_CHECK(require_fraction("the available chlorine fraction purity", purity, true, false));

    OV_TRY(dose, py_add(demand, residual));
    OV_TRY(dosed, py_lt(new_int(0), dose));
    OV_CHECK(require(dosed, "demand plus residual must be positive"));
    OV_TRY(feed, py_mul(Q, dose));

    OV_TRY(dose_mgL, py_mul(dose, new_float(1000.0)));
    OV_TRY(feed_kg_per_day, py_mul(feed, SECONDS_PER_DAY()));
    OV_TRY(feed_per_day, py_mul(feed, SECONDS_PER_DAY()));
    OV_TRY(product_kg_per_day, py_truediv(feed_per_day, purity));
    return finish_outputs({{"dose", dose},
                           {"dose_mgL", dose_mgL},
                           {"feed", feed},
                           {"feed_kg_per_day", feed_kg_per_day},
                           {"product_kg_per_day", product_kg_per_day}});
}

}  // namespace enveng
