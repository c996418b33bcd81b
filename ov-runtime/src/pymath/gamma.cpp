#include "pymath/gamma.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ov {
namespace {

constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;

constexpr int kLanczosTerms = 13;
constexpr double kLanczosNum[kLanczosTerms] = {
    23531376880.41076,  42919803642.6491,   35711959237.35567,  17921034426.03721,
    6039542586.352028,  1439720407.3117216, 248874557.86205417, 31426415.585400194,
    2876370.6289353725, 186056.26539522348, 8071.672002365816,  210.82427775157936,
    2.5066282746310002,
};
// The coefficients of x(x+1)...(x+11).
constexpr double kLanczosDen[kLanczosTerms] = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0,
};

// gamma(n) = (n - 1)! for n = 1 .. 23; every one of these is exact in a double.
constexpr double kGammaIntegral[23] = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
};

constexpr double kLogPi = 1.1447298858494002;

constexpr double kTinyArgument = 1e-20;
constexpr double kTableLimit = 23.0;
constexpr double kSplitPowerFrom = 140.0;
constexpr double kOverflowFrom = 200.0;
constexpr double kLanczosReciprocalFrom = 5.0;

constexpr GammaOutcome value(double r) {
    return {false, false, r};
}
constexpr GammaOutcome domain_error() {
    return {true, false, 0.0};
}
constexpr GammaOutcome overflow() {
    return {true, true, 0.0};
}
GammaOutcome value_or_overflow(double r) {
    return std::isinf(r) ? overflow() : value(r);
}

bool is_integral(double x) {
    return x == std::trunc(x);
}

}  // namespace

double lanczos_sum(double x) {
    double num = 0.0;
    double den = 0.0;
    if (x < kLanczosReciprocalFrom) {
        for (int i = kLanczosTerms - 1; i >= 0; --i) {
            num = num * x + kLanczosNum[i];
            den = den * x + kLanczosDen[i];
        }
    } else {
        // Large x: in powers of 1/x, so that the sums cannot overflow.
        for (int i = 0; i < kLanczosTerms; ++i) {
            num = num / x + kLanczosNum[i];
            den = den / x + kLanczosDen[i];
        }
    }
    return num / den;
}

double sin_pi(double x) {
    const double y = std::fmod(std::fabs(x), 2.0);
    const double n = std::round(2.0 * y);  // halves away from zero
    double r;
    if (n == 0.0) {
        r = std::sin(y * std::numbers::pi);
    } else if (n == 1.0) {
        r = std::cos((y - 0.5) * std::numbers::pi);
    } else if (n == 2.0) {
        // sin((1 - y) pi), not -sin((y - 1) pi): sin_pi(1) must be +0.0.
        r = std::sin((1.0 - y) * std::numbers::pi);
    } else if (n == 3.0) {
        r = -std::cos((y - 1.5) * std::numbers::pi);
    } else if (n == 4.0) {
        r = std::sin((y - 2.0) * std::numbers::pi);
    } else {
        r = std::numeric_limits<double>::quiet_NaN();
    }
    return (std::signbit(x) ? -1.0 : 1.0) * r;
}

GammaOutcome math_gamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isinf(x) && x < 0) return domain_error();
        return value(x);  // +inf and NaN
    }
    if (x == 0.0) return domain_error();
    if (is_integral(x)) {
        if (x < 0) return domain_error();
        if (x <= kTableLimit) return value(kGammaIntegral[static_cast<int>(x) - 1]);
    }
    const double a = std::fabs(x);
    if (a < kTinyArgument) return value_or_overflow(1.0 / x);
    if (a > kOverflowFrom) {
        // Beyond 200 the value is below the smallest double for x < 0 (a zero with the sign of
        // the reflection) and above the largest for x > 0.
        if (x < 0) return value(0.0 / sin_pi(x));
        return overflow();
    }

    const double y = a + kLanczosGMinusHalf;
    // z: the rounding error of y, scaled, to correct the result below.
    double z;
    if (a > kLanczosGMinusHalf) {
        z = (y - a) - kLanczosGMinusHalf;
    } else {
        z = (y - kLanczosGMinusHalf) - a;
    }
    z = (z * kLanczosG) / y;

    double r;
    if (x < 0) {
        // Reflection: gamma(x) = -pi / (sin(pi a) * a * gamma(a)).
        r = ((-std::numbers::pi / sin_pi(a)) / a) * std::exp(y);
        r = r / lanczos_sum(a);
        r = r - z * r;
        if (a < kSplitPowerFrom) {
            r = r / std::pow(y, a - 0.5);
        } else {
            // The power in two halves, so that it cannot overflow before the division.
            const double s = std::pow(y, 0.5 * a - 0.25);
            r = (r / s) / s;
        }
    } else {
        r = lanczos_sum(a) / std::exp(y);
        r = z * r + r;
        if (a < kSplitPowerFrom) {
            r = r * std::pow(y, a - 0.5);
        } else {
            const double s = std::pow(y, 0.5 * x - 0.25);
            r = (r * s) * s;
        }
    }
    return value_or_overflow(r);
}

GammaOutcome math_lgamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x)) return value(x);
        return value(std::numeric_limits<double>::infinity());
    }
    if (x <= 2.0 && is_integral(x)) {
        if (x <= 0.0) return domain_error();
        return value(0.0);  // lgamma(1) and lgamma(2)
    }
    const double a = std::fabs(x);
    if (a < kTinyArgument) return value(-std::log(a));

    double r = (std::log((kLanczosG + a) - 0.5) - 1.0) * (a - 0.5) +
               (std::log(lanczos_sum(a)) - kLanczosG);
    if (x < 0) {
        r = ((kLogPi - std::log(std::fabs(sin_pi(a)))) - std::log(a)) - r;
    }
    return value_or_overflow(r);
}

}  // namespace ov
