/*
 * Tests the registry lookup, the index lookups and the program names, on hand-built index entries
 * and on the carried registry. Registry ids match only exactly, so case, a leading space or an
 * empty id all miss. An index lookup returns the first topic that holds a key, while the count
 * adds up every topic's list, repeats included. keep_registered keeps registered ids in index
 * order. The window title comes from the carried model's entry, else it is plain "Orvane".
 */
#include <gtest/gtest.h>

#include "shell/catalogue/catalogue.h"
#include "shell/names/program_names.h"

namespace ov::shell {
namespace {

// Only id and display are set; topics stay empty.
IndexModel entry(std::string id, std::string display) {
    IndexModel m;
    m.id = std::move(id);
    m.display = std::move(display);
    return m;
}

TEST(Registry, FindsOnlyTheExactId) {
    struct Case {
        const char* id;
        bool found;
    };
    const Case cases[] = {{"environmental_engineering", true},
                          {"Environmental_Engineering", false},
                          {" environmental_engineering", false},
                          {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto found = find_model_entry(c.id);
        ASSERT_EQ(found.has_value(), c.found);
        if (found) {
            EXPECT_EQ(found->position, 0u);
            // The found entry sits at position 0 and is the very object model_entry() returns.
            EXPECT_EQ(found->entry, &model_entry());
        }
    }
}

TEST(IndexLookups, FirstTopicWinsAndCountsSumTopics) {
    IndexModel m = entry("environmental_engineering", "Environmental Engineering");
    // Key "b" is in both topics, so its lookup must give the first topic's title; the count of 4
    // shows repeats are counted, not merged.
    m.topics = {{"Air pollution", {{"a", "A title", "procedure"}, {"b", "B title", "procedure"}}},
                {"Noise", {{"b", "B again", "procedure"}, {"c", "C title", "procedure"}}}};
    auto b = index_capability(m, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->title, "B title");
    EXPECT_EQ(b->topic, "Air pollution");
    EXPECT_FALSE(index_capability(m, "d"));
    EXPECT_EQ(capability_count(m), 4u);
}

TEST(IndexLookups, KeepsRegisteredEntriesInIndexOrder) {
    std::vector<IndexModel> index = {
        entry("other", "Other"), entry("environmental_engineering", "Environmental Engineering"),
        entry("Environmental_Engineering", "Wrong case")};
    // The wrongly cased id and the unregistered "other" are both dropped.
    std::vector<IndexModel> kept = keep_registered(index, models());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].display, "Environmental Engineering");
    EXPECT_EQ(index_entry_in(kept, "other"), nullptr);
}

TEST(ProgramNames, TitleFromTheCarriedModelsEntry) {
    struct Case {
        const char* name;
        std::vector<IndexModel> index;
        const char* title;
    };
    // Only an entry whose id matches exactly supplies the title; a case-mismatched id counts as no
    // entry.
    const Case cases[] = {
        {"with the entry",
         {entry("environmental_engineering", "Environmental Engineering")},
         "Orvane Environmental Engineering"},
        {"empty index", {}, "Orvane"},
        {"only another case", {entry("Environmental_Engineering", "X")}, "Orvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(window_title_for(c.index), c.title);
    }
    EXPECT_EQ(exe_name(), "orvane-environmental-engineering");
    EXPECT_EQ(kProgramVersion, "1.2.0");
}

}  // namespace
}  // namespace ov::shell
