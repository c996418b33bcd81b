// The largest ground-level centreline concentration downwind of an elevated source: in closed form
// for a constant ratio sigma_y/sigma_z, and by a scan and bisection over the Briggs coefficients.
#include <numbers>
#include <optional>

#include "kit/procedure_support.h"
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_routines.h"

namespace enveng {
namespace {

// The scan grid x_i = 100.0 * 100.0 ** (i / 400), i = 0..400: 200 points per decade from exactly
// 100 m to exactly 10 km.
constexpr std::int64_t kGridIntervals = 400;

ov::Result<PyValues> scan_grid() {
    PyValues grid;
    grid.reserve(kGridIntervals + 1);
    for (std::int64_t i = 0; i <= kGridIntervals; ++i) {
        OV_TRY(fraction, py_truediv(new_int(i), new_int(kGridIntervals)));
        OV_TRY(decades, py_pow(new_float(100.0), fraction));
        OV_TRY(x, py_mul(new_float(100.0), decades));
        grid.push_back(std::move(x));
    }
    return grid;
}

}  // namespace

// sigma_z is largest relative to H at sigma_z = H / sqrt(2); C_max = (2 Q) / (pi e u H H k).
PyResult enveng_max_ground_concentration_ratio(const PyValue& Q, const PyValue& u, const PyValue& H,
                                               const PyValue& k) {
    OV_CHECK(require_positive("Q, u, H and the ratio k = sigma_y/sigma_z", {Q, u, H, k}));

    OV_TRY(two_Q, py_mul(new_float(2.0), Q));
    OV_TRY(pi_e, py_mul(new_float(std::numbers::pi), new_float(std::numbers::e)));
    OV_TRY(pi_e_u, py_mul(pi_e, u));
    OV_TRY(pi_e_u_H, py_mul(pi_e_u, H));
    OV_TRY(pi_e_u_H2, py_mul(pi_e_u_H, H));
    OV_TRY(denominator, py_mul(pi_e_u_H2, k));
    OV_TRY(C_max, py_truediv(two_Q, denominator));

    OV_TRY(root_two, math_call("sqrt", new_float(2.0)));
    OV_TRY(sigma_z_max, py_truediv(H, root_two));

    OV_TRY(C_max_ugm3, py_mul(C_max, new_float(1e9)));
    return finish_outputs(
        {{"C_max", C_max}, {"C_max_ugm3", C_max_ugm3}, {"sigma_z_max", sigma_z_max}});
}

// The maximum lies where d ln C / dx changes sign: the first grid interval where the slope stops
// being positive, refined by bisection; then C_max = Q / (pi u sy sz) exp(-H H / (2 sz sz)).
PyResult enveng_max_ground_concentration_briggs(const PyValue& Q, const PyValue& u,
                                                const PyValue& H, const PyValue& cls,
                                                const PyValue& terrain) {
    OV_CHECK(require_positive("Q, u and H", {Q, u, H}));
    OV_TRY(coefficients, briggs_coefficients(cls, terrain));
    OV_TRY(rows, unpack<2>(coefficients));
    const auto& [row_y, row_z] = rows;

    const PyValue slope = make_ground_concentration_slope(row_z, row_y, H);
    OV_TRY(grid, scan_grid());

    OV_TRY(slope_at_start, py_call1(slope, grid[0]));
    OV_TRY(rising, py_lt(new_int(0), slope_at_start));
    OV_CHECK(require(rising,
                     "the maximum lies closer than 100 m: outside the range of the Briggs "
                     "coefficients"));

    std::optional<std::size_t> j;
    for (std::size_t i = 0; i < kGridIntervals; ++i) {
        OV_TRY(s, py_call1(slope, grid[i + 1]));
        OV_TRY(falling, py_le(s, new_int(0)));
        if (falling) {
            j = i;
            break;
        }
    }
    OV_CHECK(require(j.has_value(),
                     "the maximum lies beyond 10 km: outside the range of the Briggs "
                     "coefficients"));

    OV_TRY(x_max, bisect_root(slope, grid[*j], grid[*j + 1], new_int(500)));
    OV_TRY(sigma_y, briggs_sigma(row_y, x_max));
    OV_TRY(sigma_z, briggs_sigma(row_z, x_max));

    OV_TRY(C_max, ground_centreline_concentration(Q, u, sigma_y, sigma_z, H));

    OV_TRY(C_max_ugm3, py_mul(C_max, new_float(1e9)));
    return finish_outputs({{"x_max", x_max},
                           {"C_max", C_max},
                           {"C_max_ugm3", C_max_ugm3},
                           {"sigma_y", sigma_y},
                           {"sigma_z", sigma_z}});
}

}  // namespace enveng
