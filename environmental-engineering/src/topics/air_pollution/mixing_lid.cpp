// A Gaussian plume trapped between the ground and an inversion lid at the mixing height Lm: the
// reflections are image sources at +-H + 2 n Lm, summed over n = -N..N.
#include <numbers>

#include "kit/procedure_support.h"
#include "topics/air_pollution/air_pollution_procedures.h"

namespace enveng {
namespace {

// total + exp((-d * d) / ((2.0 * sigma_z) * sigma_z))
PyResult add_image(const PyValue& total, const PyValue& d, const PyValue& sigma_z) {
    OV_TRY(minus_d, py_neg(d));
    OV_TRY(minus_d2, py_mul(minus_d, d));
    OV_TRY(two_sz, py_mul(new_float(2.0), sigma_z));
    OV_TRY(two_sz2, py_mul(two_sz, sigma_z));
    OV_TRY(exponent, py_truediv(minus_d2, two_sz2));
    OV_TRY(term, math_call("exp", exponent));
    return py_add(total, term);
}

// exp(-y * y / (2.0 * sigma_y * sigma_y))
PyResult crosswind_factor(const PyValue& y, const PyValue& sigma_y) {
    OV_TRY(minus_y, py_neg(y));
    OV_TRY(minus_y2, py_mul(minus_y, y));
    OV_TRY(two_sy, py_mul(new_float(2.0), sigma_y));
    OV_TRY(two_sy2, py_mul(two_sy, sigma_y));
    OV_TRY(exponent, py_truediv(minus_y2, two_sy2));
    return math_call("exp", exponent);
}

}  // namespace

// C = Q / (2 pi u sy sz) * exp(-y^2 / (2 sy^2)) * sum of the images; the uniformly mixed limit
// C_mixed = Q / (sqrt(2 pi) u sy Lm) * exp(-y^2 / (2 sy^2)).
PyResult enveng_plume_mixing_lid(const PyValue& Q, const PyValue& u, const PyValue& sigma_y,
                                 const PyValue& sigma_z, const PyValue& H, const PyValue& Lm,
                                 const PyValue& y, const PyValue& z) {
    OV_CHECK(require_positive("Q, u, sigma_y, sigma_z and the mixing height Lm",
                              {Q, u, sigma_y, sigma_z, Lm}));
    OV_CHECK(require_nonnegative("H and z", {H, z}));
    OV_CHECK(require_finite({y}));
    OV_TRY(below_lid, py_le(H, Lm));
    if (below_lid) {
        OV_TRY_ASSIGN(below_lid, py_le(z, Lm));
    }
    OV_CHECK(require(below_lid, "the source and the receptor must lie below the mixing height"));
    OV_TRY(ten_Lm, py_mul(new_float(10.0), Lm));
    OV_TRY(not_too_deep, py_le(sigma_z, ten_Lm));
    OV_CHECK(require(not_too_deep,
                     "sigma_z may be at most ten mixing heights (use the uniformly mixed limit "
                     "beyond)"));

    // N = int((sigma_z / Lm) * 4.0) + 6 images on either side.
    PyValue total = new_float(0.0);
    OV_TRY(depth, py_truediv(sigma_z, Lm));
    OV_TRY(depth4, py_mul(depth, new_float(4.0)));
    OV_TRY(whole, py_int(depth4));
    OV_TRY(N_value, py_add(whole, new_int(6)));
    OV_TRY(N, ov::py_index(N_value));

    // For each n the image of the source (d1), then the image of its ground reflection (d2).
    for (std::int64_t n = -N; n <= N; ++n) {
        OV_TRY(z_minus_H, py_sub(z, H));
        OV_TRY(two_n, py_mul(new_float(2.0), new_int(n)));
        OV_TRY(shift, py_mul(two_n, Lm));
        OV_TRY(d1, py_add(z_minus_H, shift));
        OV_TRY_ASSIGN(total, add_image(total, d1, sigma_z));

        OV_TRY(z_plus_H, py_add(z, H));
        OV_TRY(two_n_again, py_mul(new_float(2.0), new_int(n)));
        OV_TRY(shift_again, py_mul(two_n_again, Lm));
        OV_TRY(d2, py_add(z_plus_H, shift_again));
        OV_TRY_ASSIGN(total, add_image(total, d2, sigma_z));
    }

    OV_TRY(pi2, py_mul(new_float(2.0), new_float(std::numbers::pi)));
    OV_TRY(pi2_u, py_mul(pi2, u));
    OV_TRY(pi2_u_sy, py_mul(pi2_u, sigma_y));
    OV_TRY(pi2_u_sy_sz, py_mul(pi2_u_sy, sigma_z));
    OV_TRY(prefactor, py_truediv(Q, pi2_u_sy_sz));
    OV_TRY(crosswind, crosswind_factor(y, sigma_y));
    OV_TRY(C_plane, py_mul(prefactor, crosswind));
    OV_TRY(C, py_mul(C_plane, total));

    OV_TRY(two_pi, py_mul(new_float(2.0), new_float(std::numbers::pi)));
    OV_TRY(root_two_pi, math_call("sqrt", two_pi));
    OV_TRY(r_u, py_mul(root_two_pi, u));
    OV_TRY(r_u_sy, py_mul(r_u, sigma_y));
    OV_TRY(r_u_sy_Lm, py_mul(r_u_sy, Lm));
    OV_TRY(mixed_prefactor, py_truediv(Q, r_u_sy_Lm));
    OV_TRY(crosswind_again, crosswind_factor(y, sigma_y));
    OV_TRY(C_mixed, py_mul(mixed_prefactor, crosswind_again));

    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs({{"C", C}, {"C_ugm3", C_ugm3}, {"C_mixed", C_mixed}});
}

}  // namespace enveng
