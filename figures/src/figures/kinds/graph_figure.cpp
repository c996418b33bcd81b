/*
 * Draws a network figure as SVG from an edge list. The list comes from an input declared "edges"
 * or, failing that, from answer values whose names contain "edge". graph_figure lists the nodes in
 * order of first appearance and places them at coordinates from a matrix input when one numbers
 * every node, or evenly on an ellipse otherwise. read_answer_marks and read_input_marks fill a
 * shared Marks record with nodes to fill, nodes to ring and an optional number under each node.
 * drawing writes the edges first, then the nodes and their labels. Graphs over the edge or node
 * caps produce no figure.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "coerce/coerce_input.h"
#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/kinds/answer_structure_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/equal_scale_frame.h"
#include "figures/svg/path_points.h"
#include "figures/svg/xml_escape.h"
#include "figures/text_inputs.h"
#include "json/json_write.h"
#include "num/format_number.h"
#include "text/join.h"
#include "text/unicode_text.h"

namespace ov::figures {
namespace {

// At most this many edges are drawn, and at most this many items are read from each answer value.
constexpr std::size_t kMostEdges = 60;
// Graphs with more distinct nodes than this produce no figure.
constexpr std::size_t kMostNodes = 32;
// Weights are written on edges only when there are this many edges or fewer.
constexpr std::size_t kMostWeightLabels = 30;
// The longest answer list read as node names or node values; longer lists are ignored.
constexpr std::size_t kMostNameList = 64;

// One edge by node name. Only edges from an input carry a weight, since answer edges are built
// with none.
struct GraphEdge {
    std::string from;
    std::string to;
    std::optional<double> weight;
};

// The edge list and its nodes. graph_figure fills nodes after the edges, and each node's index
// also picks its point in the position list drawing uses.
struct Graph {
    std::vector<GraphEdge> edges;
    std::string source;  // the input or answer value the edges came from
    bool from_input = false;
    std::vector<std::string> nodes;  // in order of first appearance

    bool has_node(std::string_view name) const {
        return std::find(nodes.begin(), nodes.end(), name) != nodes.end();
    }
    // Returns nodes.size() when the name is absent; callers pass only names taken from edges, and
    // all of those are in nodes.
    std::size_t node_index(std::string_view name) const {
        return static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), name) -
                                        nodes.begin());
    }
};

// Appends name unless it is already present, so the list keeps first-appearance order without
// duplicates.
void add_once(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The first input declared "edges" that converts to an edge list; an empty list leaves the
// edges to the answer.
bool edges_from_inputs(const FigureContext& context, Graph& graph) {
    // An input is passed over when its description is missing, is not "edges", or fails to
    // convert, and the next input is tried.
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "edges" || !desc->spec) continue;
        const Checked<TypedInput> converted = coerce_input(*desc->spec, value);
        if (!converted.ok() || converted->tag() != TypedInput::Tag::Edges) continue;
        const std::vector<Edge>& edges = converted->as_edges();
        if (edges.empty()) return false;
        // Edges are copied as given, weights included, and the first qualifying input ends the
        // search.
        for (const Edge& e : edges) graph.edges.push_back({e.u, e.v, e.weight});
        graph.source = name;
        graph.from_input = true;
        return true;
    }
    return false;
}

// A node named in an answer: a string is its text, any other value its compact JSON text (a
// number keeps its decimal text as written).
std::string node_text(const JsonValue& value) {
    return value.is_string() ? value.as_string() : write_json(value);
}

// Every answer value named for edges; false when one of their elements is not a pair.
bool edges_from_answer(const FigureContext& context, Graph& graph) {
    // Edges from every matching value are appended, so source ends up naming the last one. Values
    // with "edge" in their name that are not arrays are skipped.
    for (const ComputedValue& v : context.values) {
        if (v.name.find("edge") == std::string::npos || !v.value.is_array()) continue;
        const JsonArray& items = v.value.as_array();
        // Each value contributes at most kMostEdges items, but several values together can exceed
        // that, and graph_figure then rejects the count.
        for (std::size_t i = 0; i < items.size() && i < kMostEdges; ++i) {
            const JsonValue& item = items[i];
            // One bad item returns false, and graph_figure then makes no figure even if earlier
            // edges were read.
            if (!item.is_array() || item.size() < 2) return false;
            graph.edges.push_back({node_text(*item.item(0)), node_text(*item.item(1)), {}});
        }
        graph.source = v.name;
        graph.from_input = false;
    }
    // With no matching value this still returns true and leaves the edge list empty, which
    // graph_figure rejects by count.
    return true;
}

// An unsigned decimal: an optional "+", then digits only, within 64 bits.
std::optional<std::uint64_t> unsigned_decimal(std::string_view text) {
    // For example, "+007" gives 7, while "+", "-1" and "1.0" give nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Either builtin returning true means the digits no longer fit in 64 bits, so the text is
        // rejected rather than wrapped.
        if (__builtin_mul_overflow(n, std::uint64_t{10}, &n) ||
            __builtin_add_overflow(n, static_cast<std::uint64_t>(c - '0'), &n))
            return std::nullopt;
    }
    return n;
}

// The points of the last two-column matrix input whose rows every node name numbers.
std::optional<std::vector<PlotPoint>> node_coordinates(const FigureContext& context,
                                                       const Graph& graph) {
    // Each qualifying matrix overwrites found, so the last one wins.
    std::optional<std::vector<PlotPoint>> found;
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "matrix" || !desc->spec) continue;
        const Checked<TypedInput> converted = coerce_input(*desc->spec, value);
        if (!converted.ok() || converted->tag() != TypedInput::Tag::Matrix) continue;
        const MatrixRows& rows = converted->as_matrix();
        // Only the first row's width is checked for the two columns.
        if (rows.empty() || rows.front().size() != 2) continue;
        std::vector<PlotPoint> points;
        for (const std::string& node : graph.nodes) {
            const std::optional<std::uint64_t> k = unsigned_decimal(node);
            // Node name k picks row k, so nodes "0" and "2" with a three-row matrix take rows 0
            // and 2. A non-number or a row past the end stops the loop, and the short list is then
            // discarded below.
            if (!k || *k >= rows.size()) break;
            points.push_back({rows[*k][0], rows[*k][1]});
        }
        if (points.size() == graph.nodes.size()) found = std::move(points);
    }
    return found;
}

// Places n points evenly round an ellipse centred at (300, 165) with radii 136.25 and 109,
// starting above the centre at angle -pi/2. Because SVG's y grows downward, n = 4 gives top,
// right, bottom and left.
std::vector<PlotPoint> ring_positions(std::size_t n) {
    std::vector<PlotPoint> out;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * 2.0 * std::numbers::pi / static_cast<double>(n) -
                         std::numbers::pi / 2.0;
        out.push_back({300.0 + 136.25 * std::cos(t), 165.0 + 109.0 * std::sin(t)});
    }
    return out;
}

// Maps the given coordinates into the drawing through the two axes equal_scale_frame builds from
// all the x and all the y values, keeping node order.
std::vector<PlotPoint> coordinate_positions(const std::vector<PlotPoint>& points) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const PlotPoint& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const auto [x, y] = equal_scale_frame(xs, ys);
    std::vector<PlotPoint> out;
    for (const PlotPoint& p : points) out.push_back({x.map(p.x), y.map(p.y)});
    return out;
}

// A name read from an answer: a string, or a number whose text is a 64-bit integer.
std::optional<std::string> name_of(const JsonValue& value) {
    if (value.is_string()) return value.as_string();
    if (value.is_number()) {
        if (const std::optional<std::int64_t> n = value.as_int64()) return std::to_string(*n);
    }
    return std::nullopt;
}

// Labels from one answer value, one per node in the order of Graph::nodes; source names that value
// for the caption.
struct NodeValues {
    std::string source;
    std::vector<std::string> labels;
};

// Names to fill come from the answer and names to ring come from the inputs; values holds at most
// one per-node label list.
struct Marks {
    std::vector<std::string> filled;
    std::vector<std::string> ringed;
    std::optional<NodeValues> values;
};

// True when the answer value's name contains one of these words, which is what lets a single
// scalar answer mark a node.
bool names_a_node(std::string_view value_name) {
    for (const char* word : {"best", "most", "node", "nearest", "farthest"}) {
        if (value_name.find(word) != std::string_view::npos) return true;
    }
    return false;
}

void read_answer_marks(const FigureContext& context, const Graph& graph, Marks& marks) {
    const std::size_t n = graph.nodes.size();
    for (const ComputedValue& v : context.values) {
        // Arrays of 1 to kMostNameList items are read as lists. Anything else, including longer
        // arrays, is tried as one node name.
        const bool list =
            v.value.is_array() && v.value.size() >= 1 && v.value.size() <= kMostNameList;
        if (!list) {
            const std::optional<std::string> name = name_of(v.value);
            // A scalar fills its node only when it names a node and the value's name contains a
            // node word; the number 3 matches node "3".
            if (name && graph.has_node(*name) && names_a_node(v.name))
                add_once(marks.filled, *name);
            continue;
        }
        const JsonArray& items = v.value.as_array();
        std::vector<std::optional<std::string>> names;
        bool all_named = true;
        bool all_nodes = true;
        for (const JsonValue& item : items) {
            names.push_back(name_of(item));
            all_named = all_named && names.back().has_value();
            all_nodes = all_nodes && names.back() && graph.has_node(*names.back());
        }
        const std::optional<std::vector<double>> numbers = finite_numbers(items);
        // A list with one finite number per node becomes the labels under the nodes. Only the
        // first such list is used, and not when every item also names a node, since it then reads
        // as node names. Example: nodes A, B, C with [0, 2.5, 4] label A, B and C.
        if (items.size() == n && numbers && !marks.values && !all_nodes) {
            NodeValues values{v.name, {}};
            for (double x : *numbers) values.labels.push_back(format_number(x, 3));
            marks.values = std::move(values);
        } else if (all_named && all_nodes && items.size() < n) {
            for (const std::optional<std::string>& name : names) add_once(marks.filled, *name);
        }
    }
}

void read_input_marks(const FigureContext& context, const Graph& graph, Marks& marks) {
    for (const auto& [name, value] : context.inputs) {
        // The input the edges came from is skipped, so its own node names are not ringed.
        if (name == graph.source) continue;
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc) continue;
        const std::string text = input_text_form(value).value_or("");
        std::vector<std::string> pieces;
        // Text, integer and vector inputs are split into list items, a number input counts as one
        // name, and inputs of other types are never read.
        if (desc->type == "text" || desc->type == "integer" || desc->type == "vector") {
            pieces = list_items(text);
        } else if (desc->type == "number") {
            pieces.emplace_back(trim_white_space(text));
        } else {
            continue;
        }
        // An input rings its names only when it names fewer nodes than the graph has and every
        // name is a real node.
        if (pieces.size() >= graph.nodes.size()) continue;
        if (!std::all_of(pieces.begin(), pieces.end(),
                         [&](const std::string& p) { return graph.has_node(p); }))
            continue;
        for (const std::string& p : pieces) add_once(marks.ringed, p);
    }
}

std::string drawing(const FigureContext& context, const Graph& graph,
                    const std::vector<PlotPoint>& at, const Marks& marks, bool weight_labels) {
    std::string out;
    plot_note(out, context.answer_line);
    // Edges are written before nodes, so the node circles paint over the line ends. Each end's
    // point is looked up by its node's index.
    for (const GraphEdge& e : graph.edges) {
        const PlotPoint& a = at[graph.node_index(e.from)];
        const PlotPoint& b = at[graph.node_index(e.to)];
        out += R"(<line class="ovp-k" x1=")" + one_decimal(a.x) + R"(" y1=")" + one_decimal(a.y) +
               R"(" x2=")" + one_decimal(b.x) + R"(" y2=")" + one_decimal(b.y) + R"("/>)";
        if (weight_labels && e.weight) {
            // The weight sits at the edge's midpoint, shifted 4 right and 4 up off the line.
            out += R"(<text class="ovp-vt" x=")" + one_decimal((a.x + b.x) / 2.0 + 4.0) +
                   R"(" y=")" + one_decimal((a.y + b.y) / 2.0 - 4.0) + R"(" text-anchor="middle">)";
            append_xml_escaped(out, format_number(*e.weight, 4));
            out += "</text>";
        }
    }
    // Circles are smaller once there are more than 16 nodes. A ring, when present, is 5 units
    // wider and drawn under the node's own circle.
    const int r = graph.nodes.size() <= 16 ? 13 : 9;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        const std::string& node = graph.nodes[i];
        const std::string x = one_decimal(at[i].x);
        const std::string y = one_decimal(at[i].y);
        const bool ringed =
            std::find(marks.ringed.begin(), marks.ringed.end(), node) != marks.ringed.end();
        const bool filled =
            std::find(marks.filled.begin(), marks.filled.end(), node) != marks.filled.end();
        if (ringed) {
            out += R"(<circle class="ovp-k" cx=")" + x + R"(" cy=")" + y + R"(" r=")" +
                   one_decimal(r + 5) + R"("/>)";
        }
        // Filled nodes take class ovp-d and all others ovp-d4. The name is cut to 4 characters
        // with its baseline 4.5 below the centre.
        out += R"(<circle class=")" + std::string(filled ? "ovp-d" : "ovp-d4") + R"(" cx=")" + x +
               R"(" cy=")" + y + R"(" r=")" + std::to_string(r) + R"("/><text class="ovp-bt" x=")" +
               x + R"(" y=")" + one_decimal(at[i].y + 4.5) + R"(" text-anchor="middle">)";
        append_xml_escaped(out, truncate_chars(node, 4));
        out += "</text>";
        // The value label sits 15 below the circle's bottom edge.
        if (marks.values && i < marks.values->labels.size()) {
            out += R"(<text class="ovp-vt" x=")" + x + R"(" y=")" +
                   one_decimal(at[i].y + r + 15.0) + R"(" text-anchor="middle">)";
            append_xml_escaped(out, marks.values->labels[i]);
            out += "</text>";
        }
    }
    return out;
}

}  // namespace

std::optional<FigureBody> graph_figure(const FigureContext& context) {
    Graph graph;
    // Input edges take precedence, and the answer is read only when no input yields edges.
    if (!edges_from_inputs(context, graph) && !edges_from_answer(context, graph))
        return std::nullopt;
    const std::size_t edge_count = graph.edges.size();
    // A count out of range gives no figure; this includes zero, which comes from an answer with no
    // edge values.
    if (edge_count < 1 || edge_count > kMostEdges) return std::nullopt;
    for (const GraphEdge& e : graph.edges) {
        add_once(graph.nodes, e.from);
        add_once(graph.nodes, e.to);
    }
    if (graph.nodes.size() > kMostNodes) return std::nullopt;

    const std::optional<std::vector<PlotPoint>> coordinates = node_coordinates(context, graph);
    // Given coordinates win over the ellipse whenever every node numbers a matrix row.
    const std::vector<PlotPoint> at =
        coordinates ? coordinate_positions(*coordinates) : ring_positions(graph.nodes.size());
    Marks marks;
    read_answer_marks(context, graph, marks);
    read_input_marks(context, graph, marks);

    // Weights are written only for kMostWeightLabels edges or fewer, and only when some edge has a
    // weight, which only input edges can have.
    const bool weight_labels = edge_count <= kMostWeightLabels &&
                               std::any_of(graph.edges.begin(), graph.edges.end(),
                                           [](const GraphEdge& e) { return e.weight.has_value(); });
    // For 3 unweighted edges without coordinates this reads "The 3 edges as given, drawn with the
    // nodes on a circle."
    std::string caption =
        "The " + std::to_string(edge_count) + " edges as given" +
        (weight_labels ? " (weights written on them)" : "") + ", drawn " +
        (coordinates ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!marks.filled.empty())
        caption += " Filled: nodes named by the answer (" + join(marks.filled, ", ") + ").";
    if (!marks.ringed.empty())
        caption += " Ringed: nodes named in the inputs (" + join(marks.ringed, ", ") + ").";
    if (marks.values) caption += " Under each node: its " + marks.values->source + ".";
    // Input edges are titled with their node and edge counts, and answer edges with the answer
    // value's name.
    const std::string title = graph.from_input
                                  ? "The network of " + graph.source + " (" +
                                        std::to_string(graph.nodes.size()) + " nodes, " +
                                        std::to_string(edge_count) + " edges)"
                                  : "The computed " + graph.source + " as a graph";
    return FigureBody{title, drawing(context, graph, at, marks, weight_labels), caption};
}

}  // namespace ov::figures
