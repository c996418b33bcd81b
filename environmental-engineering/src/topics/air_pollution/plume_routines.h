#pragma once
// The dispersion routines that the air-pollution procedures share: the Briggs dispersion
// coefficients and sigmas, the reflected Gaussian plume and the slope of the ground-level
// concentration. The tables they read are in briggs_tables.h.
//
// A coefficient row is a Tuple (a, b, p) of Floats, sigma = a x (1 + b x)^p with x and sigma in
// metres; a coefficient pair is the Tuple (row_y, row_z).
#include <span>

#include "topics/air_pollution/briggs_tables.h"
#include "py/value.h"

namespace enveng {

// The coefficient pair of a class and terrain, the table's own entry. Exact, case-sensitive
// checks, in this order: "the stability class must be one of A to F", "terrain must be rural or
// urban".
ov::PyResult briggs_coefficients(const ov::PyValue& cls, const ov::PyValue& terrain);

// sigma = (a * x) * (1.0 + b * x) ** p; four work steps, no checks.
ov::PyResult briggs_sigma(const ov::PyValue& row, const ov::PyValue& x);

// d ln sigma / dx = 1.0 / x + (p * b) / (1.0 + b * x); six work steps, no checks.
ov::PyResult briggs_sigma_slope(const ov::PyValue& row, const ov::PyValue& x);

// The Tuple (sigma_y, sigma_z) at x, unrounded. Checks in this order: "the downwind distance x"
// positive; "the Briggs coefficients hold for x between 100 m and 10 km" (both ends included);
// then those of briggs_coefficients.
ov::PyResult briggs_sigmas(const ov::PyValue& x, const ov::PyValue& cls,
                           const ov::PyValue& terrain);

// C = Q / (2 pi u sy sz) * exp(-y^2 / (2 sy^2)) * [exp(-(z - H)^2 / (2 sz^2)) +
// exp(-(z + H)^2 / (2 sz^2))], unrounded and without the factor 1e9; twenty work steps, no checks
// (callers check their inputs first).
ov::PyResult gaussian_plume_reflected(const ov::PyValue& Q, const ov::PyValue& u,
                                      const ov::PyValue& sigma_y, const ov::PyValue& sigma_z,
                                      const ov::PyValue& H, const ov::PyValue& y,
                                      const ov::PyValue& z);

// The ground-level centreline concentration of a plume reflected at the ground,
// C = Q / (pi u sy sz) * exp(-H H / (2 sz sz)), unrounded and without the factor 1e9, in this
// operation order: ((pi u) sy) sz, then ((-H) H) / ((2 sz) sz). Eight work steps, no checks.
ov::PyResult ground_centreline_concentration(const ov::PyValue& Q, const ov::PyValue& u,
                                             const ov::PyValue& sigma_y,
                                             const ov::PyValue& sigma_z, const ov::PyValue& H);

// The body of the slope function over the captured (row_z, row_y, H): at x (the first argument,
// None when there is none) the slope d ln C / dx of the ground-level centreline concentration,
// -Ly(x) + Lz(x) * ((H * H) / (sz * sz) - 1.0) with sz = briggs_sigma(row_z, x); 22 work steps.
ov::PyResult ground_concentration_slope(std::span<const ov::PyValue> captured,
                                        std::span<const ov::PyValue> args);

// The slope as a Function value capturing row_z, row_y and H in that order (the reverse of the
// pair's order); the captured values are released with the function's last handle.
ov::PyValue make_ground_concentration_slope(const ov::PyValue& row_z, const ov::PyValue& row_y,
                                            const ov::PyValue& H);

}  // namespace enveng
