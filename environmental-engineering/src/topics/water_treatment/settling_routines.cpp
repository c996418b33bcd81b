/*
 * Defines the shared settling steps: the residual feeds the trial velocity through
 * particle_reynolds and drag_coefficient and subtracts the drag term from K, and
 * make_terminal_velocity_residual binds K, rho_f, d and mu into a Function so that the bisection
 * passes only v.
 */
#include "topics/water_treatment/settling_routines.h"

#include "kit/procedure_support.h"

namespace enveng {

PyResult particle_reynolds(const PyValue& rho, const PyValue& v, const PyValue& d,
                           const PyValue& mu) {
    OV_TRY(momentum, py_mul(rho, v));
    OV_TRY(inertia, py_mul(momentum, d));
    return py_truediv(inertia, mu);
}

PyResult drag_coefficient(const PyValue& Re) {
    OV_TRY(a, py_truediv(new_float(24.0), Re));
    OV_TRY(s, math_call("sqrt", Re));
    OV_TRY(b, py_truediv(new_float(3.0), s));
    OV_TRY(a_b, py_add(a, b));
    return py_add(a_b, new_float(0.34));
}

PyResult terminal_velocity_residual(std::span<const PyValue> captured,
                                    std::span<const PyValue> args) {
    // The indices follow the capture order in make_terminal_velocity_residual; reordering either
    // side alone mixes up the inputs without any error.
    const PyValue& K = captured[0];
    const PyValue& rho_f = captured[1];
    const PyValue& d = captured[2];
    const PyValue& mu = captured[3];
    const PyValue v = ov::arg_or_none(args, 0);

    OV_TRY(Re, particle_reynolds(rho_f, v, d, mu));
    OV_TRY(Cd, drag_coefficient(Re));
    OV_TRY(Cd_v, py_mul(Cd, v));
    OV_TRY(drag, py_mul(Cd_v, v));
    return py_sub(K, drag);
}

PyValue make_terminal_velocity_residual(const PyValue& K, const PyValue& rho_f, const PyValue& d,
                                        const PyValue& mu) {
    return new_function(terminal_velocity_residual, {K, rho_f, d, mu});
}

}  // namespace enveng
