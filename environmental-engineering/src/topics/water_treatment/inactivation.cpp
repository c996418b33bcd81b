// How many organisms survive a treatment: first-order (Chick) inactivation over a contact time,
// the Chick-Watson law for a disinfectant held at a concentration, and log removal from counts.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// N = N0 e^(-k t). The log removal comes from k t itself, not from the survival, so it stays
// finite where e^(-k t) underflows to 0.
PyResult enveng_chick_law(const PyValue& N0, const PyValue& k, const PyValue& t) {
    OV_CHECK(require_positive("N0 and k", {N0, k}));
    OV_CHECK(require_nonnegative("the contact time t", {t}));

    OV_TRY(minus_k, py_neg(k));
    OV_TRY(x, py_mul(minus_k, t));
    OV_TRY(survival, math_call("exp", x));
    OV_TRY(N, py_mul(N0, survival));

    OV_TRY(kt, py_mul(k, t));
    OV_TRY(ln10, math_call("log", new_float(10.0)));
    OV_TRY(log_removal, py_truediv(kt, ln10));

    OV_TRY(removed, py_sub(new_float(1.0), survival));
    OV_TRY(percent_removal, py_mul(removed, new_float(100.0)));
    return finish_outputs({{"N", N},
                           {"survival", survival},
                           {"log_removal", log_removal},
                           {"percent_removal", percent_removal}});
}

// ln(N/N0) = -k C^n t, with C in mg/L and t in minutes; k is used as entered, in (L/mg)^n per
// minute. t is checked before the range of n.
PyResult enveng_chick_watson(const PyValue& k, const PyValue& n, const PyValue& C,
                             const PyValue& t) {
    OV_CHECK(require_positive("k, n and C", {k, n, C}));
    OV_CHECK(require_nonnegative("the contact time t", {t}));
    OV_TRY(above_low, py_le(new_float(0.3), n));
    bool in_range = above_low;
    if (in_range) {
        OV_TRY_ASSIGN(in_range, py_le(n, new_float(3.0)));
    }
    OV_CHECK(require(in_range, "the coefficient of dilution n must lie between 0.3 and 3"));

    OV_TRY(minus_k, py_neg(k));
    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    OV_TRY(C_n, py_pow(C_mgL, n));
    OV_TRY(rate, py_mul(minus_k, C_n));
    OV_TRY(t_min, py_truediv(t, new_float(60.0)));
    OV_TRY(ln_survival, py_mul(rate, t_min));

    OV_TRY(survival, math_call("exp", ln_survival));
    OV_TRY(ln_inactivation, py_neg(ln_survival));
    OV_TRY(ln10, math_call("log", new_float(10.0)));
    OV_TRY(log_inactivation, py_truediv(ln_inactivation, ln10));
    return finish_outputs({{"survival", survival}, {"log_inactivation", log_inactivation}});
}

// LR = log10(N0/N); percent = (1 - N/N0) 100. N must be below N0, so the removal is positive.
PyResult enveng_log_removal(const PyValue& N0, const PyValue& N) {
    OV_CHECK(require_positive("N0 and N", {N0, N}));
    OV_TRY(fewer, py_lt(N, N0));
    OV_CHECK(require(fewer, "the final count must be below the initial count"));

    OV_TRY(reduction, py_truediv(N0, N));
    OV_TRY(log_removal, math_call("log10", reduction));

    OV_TRY(remaining, py_truediv(N, N0));
    OV_TRY(removed, py_sub(new_float(1.0), remaining));
    OV_TRY(percent_removal, py_mul(removed, new_float(100.0)));
    return finish_outputs({{"log_removal", log_removal}, {"percent_removal", percent_removal}});
}

}  // namespace enveng
