// Painting: one shape per piece, in order, translated to the baseline origin.
#include <sstream>

#include "math/paint_math.h"
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// Writes each painter call as one line of text.
class RecordingPainter final : public MathPainter {
  public:
    // One string per painter call, in call order, so a test can compare the whole picture with a
    // single vector comparison.
    std::vector<std::string> calls;

    // Records the run's own colour and the fallback separately, so a test sees which of the two
    // the painter was handed.
    void text(const LaidText& t, Point p, Rgba fallback) override {
        add("text " + t.text + " " + at(p) + " colour " + rgba(t.colour) + " fallback " + rgba(fallback));
    }
    void filled_rect(Point min, Point max, Rgba c) override {
        add("rect " + at(min) + " " + at(max) + " " + rgba(c));
    }
    void polyline(std::span<const Point> points, float width, Rgba c) override {
        std::string s = "polyline";
        for (Point p : points) s += " " + at(p);
        add(s + " width " + number(width) + " " + rgba(c));
    }
    void filled_circle(Point centre, float radius, Rgba c) override {
        add("dot " + at(centre) + " r " + number(radius) + " " + rgba(c));
    }
    void circle(Point centre, float radius, float width, Rgba c) override {
        add("ring " + at(centre) + " r " + number(radius) + " width " + number(width) + " " + rgba(c));
    }

  private:
    void add(std::string s) { calls.push_back(std::move(s)); }
    // Default stream formatting prints up to six significant digits, so 24.0f prints "24" and 1.5f
    // prints "1.5", matching the expected strings.
    static std::string number(float v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    static std::string at(Point p) { return "(" + number(p.x) + "," + number(p.y) + ")"; }
    static std::string rgba(Rgba c) {
        return "#" + std::to_string(c.r) + "." + std::to_string(c.g) + "." + std::to_string(c.b) +
               "." + std::to_string(c.a);
    }
};

// Only text and colour are set; size, family and the other fields keep their defaults, which
// painting does not read.
std::shared_ptr<const LaidText> laid(std::string text, Rgba colour) {
    auto t = std::make_shared<LaidText>();
    t->text = std::move(text);
    t->colour = colour;
    return t;
}

// With origin {10,40} every point moves by (10,40): the text at {1,-16} lands at (11,24) and the
// rule {2,-7}..{12,-6} at (12,33)..(22,34). Radii and widths are not moved. The text keeps its own
// blue, while the other shapes take the red passed to paint_math. The empty text and the pointless
// polyline add no call.
TEST(PaintMath, EachPieceBecomesOneTranslatedShapeInOrder) {
    const Rgba red{255, 0, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    const std::vector<MathItem> items = {
        TextRun{laid("x", blue), {1, -16}},
        Rule{{2, -7}, {12, -6}},
        Polyline{{{0, -12}, {3, 2}}, 1.5f},
        Dot{{4, -20}, 1.1f},
        Ring{{5, -21}, 1.6f, 0.8f},
        TextRun{laid("", blue), {0, 0}},  // an empty text adds nothing
        Polyline{{}, 1.0f},               // nor does a polyline without points
    };
    RecordingPainter painter;
    paint_math(painter, {10, 40}, items, red);
    const std::vector<std::string> expected = {
        "text x (11,24) colour #0.0.255.255 fallback #255.0.0.255",
        "rect (12,33) (22,34) #255.0.0.255",
        "polyline (10,28) (13,42) width 1.5 #255.0.0.255",
        "dot (14,20) r 1.1 #255.0.0.255",
        "ring (15,19) r 1.6 width 0.8 #255.0.0.255",
    };
    EXPECT_EQ(painter.calls, expected);
}

TEST(PaintMath, AnEmptyBoxPaintsNothing) {
    RecordingPainter painter;
    paint_math(painter, {10, 40}, {}, INK);
    EXPECT_TRUE(painter.calls.empty());
}

TEST(PaintMath, TheSameBoxAtTwoOriginsIsTheSamePictureShifted) {
    const MathBox box = lay(R"j(["g",[["q",["f",["i","a"],["n","2"]]],["o","="],["a","dot",["i","m"]]]])j", 21.0f, true);
    RecordingPainter here, there;
    paint_math(here, {0, 0}, box.items, INK);
    paint_math(there, {100, 50}, box.items, INK);
    ASSERT_EQ(here.calls.size(), there.calls.size());
    // One call per item here also shows that this formula lays out no empty text or empty
    // polyline.
    ASSERT_EQ(here.calls.size(), box.items.size());
    // Widths and radii stay; only positions move.
    RecordingPainter shifted;
    std::vector<MathItem> moved = box.items;
    MathBox holder;
    holder.items = {};
    MathBox copy;
    copy.items = moved;
    // place_box moves every item by (100,50) into the empty holder. Painting that at the origin
    // must equal painting the original at (100,50), which ties painting's translation to
    // place_box's.
    place_box(holder, copy, 100, 50);
    paint_math(shifted, {0, 0}, holder.items, INK);
    EXPECT_EQ(shifted.calls, there.calls);
}

}  // namespace
}  // namespace ov::math
