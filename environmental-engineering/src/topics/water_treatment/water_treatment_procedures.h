#pragma once
// The water-treatment procedures. Each takes its capability's inputs in declaration order, "number"
// inputs as Floats in SI units, "integer" inputs as Ints and an absent optional input as None, and
// returns the finished output dict or the first error: a Value error is a refusal of the inputs
// that the user sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// ---- Sedimentation, basin hydraulics, mixing, filtration and hardness -------------------------

// The settling velocity of a discrete particle: by Stokes' law (Re <= 1), and in any regime up to
// Re = 2e5 from the drag balance, solved by bisection below the Stokes velocity.
PyResult enveng_stokes_settling_velocity(const PyValue& d, const PyValue& rho_p,
                                         const PyValue& rho_w, const PyValue& mu);
PyResult enveng_terminal_settling_velocity(const PyValue& d, const PyValue& rho_p,
                                           const PyValue& rho_f, const PyValue& mu);

// An ideal settling basin: its size from the design flow, overflow rate and detention time, and
// the fraction of particles of one settling velocity that it removes.
PyResult enveng_sedimentation_basin_sizing(const PyValue& Q, const PyValue& v0,
                                           const PyValue& theta);
PyResult enveng_ideal_basin_removal(const PyValue& vs, const PyValue& Q, const PyValue& A);

// Loadings of a circular clarifier and the detention time of a tank.
PyResult enveng_weir_loading_rate(const PyValue& Q, const PyValue& D);
PyResult enveng_overflow_rate_circular(const PyValue& Q, const PyValue& D);
PyResult enveng_detention_time(const PyValue& V, const PyValue& Q);

// Rapid mixing and flocculation: the mean velocity gradient of a basin (with the Camp number when
// t is given) and the power that a target gradient needs.
PyResult enveng_velocity_gradient(const PyValue& P, const PyValue& mu, const PyValue& V,
                                  const PyValue& t);
PyResult enveng_mixing_power(const PyValue& G, const PyValue& mu, const PyValue& V);

// Granular filtration: the loading rate of a bank of filters, the clean-bed head loss (Ergun) and
// the expansion of a bed fluidised by backwash.
PyResult enveng_filtration_rate(const PyValue& Q, const PyValue& A, const PyValue& N);
PyResult enveng_filter_clean_bed_headloss(const PyValue& d, const PyValue& eps, const PyValue& psi,
                                          const PyValue& L, const PyValue& v, const PyValue& rho,
                                          const PyValue& mu);
PyResult enveng_backwash_bed_expansion(const PyValue& L, const PyValue& eps, const PyValue& vb,
                                       const PyValue& vs);

// Calcium, magnesium and total hardness as CaCO3, and the class of the water.
PyResult enveng_water_hardness(const PyValue& Ca, const PyValue& Mg);

// ---- end of the sedimentation to hardness block -------------------------------------------------

}  // namespace enveng
