// A river in plug flow: first-order decay of a pollutant downstream, and the mass load of a flow.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// C = C0 exp(((-k) x) / u); fraction_remaining = C / C0 from C itself, not from the factor, so a
// reach long enough for C to underflow reports 0.0 for both.
PyResult enveng_river_first_order_decay(const PyValue& C0, const PyValue& k, const PyValue& x,
                                        const PyValue& u) {
    OV_CHECK(require_positive("C0, k and u", {C0, k, u}));
    OV_CHECK(require_nonnegative("the distance x", {x}));

    OV_TRY(minus_k, py_neg(k));
    OV_TRY(minus_kx, py_mul(minus_k, x));
    OV_TRY(exponent, py_truediv(minus_kx, u));
    OV_TRY(factor, math_call("exp", exponent));
    OV_TRY(C, py_mul(C0, factor));

    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    OV_TRY(t, py_truediv(x, u));
    OV_TRY(fraction_remaining, py_truediv(C, C0));
    return finish_outputs(
        {{"C", C}, {"C_mgL", C_mgL}, {"t", t}, {"fraction_remaining", fraction_remaining}});
}

// W = Q C in kg/s; per day with SECONDS_PER_DAY, and in tonnes per 365.25-day year.
PyResult enveng_pollutant_load(const PyValue& Q, const PyValue& C) {
    OV_CHECK(require_positive("the flow Q", {Q}));
    OV_CHECK(require_nonnegative("the concentration C", {C}));

    OV_TRY(W, py_mul(Q, C));
    OV_TRY(W_kg_per_day, py_mul(W, SECONDS_PER_DAY()));
    OV_TRY(W_kg_per_year, py_mul(W, SECONDS_PER_YEAR()));
    OV_TRY(W_t_per_year, py_truediv(W_kg_per_year, new_float(1000.0)));
    return finish_outputs(
        {{"W", W}, {"W_kg_per_day", W_kg_per_day}, {"W_t_per_year", W_t_per_year}});
}

}  // namespace enveng
