#pragma once
// Python's math.gamma and math.lgamma by the Lanczos approximation (g = 6.02468..., 13 terms).
// The operation order of every step is part of the result: the same steps give the same last bit
// on every platform whose elementary functions agree.
//
//   math_gamma(5.0)    -> value 24.0 (exact table)       math_gamma(0.0)   -> domain error
//   math_gamma(171.7)  -> overflow                       math_lgamma(1.0)  -> value 0.0

namespace ov {

struct GammaOutcome {
    bool failed;    // no value: outside the domain, or the value overflows
    bool overflow;  // when failed: true for an overflow, false for a domain error
    double value;   // the result when not failed
};

GammaOutcome math_gamma(double x);
GammaOutcome math_lgamma(double x);

// The Lanczos rational function at a positive x.
double lanczos_sum(double x);
// sin(pi * x) for a finite x, exact at the integers and half-integers (sin_pi(1) is +0.0).
double sin_pi(double x);

}  // namespace ov
