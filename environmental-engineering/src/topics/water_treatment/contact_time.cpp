// The CT value: disinfectant residual times effective contact time, carried in kg*s/m^3
// (1 kg*s/m^3 is 1000/60 mg*min/L).
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// t10 = BF V/Q; CT = C t10. The mg*min/L copy is formed afresh from C and t10 rather than scaled
// from CT, so both carry their own rounding.
PyResult enveng_disinfection_ct(const PyValue& C, const PyValue& V, const PyValue& Q,
                                const PyValue& BF) {
    OV_CHECK(require_positive("C, V and Q", {C, V, Q}));
    OV_CHECK(require_fraction("the baffling factor BF", BF, true, false));

    OV_TRY(BF_V, py_mul(BF, V));
    OV_TRY(t10, py_truediv(BF_V, Q));
    OV_TRY(CT, py_mul(C, t10));

    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    OV_TRY(CT_mg_s_L, py_mul(C_mgL, t10));
    OV_TRY(CT_mg_min_L, py_truediv(CT_mg_s_L, new_float(60.0)));
    return finish_outputs({{"t10", t10}, {"CT", CT}, {"CT_mg_min_L", CT_mg_min_L}});
}

// Three logs at the table's CT, scaled linearly by the ratio achieved; no cap above 3 logs.
PyResult enveng_ct_log_inactivation(const PyValue& C, const PyValue& t10, const PyValue& CT999) {
    OV_CHECK(require_positive("C, t10 and CT999", {C, t10, CT999}));

    OV_TRY(CT, py_mul(C, t10));
    OV_TRY(ratio, py_truediv(CT, CT999));
    OV_TRY(log_inactivation, py_mul(new_float(3.0), ratio));
    return finish_outputs({{"CT", CT}, {"ratio", ratio}, {"log_inactivation", log_inactivation}});
}

}  // namespace enveng
