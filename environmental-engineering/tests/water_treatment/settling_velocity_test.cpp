// The settling velocity of a discrete particle in any regime, by bisection on the drag balance:
// the search itself (its cost, its exact end, the residual function value). The templates, the
// regime limits and the refusals of both settling capabilities are in cases/settling_velocity.json.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "kit/procedure_support.h"
#include "py/work.h"
#include "topics/water_treatment/settling_routines.h"

namespace {

using harness::floats;
using ov::new_float;

// The worked example's search: two end evaluations and the first sign test (22 steps), 49 full
// halvings of 14 steps, and a 50th midpoint where the residual is exactly 0 (12 steps).
TEST(SettlingVelocity, SearchOfTheWorkedExampleEndsOnAnExactZeroAfter720Steps) {
    const double d = 0.0005, rho_p = 2650.0, rho_f = 998.2, mu = 0.001002;
    const double K = ((((4.0 / 3.0) * 9.80665) * d) * (rho_p - rho_f)) / rho_f;
    const double v_stokes = (((9.80665 * (rho_p - rho_f)) * d) * d) / (18.0 * mu);
    const ov::PyValue residual = enveng::make_terminal_velocity_residual(
        new_float(K), new_float(rho_f), new_float(d), new_float(mu));

    ov::PyResult vt = ov::PyError::Other("not run");
    const std::uint64_t steps = harness::work_of([&] {
        vt = enveng::bisect_root(residual, new_float(v_stokes * 1e-12), new_float(v_stokes),
                                 ov::new_int(500));
        return 0;
    });
    EXPECT_EQ(steps, 720u);
    ASSERT_TRUE(vt.ok());
    EXPECT_EQ(ov::format_number(vt.value().as_float(), 12), "0.0905805628428");
    const ov::PyResult at_root = enveng::py_call1(residual, vt.value());
    ASSERT_TRUE(at_root.ok());
    EXPECT_EQ(at_root.value().as_float(), 0.0);
}

TEST(SettlingVelocity, ResidualAndDragLaw) {
    const ov::PyValue residual = enveng::make_terminal_velocity_residual(
        new_float(1.0), new_float(1000.0), new_float(1e-3), new_float(1e-3));
    // Called without its argument, v reads as None and the first product fails.
    const ov::PyResult no_argument = ov::py_call(residual, {});
    ASSERT_FALSE(no_argument.ok());
    EXPECT_EQ(no_argument.error().kind(), ov::PyErrorKind::Type);
    // Re(0.001) = 1.0, Cd(1.0) = 27.34: 1.0 - (27.34 * 0.001) * 0.001; ten work steps.
    EXPECT_EQ(harness::work_of([&] { return enveng::py_call1(residual, new_float(0.001)); }), 10u);
    EXPECT_EQ(enveng::py_call1(residual, new_float(0.001)).value().as_float(),
              1.0 - (27.34 * 0.001) * 0.001);

    EXPECT_EQ(enveng::drag_coefficient(new_float(1.0)).value().as_float(), 27.34);
    EXPECT_EQ(enveng::drag_coefficient(new_float(0.0)).error().kind(),
              ov::PyErrorKind::ZeroDivision);
}

TEST(SettlingVelocity, SearchStopsAtTheWorkLimit) {
    ov::set_work_limit(ov::work_counter() + 200);
    const ov::PyResult r = harness::call_procedure("enveng_terminal_settling_velocity",
                                                   floats({0.0005, 2650.0, 998.2, 0.001002}));
    ov::set_work_limit(ov::kNoWorkLimit);
    ov::set_work_limit_hit(false);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Unsupported);
    EXPECT_EQ(r.error().message(), "work limit");
}

}  // namespace
