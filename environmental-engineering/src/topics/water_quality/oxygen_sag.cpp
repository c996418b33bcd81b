// The Streeter-Phelps oxygen sag below an outfall: the deficit at a travel time, the critical
// point of the sag, and the deficit at a distance downstream.
#include "kit/procedure_support.h"
#include "topics/water_quality/streeter_phelps_check.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {
namespace {

// The rates count as equal when |ka - kd| <= 1e-9 ka: relative to ka, not strict. Within it the
// limiting forms for ka = kd replace the general ones, whose 1/(ka - kd) would blow up.
ov::Result<bool> rates_count_as_equal(const PyValue& kd, const PyValue& ka) {
    OV_TRY(gap, py_sub(ka, kd));
    OV_TRY(size, ov::py_abs(gap));
    OV_TRY(tolerance, py_mul(new_float(1e-9), ka));
    return py_le(size, tolerance);
}

// exp((-k) * t)
PyResult decay_factor(const PyValue& k, const PyValue& t) {
    OV_TRY(minus_k, py_neg(k));
    OV_TRY(exponent, py_mul(minus_k, t));
    return math_call("exp", exponent);
}

}  // namespace

// Equal rates: D = ((kd L0) t + D0) exp(-kd t); otherwise
// D = (kd L0)/(ka - kd) (exp(-kd t) - exp(-ka t)) + D0 exp(-ka t), left to right.
PyResult enveng_streeter_phelps_deficit(const PyValue& kd, const PyValue& ka, const PyValue& L0,
                                        const PyValue& D0, const PyValue& t, const PyValue& DOsat) {
    OV_CHECK(check_streeter_phelps_inputs(kd, ka, L0, D0, DOsat));
    OV_CHECK(require_nonnegative("the travel time t", {t}));

    PyValue D;
    OV_TRY(equal, rates_count_as_equal(kd, ka));
    if (equal) {
        OV_TRY(kd_L0, py_mul(kd, L0));
        OV_TRY(used, py_mul(kd_L0, t));
        OV_TRY(sum, py_add(used, D0));
        OV_TRY(e_d, decay_factor(kd, t));
        OV_TRY_ASSIGN(D, py_mul(sum, e_d));
    } else {
        OV_TRY(kd_L0, py_mul(kd, L0));
        OV_TRY(gap, py_sub(ka, kd));
        OV_TRY(scale, py_truediv(kd_L0, gap));
        OV_TRY(e_d, decay_factor(kd, t));
        OV_TRY(e_a, decay_factor(ka, t));
        OV_TRY(spread, py_sub(e_d, e_a));
        OV_TRY(from_bod, py_mul(scale, spread));
        OV_TRY(e_a_again, decay_factor(ka, t));
        OV_TRY(from_start, py_mul(D0, e_a_again));
        OV_TRY_ASSIGN(D, py_add(from_bod, from_start));
    }

    OV_TRY(below_saturation, py_le(D, DOsat));
    OV_CHECK(require(below_saturation,
                     "the computed deficit exceeds saturation: the river turns anaerobic and the "
                     "model no longer holds"));

    OV_TRY(DO, py_sub(DOsat, D));
    OV_TRY(D_mgL, py_mul(D, new_float(1000.0)));
    OV_TRY(DO_again, py_sub(DOsat, D));
    OV_TRY(DO_mgL, py_mul(DO_again, new_float(1000.0)));
    return finish_outputs({{"D", D}, {"DO", DO}, {"D_mgL", D_mgL}, {"DO_mgL", DO_mgL}});
}

// t_c, by the first case that applies: 0.0 when the deficit does not rise (kd L0 - ka D0 <= 0);
// (1.0 - D0/L0)/kd for equal rates (a slightly negative result is kept); otherwise
// log((ka/kd) (1.0 - (D0 (ka - kd))/(kd L0)))/(ka - kd). D_c = D0 at t_c = 0, else
// ((kd/ka) L0) exp(-kd t_c).
PyResult enveng_streeter_phelps_critical_point(const PyValue& kd, const PyValue& ka,
                                               const PyValue& L0, const PyValue& D0,
                                               const PyValue& DOsat) {
    OV_CHECK(check_streeter_phelps_inputs(kd, ka, L0, D0, DOsat));

    PyValue t_c;
    OV_TRY(use, py_mul(kd, L0));
    OV_TRY(gain, py_mul(ka, D0));
    OV_TRY(initial_rate, py_sub(use, gain));
    OV_TRY(not_rising, py_le(initial_rate, new_int(0)));
    if (not_rising) {
        t_c = new_float(0.0);
    } else {
        OV_TRY(equal, rates_count_as_equal(kd, ka));
        if (equal) {
            OV_TRY(ratio, py_truediv(D0, L0));
            OV_TRY(rest, py_sub(new_float(1.0), ratio));
            OV_TRY_ASSIGN(t_c, py_truediv(rest, kd));
        } else {
            OV_TRY(rate_ratio, py_truediv(ka, kd));
            OV_TRY(gap, py_sub(ka, kd));
            OV_TRY(D0_gap, py_mul(D0, gap));
            OV_TRY(kd_L0, py_mul(kd, L0));
            OV_TRY(fraction, py_truediv(D0_gap, kd_L0));
            OV_TRY(rest, py_sub(new_float(1.0), fraction));
            OV_TRY(argument, py_mul(rate_ratio, rest));
            OV_TRY(log_argument, math_call("log", argument));
            OV_TRY(gap_again, py_sub(ka, kd));
            OV_TRY_ASSIGN(t_c, py_truediv(log_argument, gap_again));
        }
    }

    PyValue D_c;
    if (py_eq(t_c, new_float(0.0))) {
        D_c = D0;
    } else {
        OV_TRY(rate_ratio, py_truediv(kd, ka));
        OV_TRY(scaled, py_mul(rate_ratio, L0));
        OV_TRY(e_d, decay_factor(kd, t_c));
        OV_TRY_ASSIGN(D_c, py_mul(scaled, e_d));
    }
    OV_TRY(below_saturation, py_le(D_c, DOsat));
    OV_CHECK(require(below_saturation,
                     "the critical deficit exceeds saturation: the river turns anaerobic and the "
                     "model no longer holds"));

    OV_TRY(t_c_days, py_truediv(t_c, SECONDS_PER_DAY()));
    OV_TRY(DO_min, py_sub(DOsat, D_c));
    OV_TRY(DO_min_again, py_sub(DOsat, D_c));
    OV_TRY(DO_min_mgL, py_mul(DO_min_again, new_float(1000.0)));
    return finish_outputs({{"t_c", t_c},
                           {"t_c_days", t_c_days},
                           {"D_c", D_c},
                           {"DO_min", DO_min},
                           {"DO_min_mgL", DO_min_mgL}});
}

// t = x / v, then the deficit at t; the deficit's errors pass up unchanged, and its finished dict
// gains "t", the travel time formed again and rounded on its own.
PyResult enveng_oxygen_sag_distance(const PyValue& kd, const PyValue& ka, const PyValue& L0,
                                    const PyValue& D0, const PyValue& x, const PyValue& v,
                                    const PyValue& DOsat) {
    OV_CHECK(require_positive("the river velocity v", {v}));
    OV_CHECK(require_nonnegative("the distance x", {x}));

    OV_TRY(t, py_truediv(x, v));
    OV_TRY(r, enveng_streeter_phelps_deficit(kd, ka, L0, D0, t, DOsat));
    OV_TRY(t_again, py_truediv(x, v));
    OV_TRY(t_rounded, normalise_output_value(t_again));
    OV_CHECK(ov::py_setitem(r, new_str("t"), std::move(t_rounded)));
    return r;
}

}  // namespace enveng
