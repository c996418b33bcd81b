// Henry's law for a dilute solution: the constant's six forms, the equilibrium concentration and
// the temperature dependence of the solubility constant.
#include <array>

#include "kit/procedure_support.h"
#include "topics/gas_transfer/gas_transfer_procedures.h"
#include "topics/gas_transfer/henry_constants.h"

namespace enveng {
namespace {

// The volatility constant Hpc (Pa m^3/mol) of H given in `form`, one of HENRY_FORMS (any other
// text is read as "m_per_atm"). R is GAS_CONSTANT, P STANDARD_ATMOSPHERE, c_w the molar
// concentration of water.
PyResult volatility_constant(const PyValue& H, const PyValue& form, const PyValue& T) {
    if (py_eq(form, new_str("pa_m3_per_mol"))) return H;
    if (py_eq(form, new_str("atm_m3_per_mol"))) return py_mul(H, STANDARD_ATMOSPHERE());
    if (py_eq(form, new_str("dimensionless"))) {
        // (H R) T: a gas/liquid concentration ratio at T.
        OV_TRY(HR, py_mul(H, GAS_CONSTANT()));
        return py_mul(HR, T);
    }
    if (py_eq(form, new_str("atm"))) {
        // (H P) / c_w: p = H x with x the mole fraction.
        OV_TRY(HP, py_mul(H, STANDARD_ATMOSPHERE()));
        return py_truediv(HP, WATER_MOLAR_CONCENTRATION());
    }
    if (py_eq(form, new_str("mol_per_m3_pa"))) return py_truediv(new_float(1.0), H);
    // mol/(L atm): P / (H 1000.0), 1000 litres to the cubic metre.
    OV_TRY(per_m3, py_mul(H, new_float(1000.0)));
    return py_truediv(STANDARD_ATMOSPHERE(), per_m3);
}

}  // namespace

// Every form goes through Hpc, and every output comes from Hpc. The grouping differs on purpose:
// the "dimensionless" input is (H R) T, its output Hpc / (R T), so a form's own output gives H
// back only to the rounding of the outputs.
PyResult enveng_henry_constant_conversion(const PyValue& H, const PyValue& form, const PyValue& T) {
    OV_CHECK(require_positive("H and T", {H, T}));
    OV_TRY(known, py_contains(HENRY_FORMS(), form));
    OV_TRY(names, ov::py_call_method(new_str(", "), "join", std::array{HENRY_FORMS()}));
    OV_TRY(message, py_add(new_str("form: "), names));
    OV_CHECK(require(new_bool(known), message));

    OV_TRY(Hpc, volatility_constant(H, form, T));

    OV_TRY(H_atm_m3_per_mol, py_truediv(Hpc, STANDARD_ATMOSPHERE()));
    OV_TRY(RT, py_mul(GAS_CONSTANT(), T));
    OV_TRY(H_dimensionless, py_truediv(Hpc, RT));
    OV_TRY(Hpc_cw, py_mul(Hpc, WATER_MOLAR_CONCENTRATION()));
    OV_TRY(H_atm, py_truediv(Hpc_cw, STANDARD_ATMOSPHERE()));
    OV_TRY(H_mol_per_m3_pa, py_truediv(new_float(1.0), Hpc));
    OV_TRY(Hpc_per_litre, py_mul(Hpc, new_float(1000.0)));
    OV_TRY(H_m_per_atm, py_truediv(STANDARD_ATMOSPHERE(), Hpc_per_litre));
    return finish_outputs({{"H_pa_m3_per_mol", Hpc},
                           {"H_atm_m3_per_mol", H_atm_m3_per_mol},
                           {"H_dimensionless", H_dimensionless},
                           {"H_atm", H_atm},
                           {"H_mol_per_m3_pa", H_mol_per_m3_pa},
                           {"H_m_per_atm", H_m_per_atm}});
}

// C = p / H; with a molar mass also C M in kg/m^3 and in mg/L. Without M those two outputs are
// left out, not set to None; a given M of 0 is present, and refused.
PyResult enveng_henry_law_equilibrium(const PyValue& p, const PyValue& H, const PyValue& M) {
    OV_CHECK(require_positive("p and H", {p, H}));
    OV_TRY(C, py_truediv(p, H));
    if (M.is(PyKind::None)) return finish_outputs({{"C", C}});

    OV_CHECK(require_positive("the molar mass M", {M}));
    OV_TRY(C_mass, py_mul(C, M));
    OV_TRY(C_mass_again, py_mul(C, M));
    OV_TRY(C_mgL, py_mul(C_mass_again, new_float(1000.0)));
    return finish_outputs({{"C", C}, {"C_mass", C_mass}, {"C_mgL", C_mgL}});
}

// Hcp(T) = Hcp exp(B (1/T - 1/Tref)) with B = d ln Hcp / d(1/T): a positive B raises the
// solubility below Tref. Hpc(T) = 1 / Hcp(T). An exponent beyond the double range overflows; an
// Hcp(T) that underflows to 0 has no reciprocal.
PyResult enveng_henry_temperature_dependence(const PyValue& Hcp, const PyValue& B, const PyValue& T,
                                             const PyValue& Tref) {
    OV_CHECK(require_positive("Hcp, T and Tref", {Hcp, T, Tref}));
    OV_CHECK(require_finite({B}));

    OV_TRY(a, py_truediv(new_float(1.0), T));
    OV_TRY(b, py_truediv(new_float(1.0), Tref));
    OV_TRY(d, py_sub(a, b));
    OV_TRY(x, py_mul(B, d));
    OV_TRY(e, math_call("exp", x));
    OV_TRY(Hcp_T, py_mul(Hcp, e));
    OV_TRY(Hpc_T, py_truediv(new_float(1.0), Hcp_T));
    return finish_outputs({{"Hcp_T", Hcp_T}, {"Hpc_T", Hpc_T}});
}

}  // namespace enveng
