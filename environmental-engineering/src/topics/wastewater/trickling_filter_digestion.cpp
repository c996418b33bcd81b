// Biological treatment outside the activated-sludge family: the NRC trickling filter and the
// methane yield of anaerobic digestion.
#include "kit/procedure_support.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// F = (1.0 + R) / (1.0 + R / 10.0) ** 2; E = 1.0 / (1.0 + 0.4432 sqrt(W_day / (V F))). The
// constant 0.4432 belongs to W in kg/d and V in m^3, so the SI load is converted first. R has no
// upper bound: beyond about 1.3e155 the square leaves the float range (Overflow).
PyResult enveng_nrc_trickling_filter(const PyValue& W, const PyValue& V, const PyValue& R) {
    OV_CHECK(require_positive("W and V", {W, V}));
    OV_CHECK(require_nonnegative("the recirculation ratio R", {R}));

    OV_TRY(numerator, py_add(new_float(1.0), R));
    OV_TRY(tenth, py_truediv(R, new_float(10.0)));
    OV_TRY(base, py_add(new_float(1.0), tenth));
    OV_TRY(denominator, py_pow(base, new_int(2)));
    OV_TRY(F, py_truediv(numerator, denominator));

    OV_TRY(W_day, py_mul(W, SECONDS_PER_DAY()));
    OV_TRY(V_F, py_mul(V, F));
    OV_TRY(loading, py_truediv(W_day, V_F));
    OV_TRY(root, math_call("sqrt", loading));
    OV_TRY(term, py_mul(new_float(0.4432), root));
    OV_TRY(sum, py_add(new_float(1.0), term));
    OV_TRY(E, py_truediv(new_float(1.0), sum));
    OV_TRY(E_percent, py_mul(E, new_float(100.0)));
    return finish_outputs({{"F", F}, {"E", E}, {"E_percent", E_percent}});
}

// n = (COD - 1.42 Px) / ((2.0 O2_MOLAR_MASS) 0.001) mol CH4/s, two moles of O2 per mole of
// methane; Q = ((n R) T) / P, and the same at 0 degC and one standard atmosphere.
PyResult enveng_anaerobic_methane_yield(const PyValue& COD, const PyValue& Px, const PyValue& T,
                                        const PyValue& P) {
    OV_CHECK(require_positive("COD, T and P", {COD, T, P}));
    OV_CHECK(require_nonnegative("Px", {Px}));

    OV_TRY(biomass_cod, py_mul(new_float(1.42), Px));
    OV_TRY(net, py_sub(COD, biomass_cod));
    OV_TRY(methane_left, py_lt(new_int(0), net));
    OV_CHECK(require(methane_left, "the biomass produced exceeds the COD removed"));

    OV_TRY(two_O2, py_mul(new_float(2.0), O2_MOLAR_MASS()));
    OV_TRY(cod_per_mol, py_mul(two_O2, new_float(0.001)));
    OV_TRY(n, py_truediv(net, cod_per_mol));

    OV_TRY(nR, py_mul(n, GAS_CONSTANT()));
    OV_TRY(nRT, py_mul(nR, T));
    OV_TRY(Q, py_truediv(nRT, P));
    OV_TRY(nR_stp, py_mul(n, GAS_CONSTANT()));
    OV_TRY(nRT_stp, py_mul(nR_stp, KELVIN_OFFSET()));
    OV_TRY(Q_stp, py_truediv(nRT_stp, STANDARD_ATMOSPHERE()));

    OV_TRY(Q_CH4_m3_per_day, py_mul(Q, SECONDS_PER_DAY()));
    OV_TRY(Q_CH4_stp_m3_per_day, py_mul(Q_stp, SECONDS_PER_DAY()));
    return finish_outputs({{"Q_CH4", Q},
                           {"Q_CH4_m3_per_day", Q_CH4_m3_per_day},
                           {"Q_CH4_stp_m3_per_day", Q_CH4_stp_m3_per_day}});
}

}  // namespace enveng
