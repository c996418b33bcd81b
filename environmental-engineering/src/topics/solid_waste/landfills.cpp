// Landfills: how long a given volume lasts, and the methane its deposits give off.
#include "kit/procedure_support.h"
#include "topics/solid_waste/solid_waste_procedures.h"

namespace enveng {
namespace {

// lo <= x <= hi with Float bounds, the upper comparison only when the lower one held; NaN fails.
ov::Result<bool> within(const PyValue& x, double lo, double hi) {
    OV_TRY(above, py_le(new_float(lo), x));
    if (!above) return false;
    return py_le(x, new_float(hi));
}

// exp((-k) x)
PyResult decay(const PyValue& k, const PyValue& x) {
    OV_TRY(minus_k, py_neg(k));
    OV_TRY(exponent, py_mul(minus_k, x));
    return math_call("exp", exponent);
}

}  // namespace

// V0 = ((M year) / rho) (1 + cover): the first year's waste with its cover soil. With yearly growth
// g the volumes form a geometric series, capacity = V0 ((1 + g)^n - 1) / g, read continuously:
// n = ln(1 + capacity g / V0) / ln(1 + g); without growth n = capacity / V0. A g so small that
// 1 + g is 1 leaves ln(1 + g) = 0 as the divisor (ZeroDivision).
PyResult enveng_landfill_life(const PyValue& capacity, const PyValue& M, const PyValue& rho,
                              const PyValue& cover, const PyValue& g) {
    OV_CHECK(require_positive("capacity, M and rho", {capacity, M, rho}));
    OV_TRY(cover_ok, within(cover, 0.0, 1.0));
    OV_CHECK(require(cover_ok, "the cover ratio must lie between 0 and 1"));
    OV_TRY(growth_ok, within(g, 0.0, 0.2));
    OV_CHECK(require(growth_ok, "the growth rate must lie between 0 and 20 % a year"));

    // The engine converted t/yr to kg/s with the same year, so it cancels here.
    OV_TRY(W, py_mul(M, SECONDS_PER_YEAR()));
    OV_TRY(waste_volume, py_truediv(W, rho));
    OV_TRY(with_cover, py_add(new_float(1.0), cover));
    OV_TRY(V0, py_mul(waste_volume, with_cover));

    PyValue n;
    if (py_eq(g, new_int(0))) {
        OV_TRY_ASSIGN(n, py_truediv(capacity, V0));
    } else {
        OV_TRY(capacity_g, py_mul(capacity, g));
        OV_TRY(years_of_growth, py_truediv(capacity_g, V0));
        OV_TRY(series, py_add(new_float(1.0), years_of_growth));
        OV_TRY(ln_series, math_call("log", series));
        OV_TRY(one_plus_g, py_add(new_float(1.0), g));
        OV_TRY(ln_growth, math_call("log", one_plus_g));
        OV_TRY_ASSIGN(n, py_truediv(ln_series, ln_growth));
    }
    return finish_outputs({{"V_first_year", V0}, {"life_years", n}});
}

// Deposits made at a constant rate M from opening to tc, each decaying at first order: the rate at
// t is Q = M L0 (exp(-k (t - te)) - exp(-k t)) with te = min(t, tc), and the cumulative volume its
// integral, M L0 (t - (1 - exp(-k t)) / k) while filling and
// M L0 (tc - (exp(-k (t - tc)) - exp(-k t)) / k) after. Landfill gas is taken as half methane.
PyResult enveng_landfill_gas_generation(const PyValue& M, const PyValue& L0, const PyValue& k,
                                        const PyValue& tc, const PyValue& t) {
    OV_CHECK(require_positive("M, L0, k and tc", {M, L0, k, tc}));
    OV_CHECK(require_nonnegative("the time t", {t}));

    OV_TRY(te, py_min(t, tc));
    OV_TRY(ML, py_mul(M, L0));
    OV_TRY(since_closing, py_sub(t, te));
    OV_TRY(e1, decay(k, since_closing));
    OV_TRY(e2, decay(k, t));
    OV_TRY(rate_factor, py_sub(e1, e2));
    OV_TRY(Q, py_mul(ML, rate_factor));

    PyValue V;
    OV_TRY(filling, py_le(t, tc));
    if (filling) {
        OV_TRY(ML_again, py_mul(M, L0));
        OV_TRY(e, decay(k, t));
        OV_TRY(decayed, py_sub(new_float(1.0), e));
        OV_TRY(lag, py_truediv(decayed, k));
        OV_TRY(span, py_sub(t, lag));
        OV_TRY_ASSIGN(V, py_mul(ML_again, span));
    } else {
        OV_TRY(ML_again, py_mul(M, L0));
        OV_TRY(since_tc, py_sub(t, tc));
        OV_TRY(e_closed, decay(k, since_tc));
        OV_TRY(e_open, decay(k, t));
        OV_TRY(decaying, py_sub(e_closed, e_open));
        OV_TRY(lag, py_truediv(decaying, k));
        OV_TRY(span, py_sub(tc, lag));
        OV_TRY_ASSIGN(V, py_mul(ML_again, span));
    }

    OV_TRY(Q_per_year, py_mul(Q, SECONDS_PER_YEAR()));
    OV_TRY(Q_LFG, py_mul(new_float(2.0), Q));
    return finish_outputs(
        {{"Q_CH4", Q}, {"Q_CH4_m3_per_year", Q_per_year}, {"V_CH4", V}, {"Q_LFG", Q_LFG}});
}

}  // namespace enveng
