// The oxygen of aeration: what an activated-sludge process consumes, how the DO of a tank rises
// under aeration, and what an aerator transfers in the process rather than in clean water.
#include "kit/procedure_support.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// O2 = ((Q (S0 - S)) / f) - (1.42 Px): the ultimate BOD removed less 1.42 kg O2 per kg of biomass
// wasted. f > 0 is checked, so the division cannot fail.
PyResult enveng_aeration_oxygen_requirement(const PyValue& Q, const PyValue& S0, const PyValue& S,
                                            const PyValue& f, const PyValue& Px) {
    OV_CHECK(require_positive("Q and S0", {Q, S0}));
    OV_CHECK(require_nonnegative("S and Px", {S, Px}));
    OV_CHECK(require_fraction("the BOD5/BODu ratio f", f, true, false));
    OV_TRY(removed_some, py_lt(S, S0));
    OV_CHECK(require(removed_some, "the effluent substrate must be below the influent"));

    OV_TRY(removed, py_sub(S0, S));
    OV_TRY(bod5_removed, py_mul(Q, removed));
    OV_TRY(ultimate_removed, py_truediv(bod5_removed, f));
    OV_TRY(biomass_equivalent, py_mul(new_float(1.42), Px));
    OV_TRY(O2, py_sub(ultimate_removed, biomass_equivalent));
    OV_TRY(demand, py_lt(new_int(0), O2));
    OV_CHECK(
        require(demand, "the biomass wasted exceeds the oxygen equivalent of the BOD removed"));

    OV_TRY(O2_kg_per_day, py_mul(O2, SECONDS_PER_DAY()));
    return finish_outputs({{"O2", O2}, {"O2_kg_per_day", O2_kg_per_day}});
}

// C = Cs - ((Cs - C0) exp((-KLa) t)); OTR = KLa (Cs - C). The exponent is never positive, so the
// exponential lies in [0, 1]: 1 at t = 0, 0.0 once it underflows (C = Cs).
PyResult enveng_aeration_do_curve(const PyValue& Cs, const PyValue& C0, const PyValue& KLa,
                                  const PyValue& t) {
    OV_CHECK(require_positive("Cs and KLa", {Cs, KLa}));
    OV_CHECK(require_nonnegative("C0 and t", {C0, t}));
    OV_TRY(below_saturation, py_le(C0, Cs));
    OV_CHECK(require(below_saturation, "the starting DO cannot exceed saturation"));

    OV_TRY(initial_deficit, py_sub(Cs, C0));
    OV_TRY(minus_KLa, py_neg(KLa));
    OV_TRY(exponent, py_mul(minus_KLa, t));
    OV_TRY(decay, math_call("exp", exponent));
    OV_TRY(deficit, py_mul(initial_deficit, decay));
    OV_TRY(C, py_sub(Cs, deficit));
    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));

    OV_TRY(deficit_at_t, py_sub(Cs, C));
    OV_TRY(OTR, py_mul(KLa, deficit_at_t));
    OV_TRY(deficit_again, py_sub(Cs, C));
    OV_TRY(OTR_again, py_mul(KLa, deficit_again));
    OV_TRY(OTR_mg_per_L_s, py_mul(OTR_again, new_float(1000.0)));
    OV_TRY(OTR_mg_per_L_h, py_mul(OTR_mg_per_L_s, SECONDS_PER_HOUR()));
    return finish_outputs(
        {{"C", C}, {"C_mgL", C_mgL}, {"OTR", OTR}, {"OTR_mg_per_L_h", OTR_mg_per_L_h}});
}

// AOTR = SOTR F, F = ((alpha theta^E) D) / Cs20 with the driving term D = ((beta CsT) Fp) - CL
// and E = T - (KELVIN_OFFSET + 20.0), the process temperature in degC less 20. T is not checked:
// a theta^E beyond the float range ends in the runtime's Overflow.
PyResult enveng_field_oxygen_transfer(const PyValue& SOTR, const PyValue& alpha,
                                      const PyValue& beta, const PyValue& theta, const PyValue& CsT,
                                      const PyValue& Cs20, const PyValue& CL, const PyValue& T,
                                      const PyValue& Fp) {
    OV_CHECK(require_positive("SOTR, alpha, beta, theta, CsT and Cs20",
                              {SOTR, alpha, beta, theta, CsT, Cs20}));
    OV_CHECK(require_nonnegative("CL", {CL}));
    // Only an absent Fp takes the default; a given 1 is used as given.
    const PyValue pressure = ov::py_is(Fp, new_none()) ? new_float(1.0) : Fp;
    OV_CHECK(require_positive("the pressure correction Fp", {pressure}));

    OV_TRY(beta_CsT, py_mul(beta, CsT));
    OV_TRY(field_saturation, py_mul(beta_CsT, pressure));
    OV_TRY(D, py_sub(field_saturation, CL));
    OV_TRY(transfers, py_lt(new_int(0), D));
    OV_CHECK(
        require(transfers, "the oxygen level is at or above the field saturation: no transfer"));

    OV_TRY(reference, py_add(KELVIN_OFFSET(), new_float(20.0)));
    OV_TRY(E, py_sub(T, reference));
    OV_TRY(temperature_factor, py_pow(theta, E));
    OV_TRY(alpha_temperature, py_mul(alpha, temperature_factor));
    OV_TRY(corrected, py_mul(alpha_temperature, D));
    OV_TRY(F, py_truediv(corrected, Cs20));

    OV_TRY(AOTR, py_mul(SOTR, F));
    OV_TRY(AOTR_again, py_mul(SOTR, F));
    OV_TRY(AOTR_kg_per_h, py_mul(AOTR_again, SECONDS_PER_HOUR()));
    return finish_outputs({{"AOTR", AOTR}, {"AOTR_kg_per_h", AOTR_kg_per_h}, {"ratio", F}});
}

}  // namespace enveng
