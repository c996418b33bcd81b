// Gas concentrations by the ideal gas law: a volume mixing ratio in ppm to a mass concentration
// and back.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "kit/procedure_support.h"

namespace enveng {

// C = ((ppm * 1e-6) * P) * M / (R * T); C_ugm3 = C * 1e9; C_mgm3 = C * 1e6.
PyResult enveng_ppm_to_mass_concentration(const PyValue& ppm, const PyValue& M, const PyValue& T,
                                          const PyValue& P) {
    OV_CHECK(require_positive("ppm, M, T and P", {ppm, M, T, P}));

    OV_TRY(fraction, py_mul(ppm, new_float(1e-6)));
    OV_TRY(partial_pressure, py_mul(fraction, P));
    OV_TRY(mass_per_volume, py_mul(partial_pressure, M));
    OV_TRY(RT, py_mul(GAS_CONSTANT(), T));
    OV_TRY(C, py_truediv(mass_per_volume, RT));

    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    OV_TRY(C_mgm3, py_mul(C, new_float(1e6)));
    return finish_outputs({{"C", C}, {"C_ugm3", C_ugm3}, {"C_mgm3", C_mgm3}});
}

// ppm = (((C * R) * T) / (P * M)) * 1e6; ppb = ppm * 1000.0.
PyResult enveng_mass_concentration_to_ppm(const PyValue& C, const PyValue& M, const PyValue& T,
                                          const PyValue& P) {
    OV_CHECK(require_positive("C, M, T and P", {C, M, T, P}));

    OV_TRY(CR, py_mul(C, GAS_CONSTANT()));
    OV_TRY(CRT, py_mul(CR, T));
    OV_TRY(PM, py_mul(P, M));
    OV_TRY(fraction, py_truediv(CRT, PM));
    OV_TRY(ppm, py_mul(fraction, new_float(1e6)));

    OV_TRY(ppb, py_mul(ppm, new_float(1000.0)));
    return finish_outputs({{"ppm", ppm}, {"ppb", ppb}});
}

}  // namespace enveng
