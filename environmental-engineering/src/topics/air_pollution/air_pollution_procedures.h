#pragma once
// The air-pollution procedures. Each takes its capability's inputs in declaration order, "number"
// inputs as Floats in SI units and "choice" inputs as the declared lower-case text, and returns
// the finished output dict or the first error: a Value error is a refusal of the inputs that the
// user sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// Gas concentrations (ideal gas law) and the SO2 emission of burnt fuel.
PyResult enveng_ppm_to_mass_concentration(const PyValue& ppm, const PyValue& M, const PyValue& T,
                                          const PyValue& P);
PyResult enveng_mass_concentration_to_ppm(const PyValue& C, const PyValue& M, const PyValue& T,
                                          const PyValue& P);
PyResult enveng_so2_emission(const PyValue& m_fuel, const PyValue& S, const PyValue& eta);

// The wind profile and the Pasquill-Turner stability class.
PyResult enveng_wind_power_law(const PyValue& u1, const PyValue& z1, const PyValue& z2,
                               const PyValue& p);
PyResult enveng_stability_class(const PyValue& u, const PyValue& condition);

// The gravity settling chamber.
PyResult enveng_settling_chamber_efficiency(const PyValue& dp, const PyValue& rho_p,
                                            const PyValue& rho_g, const PyValue& mu,
                                            const PyValue& L, const PyValue& W, const PyValue& Q,
                                            const PyValue& N);

// The largest ground-level concentration downwind of an elevated source.
PyResult enveng_max_ground_concentration_ratio(const PyValue& Q, const PyValue& u, const PyValue& H,
                                               const PyValue& k);
PyResult enveng_max_ground_concentration_briggs(const PyValue& Q, const PyValue& u,
                                                const PyValue& H, const PyValue& cls,
                                                const PyValue& terrain);

// Gaussian plumes with Briggs dispersion coefficients, from a known height or from the stack.
PyResult enveng_plume_concentration_stability(const PyValue& Q, const PyValue& u, const PyValue& H,
                                              const PyValue& x, const PyValue& y, const PyValue& z,
                                              const PyValue& cls, const PyValue& terrain);
PyResult enveng_stack_plume_ground_concentration(const PyValue& Q, const PyValue& u,
                                                 const PyValue& vs, const PyValue& d,
                                                 const PyValue& Ts, const PyValue& Ta,
                                                 const PyValue& hs, const PyValue& x,
                                                 const PyValue& cls, const PyValue& terrain);

// A plume trapped between the ground and an inversion lid.
PyResult enveng_plume_mixing_lid(const PyValue& Q, const PyValue& u, const PyValue& sigma_y,
                                 const PyValue& sigma_z, const PyValue& H, const PyValue& Lm,
                                 const PyValue& y, const PyValue& z);

// The Briggs dispersion coefficients sigma_y and sigma_z of a class and terrain at a distance.
PyResult enveng_briggs_dispersion_coefficients(const PyValue& x, const PyValue& cls,
                                               const PyValue& terrain);

// Gaussian plumes from given dispersion coefficients: at any receptor with ground reflection, and
// on the ground under the centreline by its own closed formula.
PyResult enveng_gaussian_plume_concentration(const PyValue& Q, const PyValue& u,
                                             const PyValue& sigma_y, const PyValue& sigma_z,
                                             const PyValue& H, const PyValue& y, const PyValue& z);
PyResult enveng_ground_centerline_concentration(const PyValue& Q, const PyValue& u,
                                                const PyValue& sigma_y, const PyValue& sigma_z,
                                                const PyValue& H);

// Particulate collectors: the electrostatic precipitator (Deutsch-Anderson) and the Lapple
// cyclone.
PyResult enveng_esp_efficiency(const PyValue& w, const PyValue& A, const PyValue& Q);
PyResult enveng_esp_area(const PyValue& w, const PyValue& Q, const PyValue& eta);
PyResult enveng_cyclone_lapple(const PyValue& mu, const PyValue& W, const PyValue& Ne,
                               const PyValue& Vi, const PyValue& rho_p, const PyValue& rho_g,
                               const PyValue& dp);

// The box model of a well-mixed air basin, ventilated by the wind along its length.
PyResult enveng_box_model(const PyValue& q, const PyValue& L, const PyValue& u, const PyValue& Hm,
                          const PyValue& Cb, const PyValue& C0, const PyValue& t);

}  // namespace enveng
