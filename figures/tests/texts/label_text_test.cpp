// Shaping labels: cutting by characters, first letters up and down, parenthesised units.
#include "figures/base/label_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ov::figures {
namespace {

TEST(LabelText, Truncation) {
    struct Case {
        const char* text;
        std::size_t max;
        const char* cut;
    };
    // The cut keeps max characters including the "...": "Dissolved oxygen deficit" at 10 becomes
    // seven letters plus three dots. A text of exactly max characters comes back unchanged.
    const Case cases[] = {
        {"Dissolved oxygen deficit", 10, "Dissolv..."},
        {"0123456789", 10, "0123456789"},
        {"", 4, ""},
        // Characters, not bytes: µ and ° are two bytes each.
        {"µ°µ°µ°µ°µ°µ°", 8, "µ°µ°µ..."},
        // The cut keeps exactly max characters, also when it ends in a space.
        {"ab cd efgh", 6, "ab ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(truncate_chars(c.text, c.max), c.cut);
    }
}

TEST(LabelText, FirstLetters) {
    struct Case {
        const char* text;
        const char* capitalized;
        const char* decapitalized;
    };
    // Raising the first letter may change its length: ß becomes SS, and µ becomes Greek capital
    // mu. Lowering keeps acronyms and names such as BOD, CO2, pH and Henry's, but lowers ordinary
    // first words, including Δ and É.
    const Case cases[] = {
        {"µ", "Μ", "µ"},
        {"", "", ""},
        {"ßx", "SSx", "ßx"},
        {"flow rate", "Flow rate", "flow rate"},
        {"Total suspended solids", "Total suspended solids", "total suspended solids"},
        {"Henry's constant", "Henry's constant", "Henry's constant"},
        {"BOD load", "BOD load", "BOD load"},
        {"pH", "PH", "pH"},
        {"CO2 uptake", "CO2 uptake", "CO2 uptake"},
        {"Q", "Q", "Q"},
        {"Δp across", "Δp across", "δp across"},
        {"Écart type", "Écart type", "écart type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(capitalize_first(c.text), c.capitalized);
        EXPECT_EQ(decapitalize(c.text), c.decapitalized);
    }
    // The first code point is given apart from the rest. ASCII and letters from U+00C0 on are
    // lowered.
    EXPECT_EQ(lower_first(U'R', "emoval"), "removal");
    EXPECT_EQ(lower_first(U'É', "x"), "éx");
    EXPECT_EQ(lower_first(U'µ', "x"), "µx");  // below U+00C0: unchanged
}

TEST(LabelText, ParenthesisedSuffixAndPointTexts) {
    // Only one trailing parenthesised group is removed. A group in mid-text stays, and so does a
    // text that is nothing but a group.
    EXPECT_EQ(strip_paren_suffix("Removal (%) (fraction)"), "Removal (%)");
    EXPECT_EQ(strip_paren_suffix("Settling velocity (m/s)"), "Settling velocity");
    EXPECT_EQ(strip_paren_suffix("Rate (per day) of decay"), "Rate (per day) of decay");
    EXPECT_EQ(strip_paren_suffix("(x)"), "(x)");
    // A missing value is shown as "no answer", and a number is cut to four significant digits, so
    // 1234.5678 becomes 1235.
    EXPECT_EQ(point_value_texts({"Q = 2", "a"}, {std::nullopt, 1234.5678}),
              (std::vector<std::string>{"Q = 2: no answer", "a: 1235"}));
}

}  // namespace
}  // namespace ov::figures
