/*
 * Each constant is a function that builds a new Float from its literal on every call, so callers
 * never share one. ATOMIC_MASSES instead builds its dict once per thread, on that thread's first
 * call, and afterwards returns further handles to it.
 */
#include "kit/constants.h"

namespace enveng {

using ov::new_float;
using ov::PyValue;

PyValue SECONDS_PER_HOUR() {
    return new_float(3600.0);
}
PyValue SECONDS_PER_DAY() {
    return new_float(86400.0);
}
PyValue SECONDS_PER_YEAR() {
    // 365.25 days × 86400 s = 31557600 s.
    return new_float(31557600.0);
}
PyValue O2_MOLAR_MASS() {
    return new_float(31.9988);
}
PyValue GAS_CONSTANT() {
    return new_float(8.31446261815324);
}
PyValue KELVIN_OFFSET() {
    return new_float(273.15);
}
PyValue STANDARD_ATMOSPHERE() {
    return new_float(101325.0);
}
PyValue STANDARD_GRAVITY() {
    return new_float(9.80665);
}

PyValue ATOMIC_MASSES() {
    // Per thread: the dict's use count is not atomic, so each thread holds its own.
    thread_local const PyValue masses = ov::new_dict({
        {ov::new_str("C"), new_float(12.0107)},
        {ov::new_str("H"), new_float(1.00794)},
        {ov::new_str("O"), new_float(15.9994)},
        {ov::new_str("N"), new_float(14.0067)},
        {ov::new_str("S"), new_float(32.065)},
        {ov::new_str("Ca"), new_float(40.078)},
        {ov::new_str("Mg"), new_float(24.305)},
    });
    // Each call returns a handle to the same thread-local dict; it is not a fresh copy.
    return masses;
}

}  // namespace enveng
