// The saturation concentration of dissolved oxygen in water in equilibrium with moist air at
// 1 atm: Benson and Krause's equation for ln C in mg/L, with its salinity term.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_constants.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// ln C = -139.34411 + 157570.1/T - 66423080.0/T^2 + 12438000000.0/T^3 - 862194900000.0/T^4
//        - S ((0.017674 - 10.754/T) + 2140.7/T^2), T in K (0 to 40 degC), S in g/kg (0 to 40);
// the powers of T are float powers with Int exponents.
PyResult enveng_do_saturation(const PyValue& T, const PyValue& S) {
    OV_TRY(T_ok, py_le(KELVIN_OFFSET(), T));
    if (T_ok) {
        OV_TRY(warmest, py_add(KELVIN_OFFSET(), new_float(40.0)));
        OV_TRY_ASSIGN(T_ok, py_le(T, warmest));
    }
    OV_CHECK(require(T_ok, "the formula holds between 0 and 40 degC"));
    OV_TRY(S_ok, py_le(new_float(0.0), S));
    if (S_ok) {
        OV_TRY_ASSIGN(S_ok, py_le(S, new_float(40.0)));
    }
    OV_CHECK(require(S_ok, "the salinity must lie between 0 and 40 g/kg"));

    OV_TRY(T2, py_pow(T, new_int(2)));
    OV_TRY(T3, py_pow(T, new_int(3)));
    OV_TRY(T4, py_pow(T, new_int(4)));

    OV_TRY(constant, py_neg(new_float(139.34411)));
    OV_TRY(term1, py_truediv(new_float(157570.1), T));
    OV_TRY(a, py_add(constant, term1));
    OV_TRY(term2, py_truediv(new_float(66423080.0), T2));
    OV_TRY_ASSIGN(a, py_sub(a, term2));
    OV_TRY(term3, py_truediv(new_float(12438000000.0), T3));
    OV_TRY_ASSIGN(a, py_add(a, term3));
    OV_TRY(term4, py_truediv(new_float(862194900000.0), T4));
    OV_TRY_ASSIGN(a, py_sub(a, term4));

    OV_TRY(s1, py_truediv(new_float(10.754), T));
    OV_TRY(b, py_sub(new_float(0.017674), s1));
    OV_TRY(s2, py_truediv(new_float(2140.7), T2));
    OV_TRY_ASSIGN(b, py_add(b, s2));

    OV_TRY(salinity_term, py_mul(S, b));
    OV_TRY(ln_C, py_sub(a, salinity_term));

    OV_TRY(C, math_call("exp", ln_C));
    OV_TRY(DOsat, py_mul(C, MG_PER_L()));
    return finish_outputs({{"DOsat", DOsat}, {"DOsat_mgL", C}});
}

}  // namespace enveng
