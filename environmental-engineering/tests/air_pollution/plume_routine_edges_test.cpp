// Edges of the shared dispersion routines beyond their worked values: exact matching of class and
// terrain texts, non-finite distances, the Gaussian plume's symmetries and underflow, the work
// steps of the two concentration procedures, and the slope function's captures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "harness/non_finite.h"
#include "harness/work_steps.h"
#include "kit/checks.h"
#include "kit/finish_outputs.h"
#include "py/big_values.h"
#include "py/builtins.h"
#include "py/items.h"
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_routines.h"

namespace {

using harness::work_of;
using ov::new_float;
using ov::new_str;
using ov::PyValue;

using harness::kInf;
using harness::kNaN;

// Returns "(value)" for a success, so a case that expects a refusal fails with a readable
// difference instead of a crash. For a failure it also requires the error kind to be Value before
// it returns the message.
std::string message_of(const ov::PyResult& r) {
    if (r.ok()) return "(value)";
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Value) << r.error().message();
    return r.error().message();
}

// Class and terrain texts are matched exactly. "A" and "d " are refused, and so is a float. "G"
// with terrain "moon" reports the class, which shows the class is checked before the terrain. A
// lower-case class with a bad or absent terrain reports the terrain. A valid lookup costs no work
// steps.
TEST(BriggsCoefficients, MatchesTextsExactlyAndCountsNoWork) {
    struct Case {
        PyValue cls, terrain;
        const char* message;
    };
    const Case cases[] = {
        {new_str("A"), new_str("rural"), "the stability class must be one of A to F"},
        {new_str("d "), new_str("rural"), "the stability class must be one of A to F"},
        {new_float(1.0), new_str("rural"), "the stability class must be one of A to F"},
        {new_str("G"), new_str("moon"), "the stability class must be one of A to F"},
        {new_str("a"), new_str(""), "terrain must be rural or urban"},
        {new_str("a"), PyValue(), "terrain must be rural or urban"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(message_of(enveng::briggs_coefficients(c.cls, c.terrain)), c.message);
    }
    EXPECT_EQ(work_of([] { return enveng::briggs_coefficients(new_str("f"), new_str("urban")); }),
              0u);
}

// The row is the first coefficient tuple of the urban "c" entry. One sigma costs 4 steps. x = 1 m
// is accepted here because the 100 m to 10 km range is enforced only by briggs_sigmas. A
// two-element row fails to unpack as a Value error.
TEST(BriggsSigma, FourStepsWithoutARangeCheck) {
    const PyValue row =
        ov::py_getitem(enveng::BRIGGS_URBAN(), new_str("c")).value().tuple_items()[0];
    EXPECT_EQ(work_of([&] { return enveng::briggs_sigma(row, new_float(500.0)); }), 4u);
    EXPECT_TRUE(enveng::briggs_sigma(row, new_float(1.0)).ok());
    const PyValue two = ov::new_tuple({new_float(1.0), new_float(2.0)});
    EXPECT_EQ(message_of(enveng::briggs_sigma(two, new_float(100.0))), "unpack");
}

// Negative, NaN and both infinite distances fail the positivity check. Values one representable
// double outside 100 m or 10 km pass that check and fail the range check, so the bounds are
// enforced to the last bit.
TEST(BriggsSigmas, DistancesOutsideTheRange) {
    const char* positive = "the downwind distance x must be a positive number";
    const char* range = "the Briggs coefficients hold for x between 100 m and 10 km";
    const std::pair<double, const char*> cases[] = {
        {-500.0, positive},
        {kNaN, positive},
        {kInf, positive},
        {-kInf, positive},
        {std::nextafter(100.0, 0.0), range},
        {std::nextafter(10000.0, 2e4), range},
    };
    for (const auto& [x, message] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(message_of(enveng::briggs_sigmas(new_float(x), new_str("d"), new_str("rural"))),
                  message);
    }
}

// Turns doubles into Python floats and calls the reflected plume. A failure marks the test and
// returns NaN, so any later comparison also fails.
double plume(double Q, double u, double sy, double sz, double H, double y, double z) {
    const ov::PyResult r =
        enveng::gaussian_plume_reflected(new_float(Q), new_float(u), new_float(sy), new_float(sz),
                                         new_float(H), new_float(y), new_float(z));
    EXPECT_TRUE(r.ok()) << r.error().message();
    return r.ok() ? r.value().as_float() : kNaN;
}

TEST(GaussianPlumeReflected, Symmetries) {
    // y enters squared; y = 0 gives a crosswind factor of exactly 1.
    EXPECT_EQ(plume(0.1, 4, 60, 30, 50, 20, 10), plume(0.1, 4, 60, 30, 50, -20, 10));
    // k is Q / (2 pi u sigma_y sigma_z) = 0.1 / (2 pi * 4 * 60 * 30). It is grouped in this order
    // so that EXPECT_EQ can demand a bit-identical result.
    const double k = 0.1 / ((((2.0 * 3.141592653589793) * 4.0) * 60.0) * 30.0);
    // A ground-level source: direct and reflected terms are equal, C is twice the direct term.
    const double direct = std::exp(-(25.0 * 25.0) / ((2.0 * 30.0) * 30.0));
    // With H = 0 and z = 25, both exponents are -625 / 1800, about -0.347. The two terms are
    // therefore the same double.
    EXPECT_EQ(plume(0.1, 4, 60, 30, 0, 0, 25), k * (direct + direct));
    // A receptor at the plume's height: the direct term is exactly 1.
    const double reflected = std::exp(-(100.0 * 100.0) / ((2.0 * 30.0) * 30.0));
    // With H = z = 50, the reflected term uses z + H = 100, giving an exponent of -10000 / 1800,
    // about -5.56.
    EXPECT_EQ(plume(0.1, 4, 60, 30, 50, 0, 50), k * (1.0 + reflected));
}

TEST(GaussianPlumeReflected, AgreesWithTheCentrelineFormulaAtGroundLevel) {
    const auto centreline = enveng::enveng_ground_centerline_concentration(
        new_float(0.15), new_float(5.0), new_float(80.0), new_float(40.0), new_float(60.0));
    ASSERT_TRUE(centreline.ok());
    const double C = ov::py_getitem(centreline.value(), new_str("C")).value().as_float();
    // The centreline value is pinned exactly. The reflected plume at y = z = 0 is only required to
    // agree within 1e-18, about 1e-12 relative to this 1e-6 result.
    EXPECT_EQ(C, 9.68813343132e-07);
    EXPECT_NEAR(plume(0.15, 5, 80, 40, 60, 0, 0), C, 1e-18);
}

// (1e-163)^2 = 1e-326 is below the smallest subnormal double, so the divisor is exactly zero. The
// routine reports ZeroDivision rather than returning an infinity.
TEST(GaussianPlumeReflected, UnderflowingDivisorIsZeroDivision) {
    // 2 sigma_y^2 underflows to zero for sigma_y below about 1.1e-162 m.
    const ov::PyResult r = enveng::gaussian_plume_reflected(
        new_float(1.0), new_float(1.0), new_float(1e-163), new_float(1.0), new_float(0.0),
        new_float(1.0), new_float(0.0));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::ZeroDivision);
}

// Each procedure's total work must equal the sum of its input checks, the shared routine's own
// steps and the output finishing, each measured separately. A change in any of the parts moves
// this total.
TEST(GaussianPlumeProcedures, WorkStepsBeyondTheirChecks) {
    const auto q = new_float(0.1), u = new_float(4.0), sy = new_float(60.0), sz = new_float(30.0),
               H = new_float(50.0), y = new_float(20.0), z = new_float(0.0);
    // The rounding of the two outputs counts as well.
    const std::uint64_t finishing = work_of([] {
        return enveng::finish_outputs({{"C", new_float(1e-6)}, {"C_ugm3", new_float(1e3)}});
    });
    // y is only required to be finite, because its sign does not matter.
    const std::uint64_t receptor_checks = work_of([&] {
                                              return enveng::require_positive("Q", {q, u, sy, sz});
                                          }) +
                                          work_of([&] {
                                              return enveng::require_nonnegative("H", {H, z});
                                          }) +
                                          work_of([&] { return enveng::require_finite({y}); });
    // The routine's twenty and one for the conversion to micrograms.
    EXPECT_EQ(
        work_of([&] { return enveng::enveng_gaussian_plume_concentration(q, u, sy, sz, H, y, z); }),
        receptor_checks + 21 + finishing);
    // Eight products and two quotients.
    const std::uint64_t centreline_checks =
        work_of([&] {
            return enveng::require_positive("Q", {q, u, sy, sz});
        }) +
        work_of([&] { return enveng::require_nonnegative("H", {H}); });
    // The centreline check list omits y and z. Its formula adds 10 steps.
    EXPECT_EQ(
        work_of([&] { return enveng::enveng_ground_centerline_concentration(q, u, sy, sz, H); }),
        centreline_checks + 10 + finishing);
}

// Looks up the class and terrain pair and passes the second row first, then the first row, with H
// unchanged.
PyValue slope_of(const char* cls, const char* terrain, const PyValue& H) {
    const PyValue pair = enveng::briggs_coefficients(new_str(cls), new_str(terrain)).value();
    const auto& rows = pair.tuple_items();
    return enveng::make_ground_concentration_slope(rows[1], rows[0], H);
}

// With H = 0, x runs geometrically from 100 m by factors of 1.1. That gives 49 points, the last
// about 9702 m. The slope must be negative at every point.
TEST(GroundConcentrationSlope, GroundSourceFallsEverywhere) {
    const PyValue slope = slope_of("a", "rural", new_float(0.0));
    for (double x = 100.0; x <= 10000.0; x *= 1.1) {
        SCOPED_TRACE(x);
        const ov::PyValues args = {new_float(x)};
        EXPECT_LT(ov::py_call(slope, args).value().as_float(), 0.0);
    }
}

// A fraction is used so that H owns a counted block whose uses can be watched.
TEST(GroundConcentrationSlope, ReleasesItsCapturesWithTheLastHandle) {
    const PyValue H = ov::new_fraction(mpq_class(50));  // a block of its own, to watch
    (void)enveng::BRIGGS_RURAL();                       // the thread's table, built once
    // The table is built before this snapshot, so its blocks do not count in the live-block
    // difference.
    const std::int64_t before = ov::live_blocks();
    {
        PyValue slope = slope_of("d", "rural", H);
        // Two uses: the H handle itself and the closure's capture.
        EXPECT_EQ(H.block()->uses, 2u);
        const PyValue copy = slope;
        // Clearing one handle does not free the closure while the copy lives.
        slope = PyValue();
        EXPECT_EQ(H.block()->uses, 2u);  // the copy still holds it
    }
    // Once both handles are gone, the capture is released and every block made in the scope is
    // freed.
    EXPECT_EQ(H.block()->uses, 1u);
    EXPECT_EQ(ov::live_blocks(), before);
}

}  // namespace
