// The word services of the binding: words of inputs, names and choices, the weighted context of a
// stated value and its score against a word set, and the small filters over word lists.
#include "reader/word_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/small_model.h"
#include "lib/fatal.h"

namespace {

using Words = std::vector<std::string>;

// The tests do not rely on a WordSet's iteration order: the words are copied and sorted so they
// compare as plain vectors.
Words sorted(const ov::WordSet& set) {
    Words words(set.begin(), set.end());
    std::sort(words.begin(), words.end());
    return words;
}

ov::WordSet set_of(const Words& words) {
    return ov::WordSet(words.begin(), words.end());
}

std::string context_text(const std::vector<ov::ContextWord>& words) {
    std::string out;
    for (const ov::ContextWord& w : words) {
        if (!out.empty()) out += ' ';
        out += w.word + ":" + std::to_string(w.weight).substr(0, 3);
    }
    return out;
}

TEST(WordPieces, SplitsHyphensAndDropsApostrophes) {
    // Hyphenated words split into pieces and apostrophes are dropped, while the number, the list
    // token and the symbol give no pieces.
    EXPECT_EQ(ov::word_pieces(ov::tokenize_question("dry-weather flow, don't 12 (1, 2) %")),
              (Words{"dry", "weather", "flow", "dont"}));
    EXPECT_EQ(ov::name_words("o_connor-dobbins Method"),
              (Words{"o", "connor", "dobbins", "method"}));
    EXPECT_TRUE(ov::name_words("12 / %").empty());
}

TEST(InputWords, MeaningAndSymbolPieces) {
    // The kind mass_concentration adds no words; the symbol C_in gives "c" and "in", and
    // "concentration" comes from the meaning.
    EXPECT_EQ(sorted(ov::input_words(
                  reader_test::input("C_in", "mass_concentration", "influent concentration"))),
              (Words{"c", "concentration", "in", "influent"}));
    ov::OutputSpec out = reader_test::output("C_ugm3", "number", "concentrations in air");
    // The plural in the meaning is made singular, and the meaning's "in" does not appear.
    EXPECT_EQ(sorted(ov::output_words(out)), (Words{"air", "c", "concentration", "ugm3"}));
}

TEST(ContextWords, WeightsAndStops) {
    struct Case {
        const char* question;
        std::size_t position;
        std::size_t trailing;
        const char* words;
    };
    // Each row gives the question, the token position of the number and the count of unit tokens
    // after it. As the rows show, stop words are skipped, "and" or a comma ends the walk, and
    // weights fall with distance, from 1.0 for the nearest words before the number to 0.8 further
    // back.
    const Case cases[] = {
        {"the settling tank depth 3 m", 4, 1, "depth:1.0 tank:1.0 settling:0.8"},
        {"3 m deep water below surface", 0, 1, "deep:1.5 water:0.5 below:0.5"},
        {"deep water below and more 3", 5, 0, "more:1.0"},  // "and" ends the walk
        {"the flow, 12 m^3/s", 3, 5, ""},                   // the comma ends it
        {"influent BOD and 120 mg/L", 3, 3, ""},
        {"dry-weather flow 4 m^3/s into the river", 2, 5, "flow:1.0 dry:1.0 weather:1.0 river:0.5"},
        {"a b c d e f g h 5", 8, 0, "h:1.0 g:1.0 f:0.8 e:0.8 d:0.8 c:0.8"},
        {"depth ( in metres ) 5 then 6 later", 5, 0, "metre:1.0 depth:0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(context_text(
                      ov::context_words(ov::tokenize_question(c.question), c.position, c.trailing)),
                  c.words);
    }
}

TEST(ContextScore, DistinctWordsWeighedByImportance) {
    const std::vector<ov::ContextWord> context = {
        {"flow", 1.0f}, {"rate", 1.0f}, {"flow", 0.8f}, {"river", 1.5f}, {"tank", 0.5f}};
    ov::StringMap<float> importance;
    importance["flow"] = 0.2f;  // raised to 0.5
    importance["rate"] = 2.0f;
    // Each distinct word of the set counts once: flow at 1.0 times its raised importance 0.5, rate
    // at 1.0 times 2.0, and tank at 0.5 times 1.0 as it has no importance entry. River is not in
    // the set, so the total is 3.0.
    EXPECT_FLOAT_EQ(ov::context_score(context, set_of({"flow", "rate", "tank"}), importance),
                    1.0f * 0.5f + 1.0f * 2.0f + 0.5f * 1.0f);
    // An empty set or an empty context scores zero.
    EXPECT_EQ(ov::context_score(context, {}, importance), 0.0f);
    EXPECT_EQ(ov::context_score({}, set_of({"flow"}), importance), 0.0f);
}

TEST(WordFilters, DistinctiveUncommonAndLabelWords) {
    EXPECT_EQ(sorted(ov::distinctive_words("the sample data for the influent")), Words{"influent"});
    EXPECT_EQ(sorted(ov::distinctive_words("first-order pH of BOD")),
              (Words{"bod", "first", "order"}));
    ov::WordSet set;
    // Plurals are made singular, and the common "values" and "the" are not added.
    ov::add_uncommon_word(set, "velocities");
    ov::add_uncommon_word(set, "values");
    ov::add_uncommon_word(set, "the");
    EXPECT_EQ(sorted(set), Words{"velocity"});
    EXPECT_EQ(ov::uncommon_words({"data", "flow", "what", "rate"}), (Words{"flow", "rate"}));
    // The excluded set removes "rate"; "µµ" and "set" are left out while "µµµ" and "flow" stay.
    EXPECT_EQ(ov::label_words({"µµ", "µµµ", "flow", "set", "rate"}, set_of({"rate"})),
              (Words{"µµµ", "flow"}));
    // Each hyphenated word is followed by its pieces, plurals are made singular and "data" is
    // dropped.
    EXPECT_EQ(ov::list_word_forms({"dry-weather", "flows", "data"}),
              (Words{"dry-weather", "dry", "weather", "flow"}));
}

TEST(WordsNotIn, YieldsInByteOrderWithoutHow) {
    const ov::WordSet a = set_of({"zeta", "how", "alpha", "mu", "beta", "gamma"});
    // The result is in byte order and leaves out "how" as well as the words of the second set.
    EXPECT_EQ(ov::words_not_in(a, set_of({"mu"})), (Words{"alpha", "beta", "gamma", "zeta"}));
}

TEST(SplitWords, KeepsEmptyPiecesAndNormalises) {
    // Pieces between adjacent separators are kept, even when empty or a lone underscore; plurals
    // are made singular, and the case of "C" is kept.
    EXPECT_EQ(ov::split_words("tanks-_-days", '-'), (Words{"tank", "_", "day"}));
    EXPECT_EQ(ov::split_words("C__in", '_'), (Words{"C", "", "in"}));
    ov::WordSet set;
    ov::add_split_words(set, "x_flows", '_');
    EXPECT_EQ(sorted(set), (Words{"flow", "x"}));
    EXPECT_EQ(ov::count_shared_words(set_of({"a", "b", "c"}), set_of({"b", "c", "d"})), 2u);
    EXPECT_EQ(ov::count_shared_words(set_of({"a"}), {}), 0u);
}

TEST(OutputsNamedByWord, ByTheMeaningsLastPhraseWordOrASymbolPiece) {
    const std::vector<ov::OutputSpec> outputs = {
        reader_test::output("eta", "number", "collection efficiency (fraction)"),
        reader_test::output("pen", "number", "fraction passing"),
        reader_test::output("x_efficiency", "number", "something else"),
    };
    // The last word of the meaning before its parenthesis, or a piece of the symbol, names an
    // output; a word only inside the parentheses does not.
    EXPECT_EQ(ov::outputs_named_by_word(outputs, "efficiency"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(ov::outputs_named_by_word(outputs, "passing"), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(ov::outputs_named_by_word(outputs, "fraction").empty());
}

TEST(CountSlotWords, CountsInEntriesHoldingTheWord) {
    const std::vector<ov::SlotWords> entries = {
        {set_of({"flow", "rate"}), 1, 2}, {{}, 3, 4}, {set_of({"flow", "depth", "tank"}), 5, 6}};
    const std::vector<ov::SlotWordCount> counts =
        ov::count_slot_words({2, 1, 0}, entries, "flow", {"depth", "tank", "rate"});
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].shared, 2u);
    EXPECT_EQ(counts[0].first, 5u);
    EXPECT_EQ(counts[1].shared, 1u);
    EXPECT_EQ(counts[1].second, 2u);
    // A position outside the entries is a broken invariant, never a read past the end.
    EXPECT_THROW(ov::count_slot_words({3}, entries, "flow", {}), ov::FatalStop);
}

}  // namespace
