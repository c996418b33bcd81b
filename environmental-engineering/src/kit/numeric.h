#pragma once
// Numeric routines that several procedures share, written against the runtime like the procedures
// themselves: every step is a runtime operation with its work count and its error kinds.
#include "py/value.h"

namespace enveng {

// A root of f in [lo, hi] by bisection. f is a Function value of one argument. f(lo) and f(hi)
// are both evaluated first; an end where f is exactly 0 is returned at once. Otherwise the signs
// 0 < f(lo) and 0 < f(hi) must differ ("no root in the interval"), and the bracket is halved at
// 0.5 * (lo + hi) at most `iterations` times (an integer), stopping early once the midpoint
// equals an end (adjacent doubles) or f is exactly 0 there. The result is the last midpoint. Each
// halving counts four work steps besides those of f.
ov::PyResult bisect_root(const ov::PyValue& f, const ov::PyValue& lo, const ov::PyValue& hi,
                         const ov::PyValue& iterations);

// The least-squares line through (xs, ys): the Tuple (slope, intercept, r2). Both means divide by
// len(xs); the sums of squares use the Int power 2; "the data must vary" unless 0 < Sxx and
// 0 < Syy. An empty xs fails with ZeroDivision (callers check their data first).
ov::PyResult fit_line(const ov::PyValue& xs, const ov::PyValue& ys);

// The Stokes settling velocity in m/s: ((g (rho_p - rho_f)) d) d / (18.0 mu), g = STANDARD_GRAVITY.
// Checks nothing: a particle lighter than the fluid gives a negative velocity.
ov::PyResult stokes_velocity(const ov::PyValue& d, const ov::PyValue& rho_p,
                             const ov::PyValue& rho_f, const ov::PyValue& mu);

}  // namespace enveng
