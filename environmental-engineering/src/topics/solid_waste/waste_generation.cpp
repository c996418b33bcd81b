// Municipal solid waste of a population, and the truck loads it fills each day.
#include "kit/procedure_support.h"
#include "topics/solid_waste/solid_waste_procedures.h"

namespace enveng {

// D = pop rate (kg/d); V = D / rho; m = D / 86400 s; a 365-day year of D in tonnes; trucks =
// ceil(V / Vt - 1e-12), an Int, so a volume that is a whole number of loads up to rounding does not
// call one more truck. A D or V that overflows leaves no whole number for the ceiling (Overflow).
PyResult enveng_solid_waste_generation(const PyValue& pop, const PyValue& rate, const PyValue& rho,
                                       const PyValue& Vt) {
    bool whole = pop.is_integer();
    if (whole) {
        OV_TRY_ASSIGN(whole, py_le(new_int(1), pop));
    }
    OV_CHECK(require(whole, "the population must be a whole number of at least 1"));
    OV_CHECK(require_positive("rate, rho and Vt", {rate, rho, Vt}));

    OV_TRY(D, py_mul(pop, rate));
    OV_TRY(V, py_truediv(D, rho));
    OV_TRY(m, py_truediv(D, SECONDS_PER_DAY()));
    OV_TRY(kg_per_year, py_mul(D, new_float(365.0)));
    OV_TRY(Y, py_truediv(kg_per_year, new_float(1000.0)));
    OV_TRY(loads, py_truediv(V, Vt));
    OV_TRY(loads_less_rounding, py_sub(loads, new_float(1e-12)));
    OV_TRY(trucks, math_call("ceil", loads_less_rounding));
    return finish_outputs({{"m", m},
                           {"m_kg_per_day", D},
                           {"m_t_per_year", Y},
                           {"V_m3_per_day", V},
                           {"trucks_per_day", trucks}});
}

}  // namespace enveng
