// Which output of a procedure a question asks for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/small_model.h"
#include "reader/asked_output.h"

namespace {

using reader_test::output;

// Every test capability has the same key; only the name, primary and outputs vary.
ov::Capability capability(std::string name, std::string primary,
                          std::vector<ov::OutputSpec> outputs) {
    ov::Capability c;
    c.key = "enveng_test";
    c.name = std::move(name);
    c.primary = std::move(primary);
    c.outputs = std::move(outputs);
    return c;
}

TEST(ReadAskedOutput, FromTheAskedPhraseTheNameOrTheAskedClause) {
    const ov::Capability mixing =
        capability("Mixing of two streams", "C",
                   {output("C", "mass_concentration", "mixed concentration"),
                    output("Q", "flow_rate", "combined flow"),
                    output("C_ugm3", "number", "mixed concentration in micrograms")});
    const ov::Capability dispersion =
        capability("Dispersion coefficients", "sigma_y",
                   {output("sigma_y", "length", "horizontal dispersion coefficient"),
                    output("sigma_z", "length", "vertical dispersion coefficient")});
    const ov::Capability chamber = capability("Settling chamber efficiency", "eta",
                                              {output("vt", "speed", "terminal velocity"),
                                               output("eta", "number", "fraction collected")});
    const ov::Capability box = capability("Air basin box model", "C_ss",
                                          {output("C", "mass_concentration", "at the time t")});
    const ov::Capability esp = capability("Electrostatic precipitator", "eta",
                                          {output("eta", "number", "collection efficiency"),
                                           output("penetration", "number", "fraction passing")});
    struct Case {
        const char* question;
        const ov::Capability& capability;
        std::optional<std::string> target;
    };
    // Traces: "mixed concentration" occurs in the meanings of both C and C_ugm3, so no output
    // wins. "efficiency" occurs only in the chamber's name, which gives its primary eta. The box
    // model has one output, C, which is chosen over the primary C_ss. "depth" matches nothing. In
    // the asked clause "ugm3" is only a piece of a symbol, so it does not select C_ugm3.
    const Case cases[] = {
        {"What is Q?", mixing, "Q"},  // one asked word, even of one character
        {"What is the combined flow of the streams?", mixing, "Q"},
        {"What is the mixed concentration?", mixing, std::nullopt},  // C and C_ugm3 tie
        {"What is the ugm3?", mixing, "C_ugm3"},                     // a piece of the symbol
        {"What is the dispersion coefficient?", dispersion, std::nullopt},
        {"Find the vertical dispersion coefficient.", dispersion, "sigma_z"},
        {"What is the efficiency?", chamber, "eta"},  // only the name ends in it: the primary
        {"What is the box model?", box, "C"},         // the only output
        {"What is the depth?", chamber, std::nullopt},
        {"What are the following data?", esp, std::nullopt},
        {"What are these, given the penetration?", esp, "penetration"},  // the asked clause
        {"What are these, in ugm3?", mixing, std::nullopt},  // the clause reads whole symbols
        {"What are these, given the efficiency and the fraction?", esp, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(ov::read_asked_output(c.capability, ov::tokenize_question(c.question)), c.target);
    }
}

TEST(OutputWordSet, MeaningSymbolPiecesAndWholeSymbol) {
    const ov::WordSet set = ov::output_word_set(
        output("C_ugm3", "number", "concentration in micrograms per cubic metre"));
    // The meaning's content words (concentration, microgram, cubic, metre; "in" and "per" are stop
    // words), the symbol's pieces "c" and "ugm3", and the whole symbol "c_ugm3": 4 + 2 + 1 = 7.
    for (const char* word : {"concentration", "microgram", "cubic", "metre", "c", "ugm3", "c_ugm3"})
        EXPECT_TRUE(set.contains(word)) << word;
    EXPECT_EQ(set.size(), 7u);
}

}  // namespace
