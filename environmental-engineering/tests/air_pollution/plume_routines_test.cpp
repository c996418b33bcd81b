// The shared dispersion routines: Briggs sigmas, the reflected plume, the slope closure of the
// maximum search, their work counts, and the Briggs plume rise that the stack plume calls.
#include "topics/air_pollution/plume_routines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/procedure_cases.h"
#include "kit/numeric.h"
#include "num/format_number.h"
#include "py/builtins.h"
#include "py/items.h"
#include "py/text.h"
#include "py/work.h"

namespace {

using harness::error_of;

using harness::floats;
using ov::new_float;
using ov::new_str;
using ov::PyResult;
using ov::PyValue;

// Formats to 12 significant digits, so expected values are compared as texts such as
// "76.2770071396".
std::string twelve(const PyValue& v) {
    return ov::format_number(v.as_float(), 12);
}

// Urban classes a and b give identical sigmas, as do urban classes e and f. Both range ends, 100 m
// and 10 km, are accepted.
TEST(BriggsSigmas, Values) {
    struct Case {
        double x;
        const char* cls;
        const char* terrain;
        const char* sigma_y;
        const char* sigma_z;
    };
    const Case cases[] = {
        {1000.0, "d", "rural", "76.2770071396", "37.947331922"},
        {2500.0, "b", "urban", "565.685424949", "1122.49721603"},
        {2500.0, "a", "urban", "565.685424949", "1122.49721603"},
        {100.0, "a", "rural", "21.8908181846", "20"},
        {10000.0, "f", "urban", "491.93495505", "200"},
        {10000.0, "e", "urban", "491.93495505", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.cls << " " << c.terrain);
        const PyResult r =
            enveng::briggs_sigmas(new_float(c.x), new_str(c.cls), new_str(c.terrain));
        ASSERT_TRUE(r.ok()) << r.error().message();
        // Element 0 of the returned tuple is sigma_y and element 1 is sigma_z.
        EXPECT_EQ(twelve(r.value().tuple_items()[0]), c.sigma_y);
        EXPECT_EQ(twelve(r.value().tuple_items()[1]), c.sigma_z);
    }
    // The straight-line row is exactly a x.
    EXPECT_EQ(enveng::briggs_sigmas(new_float(100.0), new_str("a"), new_str("rural"))
                  .value()
                  .tuple_items()[1]
                  .as_float(),
              20.0);
}

// The positivity check 1, the range check 2 (1 when x is below 100 m), each sigma 4.
TEST(BriggsSigmas, WorkSteps) {
    struct Case {
        double x;
        std::uint64_t steps;
    };
    // Traced: 1000 m costs 1 + 2 + 4 + 4 = 11. 50 m stops at the range check, costing 1 + 1 = 2.
    // 20000 m costs 1 + 2 = 3 and computes no sigma.
    for (const Case& c : {Case{1000.0, 11}, Case{50.0, 2}, Case{20000.0, 3}}) {
        const std::uint64_t before = ov::work_counter();
        (void)enveng::briggs_sigmas(new_float(c.x), new_str("d"), new_str("rural"));
        EXPECT_EQ(ov::work_counter() - before, c.steps) << c.x;
    }
}

// Each call has at least one bad argument, and the message shows which check runs first. Distance
// is checked before class, so a 50 m distance with class "z" reports the range. Class is checked
// before terrain, and terrain matching is case-sensitive, so "Urban" is refused.
TEST(BriggsSigmas, ChecksDistanceThenClassThenTerrain) {
    auto message = [](double x, const char* cls, const char* terrain) {
        return error_of(enveng::briggs_sigmas(new_float(x), new_str(cls), new_str(terrain)));
    };
    EXPECT_EQ(message(0.0, "c", "rural"), "the downwind distance x must be a positive number");
    EXPECT_EQ(message(50.0, "z", "rural"),
              "the Briggs coefficients hold for x between 100 m and 10 km");
    EXPECT_EQ(message(10000.000001, "c", "rural"),
              "the Briggs coefficients hold for x between 100 m and 10 km");
    EXPECT_EQ(message(1000.0, "A", "forest"), "the stability class must be one of A to F");
    EXPECT_EQ(message(1000.0, "a", "Urban"), "terrain must be rural or urban");
}

TEST(BriggsCoefficients, AreTheTablesOwnEntries) {
    const PyResult pair = enveng::briggs_coefficients(new_str("c"), new_str("rural"));
    ASSERT_TRUE(pair.ok());
    // The pair is the table's own entry, sharing its block, not a rebuilt tuple.
    EXPECT_EQ(pair.value().block(),
              ov::py_getitem(enveng::BRIGGS_RURAL(), new_str("c")).value().block());
    EXPECT_EQ(ov::py_repr(pair.value()), "((0.11, 0.0001, -0.5), (0.08, 0.0002, -0.5))");
    EXPECT_EQ(ov::py_repr(enveng::briggs_coefficients(new_str("b"), new_str("urban")).value()),
              ov::py_repr(enveng::briggs_coefficients(new_str("a"), new_str("urban")).value()));
}

TEST(GaussianPlumeReflected, ValuesAndTwentyWorkSteps) {
    const std::uint64_t before = ov::work_counter();
    const PyResult c = enveng::gaussian_plume_reflected(
        new_float(0.1), new_float(4.0), new_float(60.0), new_float(30.0), new_float(50.0),
        new_float(20.0), new_float(0.0));
    // One evaluation costs exactly 20 steps, whatever the inputs.
    EXPECT_EQ(ov::work_counter() - before, 20u);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(twelve(c.value()), "1.04280565887e-06");
    const PyResult c2 = enveng::gaussian_plume_reflected(
        new_float(0.5), new_float(6.0), new_float(150.0), new_float(80.0), new_float(100.0),
        new_float(0.0), new_float(30.0));
    EXPECT_EQ(twelve(c2.value()), "1.04886709087e-06");
}

// Builds the slope closure from the looked-up pair, passing the second row before the first.
PyValue slope_for(const char* cls, const char* terrain, double H) {
    const PyValue pair = enveng::briggs_coefficients(new_str(cls), new_str(terrain)).value();
    const ov::PyValues& rows = pair.tuple_items();
    return enveng::make_ground_concentration_slope(rows[1], rows[0], new_float(H));
}

// Each call costs 22 steps regardless of x. For class d rural with H = 50, the slope is positive
// at 100 m and negative at 1000 m, which is the sign change the bisection below relies on.
TEST(GroundConcentrationSlope, ValuesAndTwentyTwoWorkSteps) {
    struct Case {
        const char* cls;
        const char* terrain;
        double H, x;
        const char* slope;
    };
    const Case cases[] = {
        {"d", "rural", 50.0, 100.0, "0.727229456641"},
        {"d", "rural", 50.0, 1000.0, "-0.000439267676768"},
        {"d", "rural", 50.0, 10000.0, "-0.000122222222222"},
        {"c", "urban", 100.0, 100.0, "0.230192307692"},
        {"c", "urban", 100.0, 1000.0, "-0.00160714285714"},
        {"a", "rural", 0.0, 100.0, "-0.0199504950495"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << " " << c.terrain << " " << c.x);
        const PyValue slope = slope_for(c.cls, c.terrain, c.H);
        const std::uint64_t before = ov::work_counter();
        const PyResult s = ov::py_call(slope, floats({c.x}));
        EXPECT_EQ(ov::work_counter() - before, 22u);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(twelve(s.value()), c.slope);
    }
}

TEST(GroundConcentrationSlope, Calls) {
    const PyValue slope = slope_for("d", "rural", 50.0);
    // Extra arguments are ignored.
    EXPECT_EQ(ov::py_call(slope, floats({1000.0, 7.0})).value().as_float(),
              ov::py_call(slope, floats({1000.0})).value().as_float());
    // With no argument, the closure fails on a multiplication with a Type error.
    const PyResult none = ov::py_call(slope, {});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind(), ov::PyErrorKind::Type);
    EXPECT_EQ(none.error().message(), "unsupported operand for *");
    // x = 0 divides by zero.
    EXPECT_EQ(ov::py_call(slope, floats({0.0})).error().kind(), ov::PyErrorKind::ZeroDivision);

    const PyValue straight = ov::new_tuple(floats({0.2, 0.0, 1.0}));
    // With b = 0 and c = 1, the result at x = 200 is 1/200 = 0.005, so the leading 0.2 does not
    // enter it.
    EXPECT_EQ(enveng::briggs_sigma_slope(straight, new_float(200.0)).value().as_float(), 0.005);
    EXPECT_EQ(
        error_of(enveng::briggs_sigma_slope(ov::new_tuple(floats({1.0, 2.0})), new_float(1.0))),
        "unpack");
}

TEST(GroundConcentrationSlope, ZeroByBisection) {
    struct Case {
        const char* cls;
        const char* terrain;
        double H, root;
    };
    const Case cases[] = {{"d", "rural", 50.0, 814.13366}, {"c", "urban", 100.0, 359.24036}};
    for (const Case& c : cases) {
        // Bisection over [100, 1000] with a cap of 500 iterations. The roots must match within
        // 5e-6 m.
        const PyResult x = enveng::bisect_root(slope_for(c.cls, c.terrain, c.H), new_float(100.0),
                                               new_float(1000.0), ov::new_int(500));
        ASSERT_TRUE(x.ok());
        EXPECT_NEAR(x.value().as_float(), c.root, 5e-6);
    }
}

// The worked example's bracket [x_132, x_133] of the scan grid collapses in 45 to 47 halvings:
// each costs 4 steps and one evaluation of 22; the two ends 44, the sign test 2, the halving that
// finds adjacent ends 2 and the final midpoint 2.
TEST(GroundConcentrationSlope, BriggsBracketCollapsesIn45To47Halvings) {
    // Points 132 and 133 of a 400-step geometric grid from 100 m to 10 km are 100 * 10^0.66, about
    // 457.1 m, and 100 * 10^0.665, about 462.4 m. The root 459.39 m lies between them.
    const double lo = 100.0 * std::pow(100.0, 132.0 / 400.0);
    const double hi = 100.0 * std::pow(100.0, 133.0 / 400.0);
    const std::uint64_t before = ov::work_counter();
    const PyResult x = enveng::bisect_root(slope_for("c", "rural", 50.0), new_float(lo),
                                           new_float(hi), ov::new_int(500));
    const std::uint64_t work = ov::work_counter() - before;
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(twelve(x.value()), "459.39307575");
    // The fixed cost is 44 + 2 + 2 + 2 = 50 and each halving costs 4 + 22 = 26. Any other step
    // count leaves a remainder and fails here.
    ASSERT_EQ((work - 50) % 26, 0u) << work;
    const std::uint64_t halvings = (work - 50) / 26;
    EXPECT_GE(halvings, 45u);
    EXPECT_LE(halvings, 47u);
}

}  // namespace
