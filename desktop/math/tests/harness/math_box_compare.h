/*
 * Checks that two laid-out boxes match: width, ascent and descent within a few float ulps, then
 * the item lists pairwise. The lists must have the same length and the same variant alternative at
 * each index. Text runs are compared by text, size and position, rules by their two corners, and
 * polylines point by point. Any other alternative passes once its alternative matches.
 */
#pragma once
// Comparing two laid-out boxes piece by piece.
#include <gtest/gtest.h>

#include "math/math_box.h"

namespace ov::math::testing {

inline void expect_same_point(Point a, Point b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
}

inline void expect_same_box(const MathBox& a, const MathBox& b) {
    EXPECT_FLOAT_EQ(a.width, b.width);
    EXPECT_FLOAT_EQ(a.ascent, b.ascent);
    EXPECT_FLOAT_EQ(a.descent, b.descent);
    // ASSERT returns from the function on a length mismatch, so the loop below can index b with
    // a's indices.
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        SCOPED_TRACE(i);
        // The alternatives must match before std::get on b, which would otherwise throw
        // std::bad_variant_access.
        ASSERT_EQ(a.items[i].index(), b.items[i].index());
        if (const auto* t = std::get_if<TextRun>(&a.items[i])) {
            const auto& u = std::get<TextRun>(b.items[i]);
            EXPECT_EQ(t->text->text, u.text->text);
            EXPECT_FLOAT_EQ(t->text->size, u.text->size);
            expect_same_point(t->pos, u.pos);
        } else if (const auto* r = std::get_if<Rule>(&a.items[i])) {
            expect_same_point(r->min, std::get<Rule>(b.items[i]).min);
            expect_same_point(r->max, std::get<Rule>(b.items[i]).max);
        } else if (const auto* p = std::get_if<Polyline>(&a.items[i])) {
            const auto& q = std::get<Polyline>(b.items[i]);
            ASSERT_EQ(p->points.size(), q.points.size());
            for (std::size_t k = 0; k < p->points.size(); ++k)
                expect_same_point(p->points[k], q.points[k]);
        }
    }
}

}  // namespace ov::math::testing
