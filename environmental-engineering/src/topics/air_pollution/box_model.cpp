// Box model of an air basin: the concentration at time t and the steady state it approaches.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "kit/procedure_support.h"

namespace enveng {

// C_ss = Cb + q L / (u Hm); C = C_ss + (C0 - C_ss) exp(-u t / L); C_ugm3 = C * 1e9 from the
// unrounded C. No special case for t = 0, C0 = C_ss or q = 0.
PyResult enveng_box_model(const PyValue& q, const PyValue& L, const PyValue& u, const PyValue& Hm,
                          const PyValue& Cb, const PyValue& C0, const PyValue& t) {
    OV_CHECK(require_positive("L, u and the mixing height Hm", {L, u, Hm}));
    OV_CHECK(require_nonnegative("q, Cb, C0 and t", {q, Cb, C0, t}));

    // C_ss = Cb + (q L) / (u Hm)
    OV_TRY(qL, py_mul(q, L));
    OV_TRY(uHm, py_mul(u, Hm));
    OV_TRY(build_up, py_truediv(qL, uHm));
    OV_TRY(C_ss, py_add(Cb, build_up));

    // C = C_ss + (C0 - C_ss) exp(((-u) t) / L)
    OV_TRY(d, py_sub(C0, C_ss));
    OV_TRY(minus_u, py_neg(u));
    OV_TRY(minus_ut, py_mul(minus_u, t));
    OV_TRY(k, py_truediv(minus_ut, L));
    OV_TRY(e, math_call("exp", k));
    OV_TRY(decay, py_mul(d, e));
    OV_TRY(C, py_add(C_ss, decay));

    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs({{"C", C}, {"C_ss", C_ss}, {"C_ugm3", C_ugm3}});
}

}  // namespace enveng
