// Mass transfer between water and air by two-film theory: the overall coefficient of two films in
// series, and a countercurrent packed tower stripping a volatile compound with clean air.
#include "kit/procedure_support.h"
#include "topics/gas_transfer/gas_transfer_procedures.h"

namespace enveng {

// 1/KL = 1/kl + 1/(H kg): the gas-film resistance seen from the liquid side through H.
// flux = KL (C - Cg / H), positive from water to air and negative when the gas dissolves;
// KL / kl is the liquid film's share of the whole resistance.
PyResult enveng_two_film_transfer(const PyValue& kl, const PyValue& kg, const PyValue& H,
                                  const PyValue& C, const PyValue& Cg) {
    OV_CHECK(require_positive("kl, kg and H", {kl, kg, H}));
    OV_CHECK(require_nonnegative("C and Cg", {C, Cg}));

    OV_TRY(liquid_resistance, py_truediv(new_float(1.0), kl));
    OV_TRY(H_kg, py_mul(H, kg));
    OV_TRY(gas_resistance, py_truediv(new_float(1.0), H_kg));
    OV_TRY(resistance, py_add(liquid_resistance, gas_resistance));
    OV_TRY(KL, py_truediv(new_float(1.0), resistance));

    OV_TRY(C_equilibrium, py_truediv(Cg, H));
    OV_TRY(driving, py_sub(C, C_equilibrium));
    OV_TRY(flux, py_mul(KL, driving));

    OV_TRY(fraction, py_truediv(KL, kl));
    return finish_outputs({{"KL", KL}, {"flux", flux}, {"liquid_resistance_fraction", fraction}});
}

// R = H Qa / Qw; NTU = R/(R - 1) ln(((Cin/Cout)(R - 1) + 1)/R), or its limit Cin/Cout - 1 when R is
// within 1e-9 of 1; Z = HTU NTU. The air-to-water ratio must exceed the minimum (Cin - Cout) /
// (H Cin). Right at that minimum rounding can pass the check and still leave the logarithm an
// argument of 0 or below: the runtime's "math domain error".
PyResult enveng_air_stripping_tower(const PyValue& Qw, const PyValue& Qa, const PyValue& H,
                                    const PyValue& Cin, const PyValue& Cout, const PyValue& HTU) {
    OV_CHECK(require_positive("Qw, Qa, H, Cin, Cout and HTU", {Qw, Qa, H, Cin, Cout, HTU}));
    OV_TRY(removes, py_lt(Cout, Cin));
    OV_CHECK(require(removes, "the effluent concentration must be below the influent"));

    OV_TRY(removed, py_sub(Cin, Cout));
    OV_TRY(H_Cin, py_mul(H, Cin));
    OV_TRY(air_to_water_min, py_truediv(removed, H_Cin));
    OV_TRY(ratio, py_truediv(Qa, Qw));
    OV_TRY(enough_air, py_lt(air_to_water_min, ratio));
    OV_CHECK(require(enough_air,
                     "the air-to-water ratio is below the minimum: the removal cannot be reached"));

    OV_TRY(H_Qa, py_mul(H, Qa));
    OV_TRY(R, py_truediv(H_Qa, Qw));

    OV_TRY(off_one, py_sub(R, new_float(1.0)));
    OV_TRY(distance, ov::py_abs(off_one));
    OV_TRY(at_one, py_le(distance, new_float(1e-09)));
    PyValue NTU;
    if (at_one) {
        OV_TRY(concentration_ratio, py_truediv(Cin, Cout));
        OV_TRY_ASSIGN(NTU, py_sub(concentration_ratio, new_float(1.0)));
    } else {
        OV_TRY(R_less_one, py_sub(R, new_float(1.0)));
        OV_TRY(scale, py_truediv(R, R_less_one));
        OV_TRY(concentration_ratio, py_truediv(Cin, Cout));
        OV_TRY(R_less_one_again, py_sub(R, new_float(1.0)));
        OV_TRY(product, py_mul(concentration_ratio, R_less_one_again));
        OV_TRY(numerator, py_add(product, new_float(1.0)));
        OV_TRY(argument, py_truediv(numerator, R));
        OV_TRY(logarithm, math_call("log", argument));
        OV_TRY_ASSIGN(NTU, py_mul(scale, logarithm));
    }
    OV_TRY(Z, py_mul(HTU, NTU));
    return finish_outputs(
        {{"R", R}, {"NTU", NTU}, {"Z", Z}, {"air_to_water_min", air_to_water_min}});
}

}  // namespace enveng
