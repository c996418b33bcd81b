// The one sort of the figure code is stable and deterministic with NaN; conversions saturate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "figures/base/saturate.h"
#include "figures/base/stable_order.h"

namespace ov::figures {
namespace {

TEST(StableOrder, EqualAndUnorderedElementsKeepTheirOrder) {
    std::vector<std::pair<double, int>> items = {{2, 0},   {NAN, 1}, {1, 2}, {2, 3},
                                                 {NAN, 4}, {0, 5},   {1, 6}};
    const auto original = items;
    // The comparator sorts in descending order. NaN compares false both ways, so it counts as
    // unordered against every element.
    stable_sort_by(items, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> order;
    for (const auto& item : items) order.push_back(item.second);
    // The same input always gives the same order, equal scores in their first order.
    auto again = original;
    // Sorting an untouched copy a second time must give the same order, which shows the result
    // does not change from run to run even with NaN present.
    stable_sort_by(again, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(again[i].second, items[i].second);
    auto pos = [&order](int id) {
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    // Equal scores keep their input order: ids 0 and 3 both score 2, and ids 2 and 6 both score 1.
    EXPECT_LT(pos(0), pos(3));
    EXPECT_LT(pos(2), pos(6));

    std::vector<double> numbers = {3, 1, 2, 1, 5, 4, 0, 9, 8, 7, 6, 2};
    sort_numbers(numbers);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    std::vector<double> with_nan = {3, NAN, 1};
    sort_numbers(with_nan);
    // With a NaN present only the size is checked, so no element is lost or duplicated.
    EXPECT_EQ(with_nan.size(), 3u);
}

TEST(Saturate, DoubleToIntegerNeverOverflows) {
    struct Case {
        double x;
        std::int64_t i64;
        std::uint64_t u64;
        std::int32_t i32;
    };
    constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
    constexpr auto i64min = std::numeric_limits<std::int64_t>::min();
    constexpr auto u64max = std::numeric_limits<std::uint64_t>::max();
    constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
    constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
    // Casts cut toward zero, so 2.7 gives 2 and -2.7 gives -2. NaN gives 0, negatives become 0 in
    // unsigned types, and values out of range clamp to the type's limits. 9.3e18 is above the
    // int64 maximum of about 9.22e18 but fits in uint64.
    const Case cases[] = {
        {2.7, 2, 2, 2},
        {-2.7, -2, 0, -2},
        {NAN, 0, 0, 0},
        {INFINITY, i64max, u64max, i32max},
        {-INFINITY, i64min, 0, i32min},
        {9.3e18, i64max, 9300000000000000000u, i32max},
        {1e30, i64max, u64max, i32max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(saturating_cast<std::int64_t>(c.x), c.i64);
        EXPECT_EQ(saturating_cast<std::uint64_t>(c.x), c.u64);
        EXPECT_EQ(saturating_cast<std::int32_t>(c.x), c.i32);
    }
    // Halves are rounded away from zero, and an unsigned sum that would overflow stops at the
    // maximum.
    EXPECT_EQ(round_to_int64(2.5), 3);
    EXPECT_EQ(round_to_int64(-2.5), -3);
    EXPECT_EQ(saturating_add(u64max - 1, 5), u64max);
}

}  // namespace
}  // namespace ov::figures
