// Lapple cyclone: the cut diameter and the fractional efficiency at one particle diameter.
#include <numbers>

#include "kit/procedure_support.h"
#include "topics/air_pollution/air_pollution_procedures.h"

namespace enveng {

// d50 = sqrt(9 mu W / (2 pi Ne Vi (rho_p - rho_g))); eta = 1 / (1 + (d50 / dp)^2) from the
// unrounded d50. A fractional Ne is used as it is.
PyResult enveng_cyclone_lapple(const PyValue& mu, const PyValue& W, const PyValue& Ne,
                               const PyValue& Vi, const PyValue& rho_p, const PyValue& rho_g,
                               const PyValue& dp) {
    OV_CHECK(
        require_positive("mu, W, Ne, Vi, rho_p, rho_g and dp", {mu, W, Ne, Vi, rho_p, rho_g, dp}));
    OV_TRY(denser, py_lt(rho_g, rho_p));
    OV_CHECK(require(denser, "the particles must be denser than the gas"));

    // d50 = sqrt(((9.0 mu) W) / ((((2.0 pi) Ne) Vi) (rho_p - rho_g)))
    OV_TRY(nine_mu, py_mul(new_float(9.0), mu));
    OV_TRY(n, py_mul(nine_mu, W));
    OV_TRY(two_pi, py_mul(new_float(2.0), new_float(std::numbers::pi)));
    OV_TRY(two_pi_Ne, py_mul(two_pi, Ne));
    OV_TRY(two_pi_Ne_Vi, py_mul(two_pi_Ne, Vi));
    OV_TRY(excess, py_sub(rho_p, rho_g));
    OV_TRY(m, py_mul(two_pi_Ne_Vi, excess));
    OV_TRY(ratio, py_truediv(n, m));
    OV_TRY(d50, math_call("sqrt", ratio));

    // eta = 1.0 / (1.0 + (d50 / dp) ** 2)
    OV_TRY(size_ratio, py_truediv(d50, dp));
    OV_TRY(square, py_pow(size_ratio, new_int(2)));
    OV_TRY(sum, py_add(new_float(1.0), square));
    OV_TRY(eta, py_truediv(new_float(1.0), sum));
    return finish_outputs({{"d50", d50}, {"eta", eta}});
}

}  // namespace enveng
