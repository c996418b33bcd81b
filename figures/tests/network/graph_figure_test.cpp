// The network figure: edges from an edges input or from answer values named for edges, nodes on
// a ring or at given coordinates, and the marks the answer and the other inputs put on nodes.
#include <gtest/gtest.h>

#include <string>

#include "figures/kinds/answer_structure_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// The outputs t_net returns, kept per thread so a test can set them before it solves.
figtest::Outputs& answer() {
    static thread_local figtest::Outputs outputs;
    return outputs;
}

// "n0-n1, n1-n2, ..." over `nodes` node names, `edges` edges in all, each with a weight when
// asked.
std::string edge_text(std::size_t nodes, std::size_t edges, bool weights = false) {
    // For 3 nodes and 4 edges this gives "n0-n1, n1-n2, n2-n0, n0-n2", and once edges reaches
    // nodes every name from n0 to the last appears.
    std::string text;
    for (std::size_t i = 0; i < edges; ++i) {
        // step is 1 in the first pass over the nodes, 2 in the second, and so on.
        const std::size_t step = i / nodes + 1;
        if (i) text += ", ";
        text += "n" + std::to_string(i % nodes) + "-n" + std::to_string((i + step) % nodes);
        // Weights are 1, 2, 3, ... in edge order.
        if (weights) text += " " + std::to_string(i + 1);
    }
    return text;
}

class GraphFigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every test starts from an answer holding count = 3 only.
        answer() = {{"count", JsonValue(3.0)}};
        figtest::procedures()["t_net"] = [](const KeywordMap&) {
            return figtest::outputs(answer());
        };
    }

    // g is an edges input, xy a matrix of node positions and start a text; count is the plotted
    // output and load a second declared output.
    Model model = figtest::make_model({figtest::capability(
        "t_net",
        {{"g", "number", "the network", "edges"},
         {"xy", "number", "node positions", "matrix"},
         {"start", "number", "first node", "text"}},
        {{"count", "number", "node count"}, {"load", "number", "node load"}}, "count")});

    // A context built from answer values written as one JSON object, without solving.
    FigureContext context(const char* values, RequestInputs inputs) const {
        // Values get empty units and meanings; the input descriptions are taken from the model's
        // t_net capability.
        FigureContext c;
        const JsonValue object = read_json(values).value();
        for (const JsonMember& m : object.as_object()) {
            c.values.push_back({m.key, "", "", m.value});
        }
        c.input_descs = input_descriptions(model, "t_net");
        c.inputs = std::move(inputs);
        return c;
    }
};

TEST_F(GraphFigureTest, RingOfThreeGolden) {
    const FigureContext c =
        figtest::context_for(model, "t_net", figtest::texts({{"g", "a-b, b-c, c-a"}}));
    const std::optional<FigureBody> body = graph_figure(c);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The network of g (3 nodes, 3 edges)");
    EXPECT_EQ(body->caption, "The 3 edges as given, drawn with the nodes on a circle.");
    // The first node sits at the top at x = 300; the other two share a y and lie mirrored about
    // it, at 300 - 118 and 300 + 118.
    EXPECT_NE(body->drawing.find(R"(<circle class="ovp-d4" cx="300.0" cy="56.0" r="13"/>)"),
              std::string::npos);
    EXPECT_NE(body->drawing.find(R"(cx="418.0" cy="219.5")"), std::string::npos);
    EXPECT_NE(body->drawing.find(R"(cx="182.0" cy="219.5")"), std::string::npos);
    figtest::expect_golden("network/golden/ring_of_three.svg",
                           figtest::document_of(*body, " Your inputs: g = a-b, b-c, c-a."));
}

TEST_F(GraphFigureTest, CoordinatesWeightsAndMarksGolden) {
    // nearest_node names node 1, start names node 2 and load gives one number per node; these
    // bring the filled, ringed and under-node marks.
    answer() = {{"count", JsonValue(3.0)},
                {"nearest_node", JsonValue("1")},
                {"load", read_json("[1.234, 12.345, 100]").value()}};
    const RequestInputs inputs = figtest::texts(
        {{"g", "0-1 2.5, 1-2 4, 2-0 0.125"}, {"xy", "0 0; 2 0; 0 1"}, {"start", "2"}});
    const std::optional<FigureBody> body =
        graph_figure(figtest::context_for(model, "t_net", inputs));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->caption,
              "The 3 edges as given (weights written on them), drawn at the given coordinates. "
              "Filled: nodes named by the answer (1). Ringed: nodes named in the inputs (2). "
              "Under each node: its load.");
    // One data unit is as long across as up.
    EXPECT_NE(body->drawing.find(R"(cx="199.1" cy="211.4")"), std::string::npos);
    // Node 1 at (2, 0) lies 201.8 to the right of node 0, and node 2 at (0, 1) lies 100.8 above
    // it: about 101 per unit either way, with y drawn upwards.
    EXPECT_NE(body->drawing.find(R"(cx="400.9" cy="211.4")"), std::string::npos);
    EXPECT_NE(body->drawing.find(R"(cx="199.1" cy="110.6")"), std::string::npos);
    figtest::expect_golden("network/golden/coordinates.svg", figtest::document_of(*body));
}

TEST_F(GraphFigureTest, EdgeSourcesAndLayouts) {
    struct Case {
        const char* name;
        const char* values;
        RequestInputs inputs;
        const char* title;    // empty: no figure
        const char* caption;  // expected start of the caption
    };
    // Answer edges may mix numbers and strings, 2 and "2" being one node; an empty g leaves the
    // edges to any answer value named for edges, such as best_edges.
    const Case cases[] = {
        {"answer edges, a number and a string name one node",
         R"({"edges": [[1, 2], ["2", "3"]]})",
         {},
         "The computed edges as a graph",
         "The 2 edges as given, drawn with the nodes on a circle."},
        {"an empty edges input leaves the edges to the answer", R"({"best_edges": [["p", "q"]]})",
         figtest::texts({{"g", ""}}), "The computed best_edges as a graph", "The 1 edges as given"},
        {"an empty edges input and no edge value", R"({"count": 1})", figtest::texts({{"g", ""}}),
         "", ""},
        {"an answer edge that is not a pair spoils every edge value",
         R"({"edges": [["a", "b"], ["c"]], "more_edges": [["a", "b"]]})",
         {},
         "",
         ""},
        {"a node without a row of the matrix keeps the ring", R"({})",
         figtest::texts({{"g", "0-1, 1-3"}, {"xy", "0 0; 1 1; 2 2"}}),
         "The network of g (3 nodes, 2 edges)", "The 2 edges as given, drawn with the nodes"},
        {"a node that is not a number keeps the ring", R"({})",
         figtest::texts({{"g", "0-x"}, {"xy", "0 0; 1 1"}}), "The network of g (2 nodes, 1 edges)",
         "The 1 edges as given, drawn with the nodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body = graph_figure(context(c.values, c.inputs));
        // An empty title marks a case with no figure.
        if (std::string(c.title).empty()) {
            EXPECT_FALSE(body);
            continue;
        }
        ASSERT_TRUE(body);
        EXPECT_EQ(body->title, c.title);
        // rfind from position 0 can only match at the start, so this checks that the caption
        // begins with the expected text.
        EXPECT_EQ(body->caption.rfind(c.caption, 0), 0u) << body->caption;
    }
}

TEST_F(GraphFigureTest, LimitsOfEdgesNodesAndLabels) {
    struct Case {
        const char* name;
        std::string edges;
        bool drawn;
        const char* fragment;  // found in the drawing, or (with '!') not found
    };
    // edge_text(32, 60) uses all 32 names; 60 edges and 32 nodes are the most drawn, one more of
    // either gives none, and 16 nodes take radius 13 against 9 at 32.
    const Case cases[] = {
        {"60 edges, 32 nodes", edge_text(32, 60), true, R"(r="9")"},
        {"61 edges", edge_text(32, 61), false, ""},
        {"33 nodes", edge_text(33, 33), false, ""},
        {"16 nodes take radius 13", edge_text(16, 16), true, R"(r="13")"},
        {"30 weighted edges are labelled", edge_text(30, 30, true), true,
         R"(<text class="ovp-vt")"},
        {"31 weighted edges are not", edge_text(31, 31, true), true, R"(!<text class="ovp-vt")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body =
            graph_figure(context("{}", figtest::texts({{"g", c.edges.c_str()}})));
        ASSERT_EQ(body.has_value(), c.drawn);
        if (!body) continue;
        const std::string fragment(c.fragment);
        // A leading '!' means the fragment must be absent; only drawn cases reach here, and each
        // has a non-empty fragment, so front() has a character to read.
        if (fragment.front() == '!') {
            EXPECT_EQ(body->drawing.find(fragment.substr(1)), std::string::npos);
            // Unlabelled weights also leave the word "weights" out of the caption.
            EXPECT_EQ(body->caption.find("weights"), std::string::npos);
        } else {
            EXPECT_NE(body->drawing.find(fragment), std::string::npos);
        }
    }
}

TEST_F(GraphFigureTest, NodesTheAnswerAndTheInputsName) {
    struct Case {
        const char* name;
        const char* values;
        RequestInputs inputs;
        const char* marks;  // the caption after its first sentence
    };
    // Nodes a, b and c joined in a line by a-b and b-c.
    const RequestInputs ring = figtest::texts({{"g", "a-b, b-c"}});
    // Copies the line's inputs and adds one text input.
    auto with = [&](const char* name, const char* value) {
        RequestInputs inputs = ring;
        inputs.emplace_back(name, InputValue::make_text(value));
        return inputs;
    };
    // Answer marks come only from a value named for a node (nearest_node, not result) or a list
    // naming some but not all nodes; one number per node labels the nodes unless the numbers are
    // the node names; a text input rings only some, not all, known nodes.
    const Case cases[] = {
        {"a text named for a node", R"({"nearest_node": "b"})", ring,
         " Filled: nodes named by the answer (b)."},
        {"the same text under another name", R"({"result": "b"})", ring, ""},
        {"a list of some node names", R"({"path": ["a", "c"]})", ring,
         " Filled: nodes named by the answer (a, c)."},
        {"a list of every node name", R"({"path": ["a", "b", "c"]})", ring, ""},
        {"one number per node", R"({"load": [1.234, 12.345, 0.5]})", ring,
         " Under each node: its load."},
        {"numbers that are the node names", R"({"order": [0, 1, 2]})",
         figtest::texts({{"g", "0-1, 1-2"}}), ""},
        {"a text input naming some nodes", "{}", with("start", "a, b"),
         " Ringed: nodes named in the inputs (a, b)."},
        {"a text input naming every node", "{}", with("start", "a, b, c"), ""},
        {"a text input naming an unknown node", "{}", with("start", "a, q"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body = graph_figure(context(c.values, c.inputs));
        ASSERT_TRUE(body);
        // The first sentence ends at the first period, and all that follows is compared whole; an
        // empty expectation means no marks.
        const std::size_t end = body->caption.find('.') + 1;
        EXPECT_EQ(body->caption.substr(end), c.marks);
    }
}

TEST_F(GraphFigureTest, NodeNamesAreEscapedAndCut) {
    const std::optional<FigureBody> body =
        graph_figure(context("{}", figtest::texts({{"g", "x<1-y&\"2, Alpha-x<1"}})));
    ASSERT_TRUE(body);
    EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");
    EXPECT_NE(body->drawing.find(">x&lt;1</text>"), std::string::npos);
    // Alpha is drawn as A..., while the three-character x<1 is kept whole.
    EXPECT_NE(body->drawing.find(">A...</text>"), std::string::npos);
}

}  // namespace
}  // namespace ov::figures
