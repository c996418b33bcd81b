/*
 * Computes Briggs dispersion sigmas from a class-and-terrain coefficient table and evaluates
 * Gaussian plume concentrations with the runtime's value arithmetic, each step returning the first
 * error it meets. briggs_sigmas checks the distance, fetches the (row_y, row_z) pair through
 * briggs_coefficients and applies briggs_sigma to each row. The concentration routines take sigmas
 * already computed and check nothing themselves. The slope body is wrapped as a Function value
 * capturing row_z, row_y and H, so callers can evaluate d ln C / dx at any x.
 */
#include "topics/air_pollution/plume_routines.h"

#include <numbers>

#include "kit/procedure_support.h"

namespace enveng {
namespace {

// Builds a Tuple of Str values so py_contains can test the terrain text for membership.
PyValue texts(std::initializer_list<const char*> words) {
    PyValues items;
    for (const char* word : words) items.push_back(new_str(word));
    return new_tuple(std::move(items));
}

}  // namespace

PyResult briggs_coefficients(const PyValue& cls, const PyValue& terrain) {
    OV_TRY(known_class, py_contains(STABILITY_CLASSES(), cls));
    OV_CHECK(require(known_class, "the stability class must be one of A to F"));
    OV_TRY(known_terrain, py_contains(texts({"rural", "urban"}), terrain));
    OV_CHECK(require(known_terrain, "terrain must be rural or urban"));

    // The terrain has already been checked, so any text other than "rural" here is "urban".
    const PyValue table = py_eq(terrain, new_str("rural")) ? BRIGGS_RURAL() : BRIGGS_URBAN();
    return py_getitem(table, cls);
}

PyResult briggs_sigma(const PyValue& row, const PyValue& x) {
    OV_TRY(abp, unpack<3>(row));
    const auto& [a, b, p] = abp;
    OV_TRY(ax, py_mul(a, x));
    OV_TRY(bx, py_mul(b, x));
    OV_TRY(growth, py_add(new_float(1.0), bx));
    OV_TRY(factor, py_pow(growth, p));
    return py_mul(ax, factor);
}

PyResult briggs_sigma_slope(const PyValue& row, const PyValue& x) {
    OV_TRY(abp, unpack<3>(row));
    const auto& [a, b, p] = abp;
    // The slope of ln(a x) is 1/x, and the slope of p ln(1 + b x) is p b / (1 + b x).
    OV_TRY(linear, py_truediv(new_float(1.0), x));
    OV_TRY(pb, py_mul(p, b));
    OV_TRY(bx, py_mul(b, x));
    OV_TRY(growth, py_add(new_float(1.0), bx));
    OV_TRY(curvature, py_truediv(pb, growth));
    return py_add(linear, curvature);
}

PyResult briggs_sigmas(const PyValue& x, const PyValue& cls, const PyValue& terrain) {
    OV_CHECK(require_positive("the downwind distance x", {x}));
    // The upper bound is compared only when the lower one holds; for example, x = 50 fails at
    // once, and x = 10000 passes both.
    OV_TRY(in_range, py_le(new_float(100.0), x));
    if (in_range) {
        OV_TRY_ASSIGN(in_range, py_le(x, new_float(10000.0)));
    }
    OV_CHECK(require(in_range, "the Briggs coefficients hold for x between 100 m and 10 km"));

    OV_TRY(coefficients, briggs_coefficients(cls, terrain));
    // The pair holds row_y first and row_z second.
    OV_TRY(rows, unpack<2>(coefficients));
    const auto& [row_y, row_z] = rows;
    OV_TRY(sigma_y, briggs_sigma(row_y, x));
    OV_TRY(sigma_z, briggs_sigma(row_z, x));
    return new_tuple({sigma_y, sigma_z});
}

PyResult gaussian_plume_reflected(const PyValue& Q, const PyValue& u, const PyValue& sigma_y,
                                  const PyValue& sigma_z, const PyValue& H, const PyValue& y,
                                  const PyValue& z) {
    // Prefactor Q / (2 pi u sy sz).
    OV_TRY(two_pi, py_mul(new_float(2.0), new_float(std::numbers::pi)));
    OV_TRY(d1, py_mul(two_pi, u));
    OV_TRY(d2, py_mul(d1, sigma_y));
    OV_TRY(d3, py_mul(d2, sigma_z));
    OV_TRY(k, py_truediv(Q, d3));

    // Crosswind term exp(-y y / (2 sy sy)).
    OV_TRY(minus_y, py_neg(y));
    OV_TRY(n, py_mul(minus_y, y));
    OV_TRY(two_sy, py_mul(new_float(2.0), sigma_y));
    OV_TRY(m, py_mul(two_sy, sigma_y));
    OV_TRY(n_m, py_truediv(n, m));
    OV_TRY(e_y, math_call("exp", n_m));
    OV_TRY(k2, py_mul(k, e_y));

    // Direct term exp(-(z - H) ** 2 / (2 sz sz)).
    OV_TRY(s, py_sub(z, H));
    OV_TRY(s2, py_pow(s, new_int(2)));
    OV_TRY(two_sz, py_mul(new_float(2.0), sigma_z));
    OV_TRY(m2, py_mul(two_sz, sigma_z));
    OV_TRY(minus_s2, py_neg(s2));
    OV_TRY(s2_m2, py_truediv(minus_s2, m2));
    OV_TRY(e_1, math_call("exp", s2_m2));

    // Reflected term exp(-(z + H) ** 2 / (2 sz sz)), its divisor formed anew.
    OV_TRY(a, py_add(z, H));
    OV_TRY(a2, py_pow(a, new_int(2)));
    OV_TRY(two_sz_again, py_mul(new_float(2.0), sigma_z));
    OV_TRY(m3, py_mul(two_sz_again, sigma_z));
    OV_TRY(minus_a2, py_neg(a2));
    OV_TRY(a2_m3, py_truediv(minus_a2, m3));
    OV_TRY(e_2, math_call("exp", a2_m3));

    // The second exponential is the image source at -H, which adds the part of the plume reflected
    // by the ground.
    OV_TRY(vertical, py_add(e_1, e_2));
    return py_mul(k2, vertical);
}

// With y = 0 and z = 0, the reflected plume's two vertical exponentials are equal, and their sum
// of 2 cancels the 2 in 2 pi, giving Q / (pi u sy sz).
PyResult ground_centreline_concentration(const PyValue& Q, const PyValue& u, const PyValue& sigma_y,
                                         const PyValue& sigma_z, const PyValue& H) {
    // k = Q / ((pi u) sy) sz
    OV_TRY(pi_u, py_mul(new_float(std::numbers::pi), u));
    OV_TRY(pi_u_sy, py_mul(pi_u, sigma_y));
    OV_TRY(d, py_mul(pi_u_sy, sigma_z));
    OV_TRY(k, py_truediv(Q, d));

    // e = exp(((-H) H) / ((2 sz) sz))
    OV_TRY(minus_H, py_neg(H));
    OV_TRY(n, py_mul(minus_H, H));
    OV_TRY(two_sz, py_mul(new_float(2.0), sigma_z));
    OV_TRY(m, py_mul(two_sz, sigma_z));
    OV_TRY(n_m, py_truediv(n, m));
    OV_TRY(e, math_call("exp", n_m));

    return py_mul(k, e);
}

PyResult ground_concentration_slope(std::span<const PyValue> captured,
                                    std::span<const PyValue> args) {
    // The read order matches the capture order in make_ground_concentration_slope.
    const PyValue& row_z = captured[0];
    const PyValue& row_y = captured[1];
    const PyValue& H = captured[2];
    const PyValue x = ov::arg_or_none(args, 0);

    OV_TRY(s_z, briggs_sigma(row_z, x));
    OV_TRY(L_y, briggs_sigma_slope(row_y, x));
    OV_TRY(n, py_neg(L_y));
    OV_TRY(L_z, briggs_sigma_slope(row_z, x));
    OV_TRY(h2, py_mul(H, H));
    OV_TRY(s2, py_mul(s_z, s_z));
    // ln C = const - ln sy - ln sz - H^2 / (2 sz^2), so its derivative is -Ly - Lz + (H^2 / sz^2)
    // Lz, which is gathered here as -Ly + Lz (H^2 / sz^2 - 1).
    OV_TRY(r, py_truediv(h2, s2));
    OV_TRY(w, py_sub(r, new_float(1.0)));
    OV_TRY(m, py_mul(L_z, w));
    return py_add(n, m);
}

PyValue make_ground_concentration_slope(const PyValue& row_z, const PyValue& row_y,
                                        const PyValue& H) {
    // Swapping the row order here would make the slope body treat row_y as row_z.
    return new_function(ground_concentration_slope, {row_z, row_y, H});
}

}  // namespace enveng
