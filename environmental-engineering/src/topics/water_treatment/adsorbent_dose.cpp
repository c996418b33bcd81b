// The batch adsorbent dose that brings an initial concentration C0 down to a target equilibrium
// concentration Ce. The isotherm constants are plain numbers for Ce in mg/L and qe in mg/g, so the
// concentrations (kg/m^3) are scaled by 1000.0 to mg/L; (C0 - Ce) in mg/L over qe in mg/g is
// g/L, which is the SI kg/m^3 of the dose.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {
namespace {

ov::PyStatus require_target_below_initial(const PyValue& C0, const PyValue& Ce) {
    OV_TRY(below, py_lt(Ce, C0));
    return require(below, "the target concentration must be below the initial concentration");
}

// dose = ((C0 - Ce) * 1000.0) / qe, with its mg/L copy.
PyResult dose_outputs(const PyValue& C0, const PyValue& Ce, const PyValue& qe) {
    OV_TRY(removed, py_sub(C0, Ce));
    OV_TRY(removed_mgL, py_mul(removed, new_float(1000.0)));
    OV_TRY(dose, py_truediv(removed_mgL, qe));
    OV_TRY(dose_mgL, py_mul(dose, new_float(1000.0)));
    return finish_outputs({{"qe", qe}, {"dose", dose}, {"dose_mgL", dose_mgL}});
}

}  // namespace

// qe = qmax b Ce / (1 + b Ce)
PyResult enveng_langmuir_carbon_dose(const PyValue& C0, const PyValue& Ce, const PyValue& qmax,
                                     const PyValue& b) {
    OV_CHECK(require_positive("C0, Ce, qmax and b", {C0, Ce, qmax, b}));
    OV_CHECK(require_target_below_initial(C0, Ce));

    OV_TRY(Ce_mgL, py_mul(Ce, new_float(1000.0)));
    OV_TRY(qmax_b, py_mul(qmax, b));
    OV_TRY(numerator, py_mul(qmax_b, Ce_mgL));
    OV_TRY(b_Ce, py_mul(b, Ce_mgL));
    OV_TRY(denominator, py_add(new_float(1.0), b_Ce));
    OV_TRY(qe, py_truediv(numerator, denominator));

    return dose_outputs(C0, Ce, qe);
}

// qe = K Ce^(1/n). A very small n can take the power beyond the float range (Overflow) or down
// to 0.0 (then the dose divides by zero); neither is an input error.
PyResult enveng_freundlich_carbon_dose(const PyValue& C0, const PyValue& Ce, const PyValue& K,
                                       const PyValue& n) {
    OV_CHECK(require_positive("C0, Ce, K and n", {C0, Ce, K, n}));
    OV_CHECK(require_target_below_initial(C0, Ce));

    OV_TRY(Ce_mgL, py_mul(Ce, new_float(1000.0)));
    OV_TRY(exponent, py_truediv(new_float(1.0), n));
    OV_TRY(p, py_pow(Ce_mgL, exponent));
    OV_TRY(qe, py_mul(K, p));

    return dose_outputs(C0, Ce, qe);
}

}  // namespace enveng
