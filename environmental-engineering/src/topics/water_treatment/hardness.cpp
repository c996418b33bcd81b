// Water hardness as CaCO3 from the calcium and magnesium concentrations, and the class of the
// water.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {
namespace {

// The atomic mass of an element, read from the table afresh each time.
PyResult mass(const char* element) {
    return py_getitem(ATOMIC_MASSES(), new_str(element));
}

}  // namespace

// hardness = C (EW_CaCO3 / EW_ion) in mg/L as CaCO3 (the inputs arrive in kg/m^3), the equivalent
// weights taken from the atomic masses. The class is decided on the unrounded total.
PyResult enveng_water_hardness(const PyValue& Ca, const PyValue& Mg) {
    OV_CHECK(require_nonnegative("Ca and Mg", {Ca, Mg}));

    // EW = ((m(Ca) + m(C)) + 3 m(O)) / 2.0
    OV_TRY(m_Ca, mass("Ca"));
    OV_TRY(m_C, mass("C"));
    OV_TRY(m_CaC, py_add(m_Ca, m_C));
    OV_TRY(m_O, mass("O"));
    OV_TRY(m_O3, py_mul(new_int(3), m_O));
    OV_TRY(m_CaCO3, py_add(m_CaC, m_O3));
    OV_TRY(EW, py_truediv(m_CaCO3, new_float(2.0)));

    // calcium = ((Ca 1000.0) EW) / (m(Ca) / 2.0)
    OV_TRY(Ca_mgL, py_mul(Ca, new_float(1000.0)));
    OV_TRY(Ca_EW, py_mul(Ca_mgL, EW));
    OV_TRY(m_Ca_again, mass("Ca"));
    OV_TRY(EW_Ca, py_truediv(m_Ca_again, new_float(2.0)));
    OV_TRY(calcium_hardness, py_truediv(Ca_EW, EW_Ca));

    // magnesium = ((Mg 1000.0) EW) / (m(Mg) / 2.0)
    OV_TRY(Mg_mgL, py_mul(Mg, new_float(1000.0)));
    OV_TRY(Mg_EW, py_mul(Mg_mgL, EW));
    OV_TRY(m_Mg, mass("Mg"));
    OV_TRY(EW_Mg, py_truediv(m_Mg, new_float(2.0)));
    OV_TRY(magnesium_hardness, py_truediv(Mg_EW, EW_Mg));

    OV_TRY(total_hardness, py_add(calcium_hardness, magnesium_hardness));

    const char* classification = "very hard";
    OV_TRY(soft, py_lt(total_hardness, new_int(60)));
    if (soft) {
        classification = "soft";
    } else {
        OV_TRY(moderate, py_lt(total_hardness, new_int(120)));
        if (moderate) {
            classification = "moderately hard";
        } else {
            OV_TRY(hard, py_lt(total_hardness, new_int(180)));
            if (hard) classification = "hard";
        }
    }

    return finish_outputs({{"total_hardness", total_hardness},
                           {"calcium_hardness", calcium_hardness},
                           {"magnesium_hardness", magnesium_hardness},
                           {"classification", new_str(classification)}});
}

}  // namespace enveng
