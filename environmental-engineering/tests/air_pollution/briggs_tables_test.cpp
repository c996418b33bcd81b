// The Briggs coefficient tables and the stability texts: order, values, kinds and per-thread
// copies.
#include "topics/air_pollution/briggs_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "py/items.h"

namespace {

using ov::new_str;
using ov::PyValue;

// Collects each item of a tuple as a std::string so that a whole tuple can be compared with one
// EXPECT_EQ; as_str is called on every item, so the tuple is expected to hold texts only.
std::vector<std::string> texts_of(const PyValue& tuple) {
    std::vector<std::string> out;
    for (const PyValue& item : tuple.tuple_items()) out.emplace_back(item.as_str());
    return out;
}

// Looks up one class's (y row, z row) pair by its text key; value() takes the result out of the
// lookup, so every class used here must be a key of the table.
PyValue pair_of(const PyValue& table, const char* cls) {
    return ov::py_getitem(table, new_str(cls)).value();
}

TEST(BriggsTables, ClassesAndConditionsInTheirOrder) {
    EXPECT_EQ(texts_of(enveng::STABILITY_CLASSES()),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(texts_of(enveng::STABILITY_CONDITIONS()),
              (std::vector<std::string>{"strong", "moderate", "slight", "overcast", "night_cloudy",
                                        "night_clear"}));
}

// Reads each table's pairs in their stored order, so this checks both the keys a to f in sequence
// and the shape: two rows of three coefficients per class.
TEST(BriggsTables, SixPairsOfFloatRowsKeyedByClass) {
    for (const PyValue& table : {enveng::BRIGGS_RURAL(), enveng::BRIGGS_URBAN()}) {
        const auto pairs = table.dict_cell().read();
        ASSERT_EQ(pairs->size(), 6u);
        const char* classes[] = {"a", "b", "c", "d", "e", "f"};
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(classes[i]);
            EXPECT_EQ((*pairs)[i].first.as_str(), classes[i]);
            const auto& rows = (*pairs)[i].second.tuple_items();
            ASSERT_EQ(rows.size(), 2u);
            for (const PyValue& row : rows) {
                ASSERT_EQ(row.tuple_items().size(), 3u);
                // 0.0, 1.0 and -1.0 are Floats too, never Ints.
                for (const PyValue& c : row.tuple_items()) EXPECT_TRUE(c.is(ov::PyKind::Float));
            }
        }
    }
}

// EXPECT_EQ compares the doubles exactly, so each expected number must be the same decimal literal
// as the table's.
TEST(BriggsTables, Coefficients) {
    struct Case {
        const char* terrain;
        const char* cls;
        double y[3], z[3];
    };
    const Case cases[] = {
        {"rural", "a", {0.22, 0.0001, -0.5}, {0.2, 0.0, 1.0}},
        {"rural", "b", {0.16, 0.0001, -0.5}, {0.12, 0.0, 1.0}},
        {"rural", "c", {0.11, 0.0001, -0.5}, {0.08, 0.0002, -0.5}},
        {"rural", "d", {0.08, 0.0001, -0.5}, {0.06, 0.0015, -0.5}},
        {"rural", "e", {0.06, 0.0001, -0.5}, {0.03, 0.0003, -1.0}},
        {"rural", "f", {0.04, 0.0001, -0.5}, {0.016, 0.0003, -1.0}},
        {"urban", "a", {0.32, 0.0004, -0.5}, {0.24, 0.001, 0.5}},
        {"urban", "b", {0.32, 0.0004, -0.5}, {0.24, 0.001, 0.5}},
        {"urban", "c", {0.22, 0.0004, -0.5}, {0.2, 0.0, 1.0}},
        {"urban", "d", {0.16, 0.0004, -0.5}, {0.14, 0.0003, -0.5}},
        {"urban", "e", {0.11, 0.0004, -0.5}, {0.08, 0.0015, -0.5}},
        {"urban", "f", {0.11, 0.0004, -0.5}, {0.08, 0.0015, -0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terrain) + " " + c.cls);
        // The terrain text picks the table accessor; any text other than rural falls to the urban
        // table.
        const PyValue table =
            std::string(c.terrain) == "rural" ? enveng::BRIGGS_RURAL() : enveng::BRIGGS_URBAN();
        const PyValue pair = pair_of(table, c.cls);
        const auto& rows = pair.tuple_items();
        // rows[0] holds the y coefficients and rows[1] the z coefficients, three of each.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[0].tuple_items()[i].as_float(), c.y[i]);
            EXPECT_EQ(rows[1].tuple_items()[i].as_float(), c.z[i]);
        }
    }
}

// Two reads on one thread give the same block, while reads on another thread give blocks of their
// own for all four values.
TEST(BriggsTables, ReadsShareTheThreadsCopyAndOtherThreadsHaveTheirOwn) {
    const PyValue rural = enveng::BRIGGS_RURAL();
    EXPECT_EQ(enveng::BRIGGS_RURAL().block(), rural.block());

    const ov::Block* mine[] = {rural.block(), enveng::BRIGGS_URBAN().block(),
                               enveng::STABILITY_CLASSES().block(),
                               enveng::STABILITY_CONDITIONS().block()};
    const ov::Block* theirs[4] = {};
    // join() completes before the comparison, so the thread's writes to theirs are seen by the
    // loop below.
    std::thread([&] {
        theirs[0] = enveng::BRIGGS_RURAL().block();
        theirs[1] = enveng::BRIGGS_URBAN().block();
        theirs[2] = enveng::STABILITY_CLASSES().block();
        theirs[3] = enveng::STABILITY_CONDITIONS().block();
    }).join();
    for (int i = 0; i < 4; ++i) EXPECT_NE(mine[i], theirs[i]);
}

}  // namespace
