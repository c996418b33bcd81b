// Membranes: the osmotic pressure of a dilute solution and the mass balance of a membrane unit.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// Van 't Hoff: pi = i (C/M) R T; with C in kg/m^3, M in kg/mol and T in K it is in Pa.
PyResult enveng_osmotic_pressure(const PyValue& C, const PyValue& M, const PyValue& i,
                                 const PyValue& T) {
    OV_CHECK(require_positive("C, M, i and T", {C, M, i, T}));

    OV_TRY(iC, py_mul(i, C));
    OV_TRY(molarity, py_truediv(iC, M));
    OV_TRY(RT_per_T, py_mul(molarity, GAS_CONSTANT()));
    OV_TRY(pi, py_mul(RT_per_T, T));

    OV_TRY(pi_bar, py_truediv(pi, new_float(100000.0)));
    return finish_outputs({{"pi", pi}, {"pi_bar", pi_bar}});
}

// r = Qp/Qf; R = 1 - Cp/Cf; J = Qp/A; Qc = Qf - Qp; Cc = (Qf Cf - Qp Cp)/Qc. A permeate free of
// solute is allowed; equal flows or equal concentrations are not (Qc must be positive).
PyResult enveng_membrane_mass_balance(const PyValue& Qf, const PyValue& Qp, const PyValue& Cf,
                                      const PyValue& Cp, const PyValue& A) {
    OV_CHECK(require_positive("Qf, Qp, Cf and A", {Qf, Qp, Cf, A}));
    OV_CHECK(require_nonnegative("the permeate concentration Cp", {Cp}));
    OV_TRY(less_permeate, py_lt(Qp, Qf));
    OV_CHECK(require(less_permeate, "the permeate flow must be below the feed flow"));
    OV_TRY(cleaner, py_lt(Cp, Cf));
    OV_CHECK(require(cleaner, "the permeate must be cleaner than the feed"));

    OV_TRY(Qc, py_sub(Qf, Qp));
    OV_TRY(load_in, py_mul(Qf, Cf));
    OV_TRY(load_through, py_mul(Qp, Cp));
    OV_TRY(load_left, py_sub(load_in, load_through));
    OV_TRY(Cc, py_truediv(load_left, Qc));
    OV_TRY(J, py_truediv(Qp, A));

    OV_TRY(recovery, py_truediv(Qp, Qf));
    OV_TRY(passage, py_truediv(Cp, Cf));
    OV_TRY(rejection, py_sub(new_float(1.0), passage));
    // m/s to L/(m^2 h): 1000 L per m^3 times 3600 s per h
    OV_TRY(J_LMH, py_mul(J, new_float(3600000.0)));
    OV_TRY(Cc_mgL, py_mul(Cc, new_float(1000.0)));
    return finish_outputs({{"recovery", recovery},
                           {"rejection", rejection},
                           {"J", J},
                           {"J_LMH", J_LMH},
                           {"Qc", Qc},
                           {"Cc", Cc},
                           {"Cc_mgL", Cc_mgL}});
}

}  // namespace enveng
