// The order of readings (score, then key, stable) and the removal of readings of other
// capabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pack/model.h"
#include "reader/reading.h"

namespace {

// A non-empty tag becomes the first doubt, so readings with an equal key and score can still be
// told apart in the printed order.
ov::Reading ranked_reading(std::string key, float score, std::string tag = "") {
    ov::Reading r;
    r.key = std::move(key);
    r.score = score;
    if (!tag.empty()) r.doubts.push_back(std::move(tag));
    return r;
}

// Prints each key followed by its first doubt, separated by spaces. For example, the two "c"
// readings tagged 1 and 2 print as "c1 c2".
std::string order(const std::vector<ov::Reading>& readings) {
    std::string out;
    for (const ov::Reading& r : readings) {
        if (!out.empty()) out += ' ';
        out += r.key;
        if (!r.doubts.empty()) out += r.doubts.front();
    }
    return out;
}

// Expected: 4.0 a, then 3.5 b, then the 2.0 group by key (a, ab, c, enveng_box_model,
// enveng_briggs_plume_rise, since "bo" sorts before "br"). The two equal "c" readings keep the
// order they were made in, and the NaN score goes last.
TEST(ReadingOrder, ScoreThenKeyThenTheOrderMade) {
    std::vector<ov::Reading> readings = {ranked_reading("b", 3.5f),
                                         ranked_reading("enveng_briggs_plume_rise", 2.0f),
                                         ranked_reading("a", 4.0f),
                                         ranked_reading("c", 2.0f, "1"),
                                         ranked_reading("enveng_box_model", 2.0f),
                                         ranked_reading("c", 2.0f, "2"),
                                         ranked_reading("ab", 2.0f),
                                         ranked_reading("nan", std::nanf("")),
                                         ranked_reading("a", 2.0f)};
    ov::insertion_sort_readings(readings);
    EXPECT_EQ(order(readings), "a b a ab c1 c2 enveng_box_model enveng_briggs_plume_rise nan");
}

// Keys i % 7 and scores i % 4 give many ties among 30 readings. Each reading carries its index as
// a tag, so equal strings show that both sorts also agree on stability.
TEST(ReadingOrder, LongListsSortAlike) {
    std::vector<ov::Reading> a;
    for (int i = 0; i < 30; ++i)
        a.push_back(ranked_reading("k" + std::to_string(i % 7), static_cast<float>(i % 4),
                                   std::to_string(i)));
    std::vector<ov::Reading> b = a;
    ov::sort_readings(a);  // more than 20: the standard stable sort
    ov::insertion_sort_readings(b);
    EXPECT_EQ(order(a), order(b));
}

// Only a reading with unread 0 and an empty needs list counts as complete. One unplaced value or
// one need is enough to make it incomplete.
TEST(ReadingCompleteness, NeedsDoubtsAndUnread) {
    ov::Reading r = ranked_reading("k", 1.0f);
    EXPECT_TRUE(r.complete());
    r.unread = 1;
    EXPECT_FALSE(r.complete());
    r.unread = 0;
    r.needs.push_back("Q");
    EXPECT_FALSE(r.complete());
}

// Only readings whose key exactly equals a formula key survive, in their existing order. "p1", the
// prefix "f" and the longer "f2x" are all dropped, and an empty formula list removes every
// reading.
TEST(KeepReadingsOf, KeepsTheGivenCapabilitiesInOrder) {
    std::vector<ov::Relation> formulas(2);
    formulas[0].key = "f1";
    formulas[1].key = "f2";
    std::vector<ov::Reading> readings = {ranked_reading("p1", 5), ranked_reading("f2", 4),
                                         ranked_reading("f", 3), ranked_reading("f1", 2),
                                         ranked_reading("f2x", 1)};
    ov::keep_readings_of(readings, formulas);
    EXPECT_EQ(order(readings), "f2 f1");
    ov::keep_readings_of(readings, std::vector<ov::Relation>{});
    EXPECT_TRUE(readings.empty());
}

}  // namespace
