// Gaussian plume concentration at a receptor and on the ground centreline.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_routines.h"
#include "kit/procedure_support.h"

namespace enveng {
// C = the reflected plume at the receptor (y, z); C_ugm3 = C * 1e9.
PyResult enveng_gaussian_plume_concentration(const PyValue& Q, const PyValue& u,
                                             const PyValue& sigma_y, const PyValue& sigma_z,
                                             const PyValue& H, const PyValue& y, const PyValue& z) {
    OV_CHECK(require_positive("Q, u, sigma_y and sigma_z", {Q, u, sigma_y, sigma_z}));
    OV_CHECK(require_nonnegative("the effective stack height H and the receptor height z", {H, z}));
    OV_CHECK(require_finite({y}));  // y enters squared: any sign will do

    OV_TRY(C, gaussian_plume_reflected(Q, u, sigma_y, sigma_z, H, y, z));
    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs({{"C", C}, {"C_ugm3", C_ugm3}});
}

// C = Q / (pi u sy sz) exp(-H^2 / (2 sz^2)), its own formula rather than the reflected plume at
// y = z = 0, which differs from it in the last bits; C_ugm3 = C * 1e9.
PyResult enveng_ground_centerline_concentration(const PyValue& Q, const PyValue& u,
                                                const PyValue& sigma_y, const PyValue& sigma_z,
                                                const PyValue& H) {
    OV_CHECK(require_positive("Q, u, sigma_y and sigma_z", {Q, u, sigma_y, sigma_z}));
    OV_CHECK(require_nonnegative("the effective stack height H", {H}));

    OV_TRY(C, ground_centreline_concentration(Q, u, sigma_y, sigma_z, H));
    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs({{"C", C}, {"C_ugm3", C_ugm3}});
}

}  // namespace enveng
