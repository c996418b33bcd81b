// bisect_root, fit_line and stokes_velocity, with the work bisection counts.
#include "kit/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/procedure_cases.h"
#include "py/arith.h"
#include "py/text.h"
#include "py/work.h"

namespace {

using harness::error_of;

using ov::new_float;
using ov::new_int;
using ov::PyResult;
using ov::PyValue;

// f(x) = (x * x) * a + b over the captured (a, b): one or two work steps per call.
int g_quadratic_calls = 0;
// Each call does two multiplications and one addition, which the bisection work test counts as 3
// steps per call.
PyResult quadratic(std::span<const PyValue> captured, std::span<const PyValue> args) {
    ++g_quadratic_calls;
    const PyValue x = ov::arg_or_none(args, 0);
    OV_TRY(x2, ov::py_mul(x, x));
    OV_TRY(ax2, ov::py_mul(x2, captured[0]));
    return ov::py_add(ax2, captured[1]);
}
// f(x) = x + b: one work step per call.
PyResult shifted(std::span<const PyValue> captured, std::span<const PyValue> args) {
    ++g_quadratic_calls;
    return ov::py_add(ov::arg_or_none(args, 0), captured[0]);
}

// Wraps shifted with its constant b captured, giving f(x) = x + b.
PyValue line(double b) {
    return ov::new_function(shifted, {new_float(b)});
}
PyValue parabola(double a, double b) {
    return ov::new_function(quadratic, {new_float(a), new_float(b)});
}

// With 0 iterations the result is the midpoint, 0.5. With one halving, f(0.5) = 0.2 > 0, so the
// root lies in [0, 0.5] and the result is that interval's midpoint, 0.25. Exact roots at the first
// midpoint or at either end are returned exactly.
TEST(BisectRoot, Roots) {
    struct Case {
        const char* name;
        PyValue f;
        double lo, hi;
        std::int64_t iterations;
        double root;
    };
    const Case cases[] = {
        {"x - 2 on [0, 4]: the first midpoint", line(-2.0), 0.0, 4.0, 500, 2.0},
        {"x on [0, 1]: the low end", line(0.0), 0.0, 1.0, 500, 0.0},
        {"x - 1 on [0, 1]: the high end", line(-1.0), 0.0, 1.0, 500, 1.0},
        {"no halvings: the midpoint", line(-0.3), 0.0, 1.0, 0, 0.5},
        {"one halving", line(-0.3), 0.0, 1.0, 1, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PyResult r =
            enveng::bisect_root(c.f, new_float(c.lo), new_float(c.hi), new_int(c.iterations));
        ASSERT_TRUE(r.ok()) << r.error().message();
        EXPECT_EQ(r.value().as_float(), c.root);
    }
}

// x*x - 2 on [0, 2] is halved until the ends are adjacent doubles. The result therefore lies
// within one ulp of sqrt(2), after 50 to 54 halvings.
TEST(BisectRoot, StopsAtAdjacentDoublesCountingFourStepsPerHalving) {
    g_quadratic_calls = 0;
    const std::uint64_t before = ov::work_counter();
    const PyResult r =
        enveng::bisect_root(parabola(1.0, -2.0), new_float(0.0), new_float(2.0), new_int(500));
    const std::uint64_t work = ov::work_counter() - before;
    ASSERT_TRUE(r.ok());
    const double root = r.value().as_float();
    EXPECT_TRUE(root == std::sqrt(2.0) || root == std::nextafter(std::sqrt(2.0), 0.0) ||
                root == std::nextafter(std::sqrt(2.0), 2.0))
        << root;
    // The two calls that are not halvings are the evaluations at the two ends.
    const std::uint64_t halvings = g_quadratic_calls - 2;
    EXPECT_GE(halvings, 50u);
    EXPECT_LE(halvings, 54u);
    // f: 3 steps a call; the sign test: 2; each halving: 4; the halving that finds adjacent ends:
    // 2 (sum and product); the final midpoint: 2.
    EXPECT_EQ(work, 3u * g_quadratic_calls + 2 + 4 * halvings + 2 + 2);
}

// x*x + 1 and x + 5 have the same sign at both ends, so the interval is refused. A float in place
// of f gives a Type error, and so does a float iteration count.
TEST(BisectRoot, Refusals) {
    EXPECT_EQ(error_of(enveng::bisect_root(parabola(1.0, 1.0), new_float(-1), new_float(1),
                                           new_int(500))),
              "no root in the interval");
    EXPECT_EQ(error_of(enveng::bisect_root(line(5.0), new_float(-1), new_float(1), new_int(500))),
              "no root in the interval");
    const PyResult not_callable =
        enveng::bisect_root(new_float(1.0), new_float(0), new_float(1), new_int(5));
    ASSERT_FALSE(not_callable.ok());
    EXPECT_EQ(not_callable.error().kind(), ov::PyErrorKind::Type);
    EXPECT_EQ(not_callable.error().message(), "object is not callable");
    const PyResult not_integer =
        enveng::bisect_root(line(-0.5), new_float(0), new_float(1), new_float(5.0));
    ASSERT_FALSE(not_integer.ok());
    EXPECT_EQ(not_integer.error().kind(), ov::PyErrorKind::Type);
}

// Builds a tuple of Python ints from C++ integers.
PyValue ints(std::initializer_list<std::int64_t> values) {
    ov::PyValues items;
    for (std::int64_t v : values) items.push_back(new_int(v));
    return ov::new_tuple(std::move(items));
}

// y = 2x gives slope 2.0, intercept 0.0 and R² 1.0. Constant y or constant x is refused. Empty
// data divides by zero.
TEST(FitLine, SlopeInterceptAndR2) {
    const PyResult r = enveng::fit_line(ints({1, 2, 3}), ints({2, 4, 6}));
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(ov::py_repr(r.value()), "(2.0, 0.0, 1.0)");

    EXPECT_EQ(error_of(enveng::fit_line(ints({1, 2, 3}), ints({5, 5, 5}))), "the data must vary");
    EXPECT_EQ(error_of(enveng::fit_line(ints({4, 4, 4}), ints({1, 2, 3}))), "the data must vary");
    const PyResult empty = enveng::fit_line(ints({}), ints({}));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().kind(), ov::PyErrorKind::ZeroDivision);
}

// g·(2650 − 1000)·(1e-4)²/(18·1e-3) ≈ 0.0089894. The exact double expected depends on the order of
// the steps, and a viscosity of zero raises ZeroDivision.
TEST(StokesVelocity, InTheOrderOfItsSteps) {
    const PyResult v = enveng::stokes_velocity(new_float(1e-4), new_float(2650.0),
                                               new_float(1000.0), new_float(1e-3));
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v.value().as_float(), 0.008989429166666667);
    const PyResult zero_viscosity = enveng::stokes_velocity(new_float(1e-4), new_float(2650.0),
                                                            new_float(1000.0), new_float(0.0));
    ASSERT_FALSE(zero_viscosity.ok());
    EXPECT_EQ(zero_viscosity.error().kind(), ov::PyErrorKind::ZeroDivision);
}

}  // namespace
