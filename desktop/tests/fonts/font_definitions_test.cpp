/*
 * Checks font_definitions, which puts the program's six faces in front of the toolkit's default
 * family lists, and the embedded face table behind font_faces. Each family lists faces in fallback
 * order: the program's own face first, then sans, then whatever the defaults held. A family the
 * defaults leave unset stays unset.
 */
#include "fonts/font_definitions.h"

#include <gtest/gtest.h>

#include "fonts/font_faces.h"

namespace ov::shell {
namespace {

using List = std::vector<std::string>;

TEST(FontDefinitions, OverEmptyDefaultFamilies) {
    FontDefinitions defaults;
    defaults.proportional = List{};
    defaults.monospace = List{};
    const FontDefinitions d = font_definitions(defaults);
    // Over empty defaults, faces gets the program's six, proportional is sans alone, and monospace
    // and the math families fall back to sans last.
    EXPECT_EQ(d.faces, (List{"sans", "bold", "mono", "serif", "serif-it", "serif-bf"}));
    EXPECT_EQ(d.proportional, (List{"sans"}));
    EXPECT_EQ(d.monospace, (List{"mono", "sans"}));
    EXPECT_EQ(d.named.at("bold"), (List{"bold", "sans", "sans"}));
    EXPECT_EQ(d.named.at("math"), (List{"serif", "sans"}));
    EXPECT_EQ(d.named.at("math-it"), (List{"serif-it", "serif", "sans"}));
    EXPECT_EQ(d.named.at("math-bf"), (List{"serif-bf", "serif", "sans"}));
    EXPECT_EQ(font_definitions(defaults).named, d.named);  // building again gives the same lists
}

TEST(FontDefinitions, OverTheToolkitsOwnFaces) {
    FontDefinitions defaults;
    defaults.faces = {"toolkit"};
    defaults.proportional = List{"toolkit"};
    const FontDefinitions d = font_definitions(defaults);
    EXPECT_EQ(d.proportional, (List{"sans", "toolkit"}));
    EXPECT_FALSE(d.monospace);  // a missing family stays missing
    EXPECT_EQ(d.named.at("bold"), (List{"bold", "sans", "sans", "toolkit"}));
    EXPECT_EQ(d.named.at("math-it"), (List{"serif-it", "serif", "sans", "toolkit"}));
    // When proportional is unset as well, math is serif alone, with no sans after it.
    EXPECT_EQ(font_definitions(FontDefinitions{}).named.at("math"), (List{"serif"}));
}

TEST(FontFaces, TheSixDejaVuFacesAreCarried) {
    ASSERT_EQ(font_faces().size(), 6u);
    for (const FontFace& face : font_faces()) {
        SCOPED_TRACE(std::string(face.key));
        // Each embedded face is over 300000 bytes and starts with the TrueType version tag, and
        // font_face(key) returns the very element held in the table.
        ASSERT_GT(face.bytes.size(), 300000u);
        // A TrueType file starts with the version 1.0 tag.
        EXPECT_EQ(face.bytes.substr(0, 4), std::string_view("\0\1\0\0", 4));
        EXPECT_EQ(&font_face(face.key), &face);
    }
}

}  // namespace
}  // namespace ov::shell
