// One copy per thread: runtime values carry non-atomic use counts and must never cross threads.
#include "topics/gas_transfer/henry_constants.h"

namespace enveng {

ov::PyValue HENRY_FORMS() {
    thread_local const ov::PyValue forms = ov::new_tuple(
        {ov::new_str("pa_m3_per_mol"), ov::new_str("atm_m3_per_mol"), ov::new_str("dimensionless"),
         ov::new_str("atm"), ov::new_str("mol_per_m3_pa"), ov::new_str("m_per_atm")});
    return forms;
}

ov::PyValue WATER_MOLAR_CONCENTRATION() {
    return ov::new_float(55344.59);
}

}  // namespace enveng
