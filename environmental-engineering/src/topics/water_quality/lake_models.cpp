// A lake as one completely mixed reactor with a load W, an outflow Q and first-order decay k.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {
namespace {

// C_ss = W / (Q + k V): the product, the sum, the quotient.
PyResult steady_concentration(const PyValue& W, const PyValue& Q, const PyValue& k,
                              const PyValue& V) {
    OV_TRY(kV, py_mul(k, V));
    OV_TRY(removal, py_add(Q, kV));
    return py_truediv(W, removal);
}

}  // namespace

PyResult enveng_lake_steady_state(const PyValue& W, const PyValue& Q, const PyValue& k,
                                  const PyValue& V) {
    OV_CHECK(require_positive("W, Q and V", {W, Q, V}));
    OV_CHECK(require_nonnegative("the decay constant k", {k}));

    OV_TRY(C, steady_concentration(W, Q, k, V));
    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    OV_TRY(tau, py_truediv(V, Q));
    return finish_outputs({{"C", C}, {"C_mgL", C_mgL}, {"tau", tau}});
}

// C = C_ss + (C0 - C_ss) exp(-(Q/V + k) t). At t = 0 the exponential is exactly 1, so C keeps
// only what the subtraction and addition leave of C0.
PyResult enveng_lake_transient(const PyValue& W, const PyValue& Q, const PyValue& k,
                               const PyValue& V, const PyValue& C0, const PyValue& t) {
    OV_CHECK(require_positive("W, Q and V", {W, Q, V}));
    OV_CHECK(require_nonnegative("k, C0 and t", {k, C0, t}));

    OV_TRY(C_ss, steady_concentration(W, Q, k, V));
    OV_TRY(gap, py_sub(C0, C_ss));
    OV_TRY(flushing, py_truediv(Q, V));
    OV_TRY(rate, py_add(flushing, k));
    OV_TRY(minus_rate, py_neg(rate));
    OV_TRY(exponent, py_mul(minus_rate, t));
    OV_TRY(e, math_call("exp", exponent));
    OV_TRY(remaining, py_mul(gap, e));
    OV_TRY(C, py_add(C_ss, remaining));

    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    return finish_outputs({{"C", C}, {"C_mgL", C_mgL}, {"C_ss", C_ss}});
}

}  // namespace enveng
