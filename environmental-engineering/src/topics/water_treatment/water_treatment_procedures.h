#pragma once
// The water-treatment procedures. Each takes its capability's inputs in declaration order, "number"
// inputs as Floats in SI units, "integer" inputs as Ints, "vector" inputs as Lists of Floats in the
// units their meanings name and an absent optional input as None, and returns the finished output
// dict or the first error: a Value error is a refusal of the inputs that the user sees, any other
// error a defect or a result beyond the float range.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// ---- Sedimentation, basin hydraulics, mixing, filtration and hardness ---------------------------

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

// ---- Adsorption, disinfection and membranes -----------------------------------------------------

// Isotherm constants fitted by least squares to equilibrium data (Ce in mg/L, qe in mg/g): the
// Langmuir line Ce/qe against Ce, the Freundlich line log10 qe against log10 Ce.
PyResult enveng_langmuir_fit(const PyValue& Ce, const PyValue& qe);
PyResult enveng_freundlich_fit(const PyValue& Ce, const PyValue& qe);

// The batch adsorbent dose that brings C0 down to Ce, from an isotherm's loading at Ce.
PyResult enveng_langmuir_carbon_dose(const PyValue& C0, const PyValue& Ce, const PyValue& qmax,
                                     const PyValue& b);
PyResult enveng_freundlich_carbon_dose(const PyValue& C0, const PyValue& Ce, const PyValue& K,
                                       const PyValue& n);

// Survivors of first-order inactivation, of the Chick-Watson law, and log removal from counts.
PyResult enveng_chick_law(const PyValue& N0, const PyValue& k, const PyValue& t);
PyResult enveng_chick_watson(const PyValue& k, const PyValue& n, const PyValue& C,
                             const PyValue& t);
PyResult enveng_log_removal(const PyValue& N0, const PyValue& N);

// The CT value of a contact basin, and the log inactivation credited from a CT ratio.
PyResult enveng_disinfection_ct(const PyValue& C, const PyValue& V, const PyValue& Q,
                                const PyValue& BF);
PyResult enveng_ct_log_inactivation(const PyValue& C, const PyValue& t10, const PyValue& CT999);

// Free chlorine split between HOCl and OCl- at a pH, and the chlorine dose and feed of a flow.
PyResult enveng_hypochlorous_acid_fraction(const PyValue& pH, const PyValue& pKa, const PyValue& T);
PyResult enveng_chlorine_dose_feed(const PyValue& Q, const PyValue& demand, const PyValue& residual,
                                   const PyValue& purity);

// Van 't Hoff osmotic pressure, and the mass balance of a membrane unit.
PyResult enveng_osmotic_pressure(const PyValue& C, const PyValue& M, const PyValue& i,
                                 const PyValue& T);
PyResult enveng_membrane_mass_balance(const PyValue& Qf, const PyValue& Qp, const PyValue& Cf,
                                      const PyValue& Cp, const PyValue& A);

// ---- end of the adsorption to membranes block ---------------------------------------------------

}  // namespace enveng
