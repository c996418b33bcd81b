// Where a sweep places its points, in which order it solves them, and how it names the input.
#include "figures/sweep_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figures/kinds/grid_sweep.h"

namespace ov::figures {
namespace {

// Builds a plain numeric input named and labelled "x" holding v, with every other field at its
// default, so each case below turns on only the field it examines.
SweepInput input(double v) {
    SweepInput in;
    in.name = "x";
    in.label = "x";
    in.value = v;
    return in;
}

TEST(SweepRange, RulesAndBounds) {
    // Takes a fresh input for v and applies one lambda of field changes to it, so a case can state
    // its special fields inline in the table.
    auto with = [](double v, auto change) {
        SweepInput in = input(v);
        change(in);
        return in;
    };
    // Each row pairs an input with the exact low and high ends that sweep_range must return for
    // it.
    struct Case {
        const char* name;
        SweepInput in;
        double lo, hi;
    };
    // Bounds are compared with EXPECT_DOUBLE_EQ, so any change to the range rule shows up as a
    // named row. The two "max below the low end" rows expect a nonempty interval rather than a
    // failure: value 8 with max 1 gives 2..3. A NaN min is expected to be skipped, so value 4
    // gives 1..7 as though no min were set.
    const Case cases[] = {
        {"integer 3 with min 0",
         with(3,
              [](SweepInput& i) {
                  i.integer = true;
                  i.min = 0.0;
              }),
         0, 7},
        {"integer 12", with(12, [](SweepInput& i) { i.integer = true; }), -8, 32},
        {"integer -2", with(-2, [](SweepInput& i) { i.integer = true; }), -6, 2},
        {"plain -4", input(-4), -7, -1},
        {"plain 0", input(0), -1, 1},
        {"difference at 0", with(0, [](SweepInput& i) { i.difference = true; }), -3, 3},
        {"difference at 2", with(2, [](SweepInput& i) { i.difference = true; }), -2, 6},
        {"scale", with(5, [](SweepInput& i) { i.scale = true; }), 0.5, 50},
        {"stepped", with(10, [](SweepInput& i) { i.step = 0.5; }), 6, 14},
        {"max below the low end", with(8, [](SweepInput& i) { i.max = 1.0; }), 2, 3},
        {"max below the low end, integer",
         with(12,
              [](SweepInput& i) {
                  i.integer = true;
                  i.max = -20.0;
              }),
         -8, -4},
        {"NaN bound ignored", with(4, [](SweepInput& i) { i.min = NAN; }), 1, 7},
    };
    for (const Case& c : cases) {
        // Labels each failure with the row's name, because the loop alone would not show which row
        // failed.
        SCOPED_TRACE(c.name);
        const auto [lo, hi] = sweep_range(c.in);
        EXPECT_DOUBLE_EQ(lo, c.lo);
        EXPECT_DOUBLE_EQ(hi, c.hi);
    }
}

TEST(BisectionOrder, CoarseToFine) {
    // The expected orders put both ends first, then keep halving the gaps. For 9 points that gives
    // 0 and 8, then 4, then 2 and 6, then the odd indices.
    EXPECT_EQ(bisection_order(0), (std::vector<std::size_t>{}));
    EXPECT_EQ(bisection_order(1), (std::vector<std::size_t>{0}));
    EXPECT_EQ(bisection_order(2), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(bisection_order(3), (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(bisection_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
    std::vector<std::size_t> order = bisection_order(41);
    // After sorting, the check order[i] == i proves the 41 indices form a permutation of 0..40,
    // with none missing or repeated.
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
}

TEST(SweepValues, TrialValuesAlwaysHoldTheUsersValue) {
    SweepInput stepped = input(10);
    stepped.step = 1;
    stepped.min = 5.0;
    stepped.max = 14.0;
    // With a step of 1 between min 5 and max 14, ten values come back even though 41 were asked
    // for, and they include the value 10.
    EXPECT_EQ(sweep_values(stepped, 41), (std::vector<double>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    SweepInput integer = input(50);
    integer.integer = true;
    integer.difference = true;  // 50 ± 100, cut to the declared 0..100
    integer.min = 0.0;
    integer.max = 100.0;
    // The span 50 ± 100 is cut to 0..100 and yields 35 whole numbers. Entries 16 to 18 are 48, 50
    // and 51, so the spacing bends to take in exactly 50, and the last entry is 99, not the
    // declared max of 100.
    const std::vector<double> whole = sweep_values(integer, 41);
    ASSERT_EQ(whole.size(), 35u);
    EXPECT_EQ(whole[16], 48);
    EXPECT_EQ(whole[17], 50);
    EXPECT_EQ(whole[18], 51);
    EXPECT_EQ(whole.back(), 99);

    SweepInput scale = input(10);
    scale.scale = true;
    // Three geometric points around 10 are 1, 10 and 100. The middle and top values are checked
    // within a tolerance because powers are not exact in floating point.
    const std::vector<double> geometric = sweep_values(scale, 3);
    ASSERT_EQ(geometric.size(), 3u);
    EXPECT_DOUBLE_EQ(geometric[0], 1);
    EXPECT_NEAR(geometric[1], 10, 1e-12);
    EXPECT_NEAR(geometric[2], 100, 1e-10);

    SweepInput listed = input(2);
    listed.points = std::vector<double>{3, NAN, 1};
    // The listed points drop the NaN and come back sorted, with the value 2 added between 1 and 3.
    EXPECT_EQ(sweep_values(listed, 9), (std::vector<double>{1, 2, 3}));
    listed.value = 3;
    // Once the value 3 is itself in the list, the expected result is {3, 1}, with no second 3.
    EXPECT_EQ(sweep_values(listed, 9), (std::vector<double>{3, 1}));

    // A count of 1 still gives two values, the low end 0.5 and the value 2. A count of 9 gives
    // nine evenly spaced values from 0.5 to 3.5 in steps of 0.375, with 2 at index 4.
    EXPECT_EQ(sweep_values(input(2), 1), (std::vector<double>{0.5, 2}));
    EXPECT_EQ(sweep_values(input(2), 9),
              (std::vector<double>{0.5, 0.875, 1.25, 1.625, 2, 2.375, 2.75, 3.125, 3.5}));
}

TEST(SweepNames, InputNamesAndAxisTitles) {
    SweepInput matrix = input(1);
    matrix.name = "M";
    matrix.kind = SweepInput::Kind::Entry;
    matrix.matrix_columns = 3;
    matrix.index = 5;
    // Index 5 in a matrix of 3 columns is row 5/3+1 = 2 and column 5%3+1 = 3, so the name is
    // 1-based. With 0 columns the index counts as a row of a single column, which gives [6,1].
    EXPECT_EQ(sweep_input_name(matrix), "M[2,3]");
    matrix.matrix_columns = 0;
    EXPECT_EQ(sweep_input_name(matrix), "M[6,1]");
    SweepInput list = input(1);
    list.name = "c";
    list.kind = SweepInput::Kind::Entry;
    EXPECT_EQ(sweep_input_name(list), "c[1]");
    SweepInput in_text = input(6);
    in_text.name = "formula";
    in_text.text = "C6H12O6";
    // An input whose number sits inside a text is named by that text's input rather than by its
    // value.
    EXPECT_EQ(sweep_input_name(in_text), "the number in formula");
    EXPECT_EQ(sweep_input_name(input(1)), "x");

    SweepInput titled = input(1);
    titled.label = "flow rate";
    titled.unit = "1";
    // The label's first letter is raised, and the unit "1" is left out of the title.
    EXPECT_EQ(input_axis_title(titled), "Flow rate");
    titled.unit = "m";
    EXPECT_EQ(input_axis_title(titled), "Flow rate (m)");
}

TEST(ResampleEvenly, KeepsFirstAndLast) {
    // Ten values resampled to four keep the indices 0, 3, 6 and 9, so both ends survive. Asking
    // for more values than exist returns the input unchanged.
    EXPECT_EQ(resample_evenly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4),
              (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(resample_evenly({0, 1, 2}, 5), (std::vector<double>{0, 1, 2}));
}

}  // namespace
}  // namespace ov::figures
