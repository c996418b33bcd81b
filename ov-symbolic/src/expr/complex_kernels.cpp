/*
 * Computes complex elementary functions on pairs of doubles, with no shared state. Each kernel
 * first tests for an exactly zero imaginary part, so real arguments go through the real library.
 * expr_hypot gives the modulus that clog uses, and clog in turn underlies cpow. arcsine_log builds
 * the inverse sine and cosine from cpow and clog, so those results inherit the branch choices of
 * both.
 */
#include "expr/complex_kernels.h"

#include <cmath>
#include <utility>

namespace ov {

namespace {

// A square as the rounded product plus its rounding error, so that hi + lo carries x*x beyond one
// rounding.
struct ExactSquare {
    double hi;  // the rounded square
    double lo;  // what the rounding left out
};

// Veltkamp's split by 2^27 + 1 makes both halves exact in 26 bits, so their products are exact.
ExactSquare square_exact(double x) {
    const double c = 134217729.0 * x;
    const double hi = c - (c - x);
    const double lo = x - hi;
    const double p = x * x;
    return {p, ((hi * hi - p) + hi * lo + hi * lo) + lo * lo};
}

bool is_whole(double x) {
    return std::isfinite(x) && x == std::trunc(x);
}

// log(iz + sqrt(1 - z^2)), shared by the inverse sine and cosine off the real interval.
ComplexValue arcsine_log(ComplexValue z) {
    const ComplexValue square = complex_mul(z, z);
    const ComplexValue w{1.0 - square.re, 0.0 - square.im};
    const ComplexValue s = cpow(w, {0.5, 0.0});
    return clog({s.re - z.im, s.im + z.re});
}

}  // namespace

double expr_hypot(double a, double b) {
    double x = std::fabs(a);
    double y = std::fabs(b);
    if (!std::isfinite(x)) return x;
    if (!std::isfinite(y)) return y;
    if (x == 0) return y;
    if (y == 0) return x;
    if (x < y) std::swap(x, y);
    // The smaller part is below the larger one's last bit: the modulus is the larger part.
    if (std::ilogb(x) - std::ilogb(y) > 64) return x + y;
    // The gap test keeps y above about 2^-65 of x, so one power of two scales both safely. For
    // example, x = 2^600 and y = 2^580 become 2^-100 and 2^-120, whose squares no longer overflow.
    double unscale = 1.0;
    if (x > 0x1p511) {
        x *= 0x1p-700;
        y *= 0x1p-700;
        unscale = 0x1p700;
    } else if (y < 0x1p-450) {
        x *= 0x1p700;
        y *= 0x1p700;
        unscale = 0x1p-700;
    }
    const ExactSquare xx = square_exact(x);
    const ExactSquare yy = square_exact(y);
    const double sum = xx.hi + yy.hi;
    const double sum_error = (xx.hi - sum) + yy.hi;  // exact, as xx.hi >= yy.hi
    return std::sqrt(sum + (sum_error + (xx.lo + yy.lo))) * unscale;
}

ComplexValue complex_mul(ComplexValue x, ComplexValue y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

ComplexValue complex_div(ComplexValue x, ComplexValue y) {
    if (y.im == 0) return {x.re / y.re, x.im / y.re};
    // Dividing through by the larger divisor part keeps r within [-1, 1], so den cannot overflow
    // where y.re^2 + y.im^2 would.
    if (std::fabs(y.re) >= std::fabs(y.im)) {
        const double r = y.im / y.re;
        const double den = y.re + y.im * r;
        return {(x.re + x.im * r) / den, (x.im - x.re * r) / den};
    }
    const double r = y.re / y.im;
    const double den = y.re * r + y.im;
    return {(x.re * r + x.im) / den, (x.im * r - x.re) / den};
}

ComplexValue clog(ComplexValue z) {
    // Other arguments use modulus and angle: -1 gives log 1 = 0 and atan2(0, -1) = pi, and a
    // negative zero imaginary part gives -pi instead.
    if (z.re > 0 && z.im == 0) return {std::log(z.re), 0.0};
    return {std::log(expr_hypot(z.re, z.im)), std::atan2(z.im, z.re)};
}

ComplexValue cexp(ComplexValue z) {
    if (z.im == 0) return {std::exp(z.re), 0.0};
    const double scale = std::exp(z.re);
    return {scale * std::cos(z.im), scale * std::sin(z.im)};
}

ComplexValue csin(ComplexValue z) {
    if (z.im == 0) return {std::sin(z.re), 0.0};
    return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

ComplexValue ccos(ComplexValue z) {
    if (z.im == 0) return {std::cos(z.re), 0.0};
    return {std::cos(z.re) * std::cosh(z.im), -(std::sin(z.re) * std::sinh(z.im))};
}

ComplexValue cpow(ComplexValue base, ComplexValue exponent) {
    const double a = base.re, b = base.im, c = exponent.re, d = exponent.im;
    if (b == 0 && d == 0) {
        // With both inputs real, a positive base or whole exponent stays real through pow. A zero
        // base with a fractional exponent gives 0 when that exponent is positive and HUGE_VAL
        // otherwise.
        if (a > 0 || is_whole(c)) return {std::pow(a, c), 0.0};
        if (a == 0) return {c > 0 ? 0.0 : HUGE_VAL, 0.0};
        // A negative (or NaN) base with a fractional exponent: the principal complex power.
    } else if (b == 0 && a == 0) {
        return {c > 0 ? 0.0 : NAN, 0.0};
    }
    // The general case works in polar form with l = (ln|base|, arg base): the modulus is
    // exp(c*l.re - d*l.im) and the angle is l.re*d + c*l.im. For (-8)^(1/3), l = (ln 8, pi), r = 2
    // and theta = pi/3, giving about 1 + 1.732i.
    const ComplexValue l = clog(base);
    if (d == 0 && l.im == 0) return {std::exp(c * l.re), 0.0};
    const double r = std::exp(c * l.re - d * l.im);
    const double theta = l.re * d + c * l.im;
    if (theta == 0) return {r, 0.0};
    return {r * std::cos(theta), r * std::sin(theta)};
}

ComplexValue casin(ComplexValue z) {
    // Real arguments outside [-1, 1] take the log form. For z = 2, sqrt(-3) is about 1.732i, and
    // the log of 3.732i is about (1.317, pi/2), so the result is (pi/2, -1.317).
    if (z.im == 0 && std::fabs(z.re) <= 1) return {std::asin(z.re), 0.0};
    const ComplexValue l = arcsine_log(z);
    return {l.im, -l.re};
}

ComplexValue cacos(ComplexValue z) {
    if (z.im == 0 && std::fabs(z.re) <= 1) return {std::acos(z.re), 0.0};
    const ComplexValue l = arcsine_log(z);
    return {1.5707963267948966 - l.im, l.re};
}

ComplexValue csinh(ComplexValue z) {
    if (z.im == 0) return {std::sinh(z.re), 0.0};
    return {std::sinh(z.re) * std::cos(z.im), std::cosh(z.re) * std::sin(z.im)};
}

ComplexValue ccosh(ComplexValue z) {
    if (z.im == 0) return {std::cosh(z.re), 0.0};
    return {std::cosh(z.re) * std::cos(z.im), std::sinh(z.re) * std::sin(z.im)};
}

ComplexValue ctanh(ComplexValue z) {
    if (z.im == 0) return {std::tanh(z.re), 0.0};
    const double a = z.re, b = z.im;
    // Far from the imaginary axis sinh and cosh overflow long before tanh leaves +-1.
    if (std::fabs(a) > 22) {
        // Re tanh is ±1 to double precision beyond |a| = 22. Im tanh = sin 2b / (cosh 2a + cos 2b)
        // becomes 4 sin b cos b e^(-2|a|) there.
        return {std::copysign(1.0, a),
                4.0 * std::sin(b) * std::cos(b) * std::exp(-2.0 * std::fabs(a))};
    }
    const double t = std::tan(b);
    const double beta = 1.0 + t * t;
    const double s = std::sinh(a);
    const double rho = std::sqrt(1.0 + s * s);
    const double den = 1.0 + beta * s * s;
    return {beta * rho * s / den, t / den};
}

}  // namespace ov
