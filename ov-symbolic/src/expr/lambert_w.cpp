#include "expr/lambert_w.h"

#include <cmath>

namespace ov {

namespace {

// e in two parts, so that e*x + 1 keeps its digits near the branch point x = -1/e.
constexpr double kEHigh = 2.718281828459045;
constexpr double kELow = 1.4456468917292502e-16;

// The series of W about the branch point in t = +-sqrt(2(e*x + 1)).
double branch_point_series(double t) {
    return -1.0 + t - t * t / 3.0 + 11.0 / 72.0 * t * t * t - 43.0 / 540.0 * t * t * t * t;
}

// The asymptotic start for large x (or x near 0 on the lower branch).
double asymptotic_start(double l1, double l2) {
    return l1 - l2 + l2 / l1;
}

}  // namespace

Checked<double> lambert_w(double x, bool lower_branch) {
    if (std::isnan(x)) return Failure{"LambertW of NaN"};
    const double c = (kEHigh * x + kELow * x) + 1.0;
    if (c < 0) {
        if (c >= -0x1p-49) return -1.0;
        return Failure{"LambertW below -1/e has no real value"};
    }
    if (lower_branch && x >= 0) {
        return Failure{"the lower branch of LambertW is real only for -1/e <= x < 0"};
    }
    if (x == 0) return 0.0;
    if (x == HUGE_VAL) return HUGE_VAL;

    const double p = std::sqrt(2.0 * c);
    double w;
    if (lower_branch) {
        if (p < 0.001) return branch_point_series(-p);
        if (p < 0.5) {
            w = branch_point_series(-p);
        } else {
            const double l1 = std::log(-x);
            w = asymptotic_start(l1, std::log(-l1));
        }
    } else {
        if (p < 0.001) return branch_point_series(p);
        if (p < 0.5) {
            w = branch_point_series(p);
        } else if (x < 3) {
            w = std::log(1.0 + x);
        } else {
            const double l1 = std::log(x);
            w = asymptotic_start(l1, std::log(l1));
        }
    }

    // Halley's iteration on w * e^w - x.
    for (int step = 0; step < 64; ++step) {
        const double t = std::exp(w);
        const double f = t * (w + 1.0) - (w + 2.0) * (w * t - x) / (2.0 * (w + 1.0));
        if (f == 0 || !std::isfinite(f)) break;
        const double delta = (w * t - x) / f;
        w = w - delta;
        if (std::fabs(delta) <= (std::fabs(w) + 1.0) * 0x1p-50) return w;
    }
    if (!std::isfinite(w) ||
        std::fabs(std::exp(w) * w - x) > std::fmax(std::fabs(x), 1e-300) * 1e-13) {
        return Failure{"LambertW did not converge"};
    }
    return w;
}

}  // namespace ov
