#pragma once
// Complex kernels of the formula evaluators. A value whose imaginary part is exactly 0 takes the
// real branch wherever a kernel tests for it, so real inputs give the real library's results.
#include "expr/expr_node.h"

namespace ov {

// The modulus of (a, b) without overflow or underflow; squares are formed exactly.
double expr_hypot(double a, double b);
inline double complex_modulus(ComplexValue z) {
    return expr_hypot(z.re, z.im);
}

ComplexValue complex_mul(ComplexValue x, ComplexValue y);
// Division scaled by the larger part of the divisor, so that it neither overflows nor, for a real
// divisor, changes the quotient of the real parts.
ComplexValue complex_div(ComplexValue x, ComplexValue y);

ComplexValue clog(ComplexValue z);
ComplexValue cexp(ComplexValue z);
ComplexValue csin(ComplexValue z);
ComplexValue ccos(ComplexValue z);
ComplexValue cpow(ComplexValue base, ComplexValue exponent);
ComplexValue casin(ComplexValue z);
ComplexValue cacos(ComplexValue z);
ComplexValue csinh(ComplexValue z);
ComplexValue ccosh(ComplexValue z);
ComplexValue ctanh(ComplexValue z);

}  // namespace ov
