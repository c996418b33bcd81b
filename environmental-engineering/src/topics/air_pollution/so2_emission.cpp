// The sulfur dioxide emission of a fuel burnt at a given rate, all its sulfur oxidised to SO2.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "kit/procedure_support.h"

namespace enveng {

// E_uncontrolled = (m_fuel * S) * ratio with ratio = (M_S + 2 * M_O) / M_S;
// E = E_uncontrolled * (1.0 - eta); E_kg_per_day = (E_uncontrolled * (1.0 - eta)) * 86400.
// S and eta arrive as fractions; percentages are the engine's business.
PyResult enveng_so2_emission(const PyValue& m_fuel, const PyValue& S, const PyValue& eta) {
    OV_CHECK(require_positive("the fuel rate m_fuel", {m_fuel}));
    OV_CHECK(require_fraction("the sulfur fraction S", S, /*exclude_zero=*/true,
                              /*exclude_one=*/false));
    OV_CHECK(require_fraction("the control efficiency eta", eta, /*exclude_zero=*/false,
                              /*exclude_one=*/true));

    OV_TRY(M_S, py_getitem(ATOMIC_MASSES(), new_str("S")));
    OV_TRY(M_O, py_getitem(ATOMIC_MASSES(), new_str("O")));
    OV_TRY(two_O, py_mul(new_int(2), M_O));
    OV_TRY(M_SO2, py_add(M_S, two_O));
    OV_TRY(ratio, py_truediv(M_SO2, M_S));

    OV_TRY(sulfur_rate, py_mul(m_fuel, S));
    OV_TRY(E_uncontrolled, py_mul(sulfur_rate, ratio));

    OV_TRY(passing, py_sub(new_float(1.0), eta));
    OV_TRY(E, py_mul(E_uncontrolled, passing));

    OV_TRY(passing_again, py_sub(new_float(1.0), eta));
    OV_TRY(E_again, py_mul(E_uncontrolled, passing_again));
    OV_TRY(E_kg_per_day, py_mul(E_again, SECONDS_PER_DAY()));

    return finish_outputs(
        {{"E", E}, {"E_uncontrolled", E_uncontrolled}, {"E_kg_per_day", E_kg_per_day}});
}

}  // namespace enveng
