/*
 * Draws two-dimensional data from a request as an SVG figure in one of two forms.
 * read_plane_inputs coerces each described input and collects its two-entry vectors and the first
 * two-column matrix of 3 to 400 rows. plane_points_figure gives up when any input is described as
 * "edges"; otherwise it picks the points form when that matrix exists and the vectors form when it
 * does not. The points form gathers a PointsPicture, fits one frame around it, and draws the line,
 * dots, squares and stars inside a clip group, then adds the legend. The vectors form draws each
 * nonzero vector as an arrow from the origin and needs at least one computed vector.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coerce/coerce_input.h"
#include "figures/base/number_text.h"
#include "figures/kinds/answer_structure_figures.h"
#include "figures/read_matrix.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/equal_scale_frame.h"
#include "figures/svg/legend.h"
#include "figures/svg/path_points.h"
#include "figures/svg/series_classes.h"
#include "figures/svg/xml_escape.h"
#include "figures/value_support.h"
#include "num/format_number.h"
#include "text/join.h"

namespace ov::figures {
namespace {

// Fewest and most rows a matrix input may have to count as the main points.
constexpr std::size_t kFewestPoints = 3;
constexpr std::size_t kMostPoints = 400;
// Other two-column input matrices with more rows than this are not drawn as squares.
constexpr std::size_t kMostInputSetRows = 20;
// Only the first 40 points of each set get squares, but the caption still gives the set's full
// count.
constexpr std::size_t kMostSquares = 40;
// Vectors beyond the first five left after filtering are dropped from the vectors form.
constexpr std::size_t kMostVectors = 5;
constexpr std::size_t kMostLegendCategories = 4;
// A coefficient of w whose magnitude is at most this counts as zero when the line's ends are
// solved for.
constexpr double kSmallestNormal = 1e-300;

// answer is true for a vector taken from the computed values and false for one from the inputs; in
// the vectors form it chooses the bold colour classes.
struct PlaneVector {
    std::string name;
    double x = 0.0;
    double y = 0.0;
    bool answer = false;
};

struct PointSet {
    std::string name;
    std::vector<PlotPoint> points;
};

// Reads only the first two entries of each row; callers have checked that the first row has two
// columns.
std::vector<PlotPoint> points_of(const std::vector<std::vector<double>>& rows) {
    std::vector<PlotPoint> out;
    for (const auto& row : rows) out.push_back({row[0], row[1]});
    return out;
}

// Only the first row's width is checked.
bool two_columns(const MatrixRows& rows) {
    return !rows.empty() && rows.front().size() == 2;
}

// The inputs as the plane sees them: two-entry vectors, and the first two-column matrix of 3 to
// 400 rows as the main points.
struct PlaneInputs {
    std::vector<PlaneVector> vectors;
    std::optional<PointSet> main;
};

// Input order decides which matrix wins: the first qualifying one becomes main, and later ones are
// left to point_sets. Inputs with no description or spec, or that fail coercion, are ignored.
PlaneInputs read_plane_inputs(const FigureContext& context) {
    PlaneInputs out;
    if (context.inputs.empty() || context.input_descs.empty()) return out;
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || !desc->spec) continue;
        const Checked<TypedInput> converted = coerce_input(*desc->spec, value);
        if (!converted.ok()) continue;
        const TypedInput& typed = *converted;
        // A vector named w is collected like any other; points_picture keeps it out of the stars,
        // and separating_line uses it.
        if (typed.tag() == TypedInput::Tag::Vector && typed.as_vector().size() == 2) {
            out.vectors.push_back({name, typed.as_vector()[0], typed.as_vector()[1], false});
        } else if (typed.tag() == TypedInput::Tag::Matrix && two_columns(typed.as_matrix()) &&
                   typed.as_matrix().size() >= kFewestPoints &&
                   typed.as_matrix().size() <= kMostPoints && !out.main) {
            out.main = PointSet{name, points_of(typed.as_matrix())};
        }
    }
    return out;
}

struct Colouring {
    std::string name;
    std::vector<std::string> labels;
};

// Computed values are searched first for an array of exactly n strings or numbers, with numbers
// shown through format_number. If there is none, the first input vector of length n is used, so a
// label list from the answer takes precedence.
std::optional<Colouring> colouring_of(const FigureContext& context, std::size_t n) {
    for (const ComputedValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() != n) continue;
        const JsonArray& items = v.value.as_array();
        if (!std::all_of(items.begin(), items.end(),
                         [](const JsonValue& x) { return x.is_string() || x.is_number(); }))
            continue;
        Colouring c{v.name, {}};
        for (const JsonValue& x : items) {
            c.labels.push_back(x.is_string() ? x.as_string()
                                             : format_number(finite_number(x).value_or(0.0), 4));
        }
        return c;
    }
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || !desc->spec) continue;
        const Checked<TypedInput> converted = coerce_input(*desc->spec, value);
        if (converted.ok() && converted->tag() == TypedInput::Tag::Vector &&
            converted->as_vector().size() == n) {
            return Colouring{name, number_labels(converted->as_vector())};
        }
    }
    return std::nullopt;
}

// Every computed matrix value with two columns becomes a set, with no row limit. Input matrices
// join only when they have at most 20 rows, and the main input is excluded by name so that it is
// not drawn twice.
std::vector<PointSet> point_sets(const FigureContext& context, const std::string& main_name) {
    std::vector<PointSet> sets;
    for (const ComputedValue& v : context.values) {
        const std::optional<Matrix> rows = read_matrix(v.value);
        if (rows && rows->front().size() == 2) sets.push_back({v.name, points_of(*rows)});
    }
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || !desc->spec || name == main_name) continue;
        const Checked<TypedInput> converted = coerce_input(*desc->spec, value);
        if (!converted.ok() || converted->tag() != TypedInput::Tag::Matrix) continue;
        const MatrixRows& rows = converted->as_matrix();
        if (two_columns(rows) && rows.size() <= kMostInputSetRows)
            sets.push_back({name, points_of(rows)});
    }
    return sets;
}

struct Line {
    double w1 = 0.0;
    double w2 = 0.0;
    double b = 0.0;
};

// Needs both an input vector named w and an input named b whose text parses as a number. Any unit
// on b is dropped, and only its number is used.
std::optional<Line> separating_line(const FigureContext& context,
                                    const std::vector<PlaneVector>& vectors) {
    const auto w = std::find_if(vectors.begin(), vectors.end(),
                                [](const PlaneVector& v) { return v.name == "w"; });
    const auto b = std::find_if(context.inputs.begin(), context.inputs.end(),
                                [](const auto& input) { return input.first == "b"; });
    if (w == vectors.end() || b == context.inputs.end()) return std::nullopt;
    const std::optional<std::string> text = input_text_form(b->second);
    const std::optional<NumberAndUnit> number = text ? number_and_unit(*text) : std::nullopt;
    if (!number) return std::nullopt;
    return Line{w->x, w->y, number->number};
}

std::string point_text(double x, double y) {
    return "(" + format_number(x, 4) + ", " + format_number(y, 4) + ")";
}

// extra is inserted as it is, straight after the class attribute, so it must begin with a space,
// as the dashed-line call does.
void append_line(std::string& out, const char* cls, const PlotPoint& a, const PlotPoint& b,
                 std::string_view extra = {}) {
    out += R"(<line class=")";
    out += cls;
    out += '"';
    out += extra;
    out += R"( x1=")" + one_decimal(a.x) + R"(" y1=")" + one_decimal(a.y) + R"(" x2=")" +
           one_decimal(b.x) + R"(" y2=")" + one_decimal(b.y) + R"("/>)";
}

// What the points form draws: the main points, coloured when a value names a category per
// point; other two-column sets as squares; the line w.x + b = 0 when w and b are given; every
// other two-entry input vector as a star.
struct PointsPicture {
    // main refers into the PlaneInputs passed to points_picture, so the picture must not outlive
    // that object.
    const PointSet& main;
    std::optional<Colouring> colouring;
    std::vector<PointSet> sets;
    std::optional<Line> line;
    std::vector<PlaneVector> stars;
};

PointsPicture points_picture(const FigureContext& context, const PlaneInputs& plane) {
    // The colouring is looked up for exactly as many labels as there are main points, which lets
    // draw_dots index the labels by point.
    PointsPicture picture{*plane.main,
                          colouring_of(context, plane.main->points.size()),
                          point_sets(context, plane.main->name),
                          separating_line(context, plane.vectors),
                          {}};
    for (const PlaneVector& v : plane.vectors) {
        // w describes the line, so it is not drawn as a star.
        if (v.name != "w") picture.stars.push_back(v);
    }
    return picture;
}

// One frame for everything drawn except the line, which is clipped to it.
std::pair<PlotAxis, PlotAxis> picture_frame(const PointsPicture& picture) {
    std::vector<double> xs;
    std::vector<double> ys;
    auto take = [&](double x, double y) {
        xs.push_back(x);
        ys.push_back(y);
    };
    // The frame is fitted to the main points, every extra set and every star, so none of them
    // falls outside the axes.
    for (const PlotPoint& p : picture.main.points) take(p.x, p.y);
    for (const PointSet& set : picture.sets) {
        for (const PlotPoint& p : set.points) take(p.x, p.y);
    }
    for (const PlaneVector& s : picture.stars) take(s.x, s.y);
    return equal_scale_frame(xs, ys);
}

// The line across the frame, dashed; false when w is the zero vector and there is none.
bool draw_separating_line(std::string& out, const Line& line, const PlotAxis& x,
                          const PlotAxis& y) {
    std::optional<std::pair<PlotPoint, PlotPoint>> ends;
    // Solves w1 x + w2 y + b = 0 for y at the frame's left and right edges; e.g. w = (1, 2) and b
    // = -4 at x = 0 give y = 2.
    if (std::fabs(line.w2) > kSmallestNormal) {
        ends = {{x.lo, -(line.w1 * x.lo + line.b) / line.w2},
                {x.hi, -(line.w1 * x.hi + line.b) / line.w2}};
    } else if (std::fabs(line.w1) > kSmallestNormal) {
        ends = {{-line.b / line.w1, y.lo}, {-line.b / line.w1, y.hi}};
    }
    if (!ends) return false;
    // The ends are in data units and are mapped to pixels here; any part outside the clip
    // rectangle is cut off.
    append_line(out, "ovp-c4", {x.map(ends->first.x), y.map(ends->first.y)},
                {x.map(ends->second.x), y.map(ends->second.y)}, R"( stroke-dasharray="6 4")");
    return true;
}

// The main points as dots, a colour for each category in the order met; returns the categories.
std::vector<std::string> draw_dots(std::string& out, const PointsPicture& picture,
                                   const PlotAxis& x, const PlotAxis& y) {
    std::vector<std::string> categories;
    const std::vector<PlotPoint>& points = picture.main.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char* cls = "ovp-d";
        if (picture.colouring) {
            const std::string& label = picture.colouring->labels[i];
            auto at = std::find(categories.begin(), categories.end(), label);
            // A new category takes the next index, so colours follow the order of first
            // appearance: labels B, A, B give B index 0 and A index 1.
            if (at == categories.end()) at = categories.insert(categories.end(), label);
            cls = dot_class(static_cast<std::size_t>(at - categories.begin()));
        }
        out += R"(<circle class=")" + std::string(cls) + R"(" cx=")" +
               one_decimal(x.map(points[i].x)) + R"(" cy=")" + one_decimal(y.map(points[i].y)) +
               R"(" r="5"/>)";
    }
    return categories;
}

void draw_squares(std::string& out, const std::vector<PointSet>& sets, const PlotAxis& x,
                  const PlotAxis& y) {
    for (const PointSet& set : sets) {
        for (std::size_t i = 0; i < set.points.size() && i < kMostSquares; ++i) {
            // A 12-pixel square centred on the point, hence the offset of 6.
            out += R"(<rect class="ovp-k" x=")" + one_decimal(x.map(set.points[i].x) - 6.0) +
                   R"(" y=")" + one_decimal(y.map(set.points[i].y) - 6.0) +
                   R"(" width="12" height="12"/>)";
        }
    }
}

void draw_stars(std::string& out, const std::vector<PlaneVector>& stars, const PlotAxis& x,
                const PlotAxis& y) {
    for (const PlaneVector& s : stars) {
        const double X = x.map(s.x);
        const double Y = y.map(s.y);
        // Visiting these five tips in order and closing the path traces a five-pointed star whose
        // top tip is 9 pixels above the point.
        const PlotPoint tips[] = {{X, Y - 9.0},
                                  {X + 8.0, Y + 6.0},
                                  {X - 8.0, Y - 3.0},
                                  {X + 8.0, Y - 3.0},
                                  {X - 8.0, Y + 6.0}};
        out += R"(<path class="ovp-m" d=")";
        for (std::size_t k = 0; k < 5; ++k) {
            out += (k ? " L" : "M") + one_decimal(tips[k].x) + "," + one_decimal(tips[k].y);
        }
        out += R"( Z"/>)";
    }
}

// A legend of the colours when there are at most four categories.
void draw_category_legend(std::string& out, const std::optional<Colouring>& colouring,
                          const std::vector<std::string>& categories) {
    // Points are still coloured when there are more than four categories; only the key is left
    // out.
    if (!colouring || categories.empty() || categories.size() > kMostLegendCategories) return;
    std::vector<LegendItem> items;
    for (std::size_t k = 0; k < categories.size(); ++k) {
        // Each entry is the colouring's name followed by the category, using the same class order
        // as draw_dots.
        items.push_back({colouring->name + " " + categories[k], dot_class(k)});
    }
    legend_entry(out, items);
}

std::string points_caption(const PointsPicture& picture, bool line_drawn) {
    const PointSet& main = picture.main;
    std::string caption =
        "The " + std::to_string(main.points.size()) + " rows of " + main.name +
        " as points (first column across, second up)" +
        (picture.colouring ? ", coloured by " + picture.colouring->name : std::string()) + ".";
    for (const PointSet& set : picture.sets) {
        caption += " Squares: " + set.name + " (" + std::to_string(set.points.size()) + " points).";
    }
    for (const PlaneVector& s : picture.stars) {
        caption += " Star: " + s.name + " = " + point_text(s.x, s.y) + ".";
    }
    if (line_drawn) caption += " Line: where w.x + b = 0.";
    return caption;
}

std::optional<FigureBody> points_form(const FigureContext& context, const PlaneInputs& plane) {
    const PointsPicture picture = points_picture(context, plane);
    const auto [x, y] = picture_frame(picture);
    std::string out;
    axes_frame(out, x, y, "First column", "Second column", context.answer_line);
    // Everything up to the closing </g> is drawn inside this clip group, so marks that fall
    // outside the rectangle are cut off.
    out += R"(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath>)"
           R"x(<g clip-path="url(#CLIPID)">)x";
    // The line is drawn first so the dots sit above it. line_drawn stays false when there is no
    // line or w is zero, and the caption then leaves the line out.
    const bool line_drawn = picture.line && draw_separating_line(out, *picture.line, x, y);
    const std::vector<std::string> categories = draw_dots(out, picture, x, y);
    draw_squares(out, picture.sets, x, y);
    draw_stars(out, picture.stars, x, y);
    out += "</g>";
    draw_category_legend(out, picture.colouring, categories);
    return FigureBody{"The points of " + picture.main.name + " in the plane", std::move(out),
                      points_caption(picture, line_drawn)};
}

std::optional<FigureBody> vectors_form(const FigureContext& context, const PlaneInputs& plane) {
    std::vector<PlaneVector> vectors = plane.vectors;
    std::optional<std::string> reference_unit;
    for (const ComputedValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() != 2) continue;
        const std::optional<std::vector<double>> xy = finite_numbers(v.value.as_array());
        if (!xy) continue;
        // The unit of the first two-entry computed vector becomes the reference unit for every
        // vector.
        if (!reference_unit) reference_unit = find_value(context.values, v.name)->unit;
        vectors.push_back({v.name, (*xy)[0], (*xy)[1], true});
    }
    if (reference_unit) {
        // When there is a reference unit, every vector that same_unit_as rejects is removed,
        // whether it came from the inputs or the answer, so that quantities in different units are
        // not drawn on one scale.
        std::erase_if(vectors, [&](const PlaneVector& v) {
            return !same_unit_as(context, v.name, v.answer, *reference_unit);
        });
    }
    std::vector<std::string> zero;
    // Exact zero vectors are removed here and named in the caption instead, because an arrow of
    // zero length would not show.
    std::erase_if(vectors, [&](const PlaneVector& v) {
        if (v.x != 0.0 || v.y != 0.0) return false;
        zero.push_back(v.name);
        return true;
    });
    const bool any_answer =
        std::any_of(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.answer; });
    // Needs at least two vectors left and at least one of them from the computed values; input
    // vectors alone give no figure.
    if (vectors.size() < 2 || !any_answer) return std::nullopt;
    // Keeps the first five in list order, which puts the input vectors ahead of the computed ones.
    if (vectors.size() > kMostVectors) vectors.resize(kMostVectors);

    // The origin is included so that the start of every arrow lies inside the frame.
    std::vector<double> xs{0.0};
    std::vector<double> ys{0.0};
    for (const PlaneVector& v : vectors) {
        xs.push_back(v.x);
        ys.push_back(v.y);
    }
    const auto [x, y] = equal_scale_frame(xs, ys);
    std::string out;
    axes_frame(out, x, y, "First entry", "Second entry", context.answer_line);
    const PlotPoint origin{x.map(0.0), y.map(0.0)};
    std::vector<std::string> items;
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const PlaneVector& v = vectors[i];
        const PlotPoint tip{x.map(v.x), y.map(v.y)};
        // Answers take one of three colour classes by their position; input vectors all share
        // ovp-c4 and ovp-d4.
        append_line(out, v.answer ? curve_class(i % 3) : "ovp-c4", origin, tip);
        out += R"(<circle class=")" + std::string(v.answer ? dot_class(i % 3) : "ovp-d4") +
               R"(" cx=")" + one_decimal(tip.x) + R"(" cy=")" + one_decimal(tip.y) +
               R"(" r="4.5"/><text class="ovp-bt" x=")" + one_decimal(tip.x + 7.0) + R"(" y=")" +
               one_decimal(tip.y - 7.0) + R"(">)";
        append_xml_escaped(out, v.name + " " + point_text(v.x, v.y));
        out += "</text>";
        items.push_back(v.name + " = " + point_text(v.x, v.y));
    }
    std::string caption =
        "Each vector drawn from the origin: " + join(items, ", ") + " (answers drawn bold).";
    if (!zero.empty()) caption += " Zero (not drawn): " + join(zero, ", ") + ".";
    return FigureBody{"The vectors in the plane", std::move(out), std::move(caption)};
}

}  // namespace

std::optional<FigureBody> plane_points_figure(const FigureContext& context) {
    const PlaneInputs plane = read_plane_inputs(context);
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        // Any input described as "edges" blocks this figure, even when points were found.
        if (desc && desc->type == "edges") return std::nullopt;
    }
    return plane.main ? points_form(context, plane) : vectors_form(context, plane);
}

}  // namespace ov::figures
