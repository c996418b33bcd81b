// A procedure whose outputs overflow is not a success, whichever output overflowed: a hand-built
// model with one native capability whose procedure gives the outputs each case asks for, run the
// whole way (dispatch, normalisation, self-check re-run, answer).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/solve.h"
#include "fake_rows.h"
#include "harness/non_finite.h"
#include "kit/finish_outputs.h"
#include "pack/model.h"

namespace {

using ov::new_float;
using ov::PyValue;

using harness::kInf;
using harness::kNaN;

// The outputs the procedure gives on the current case: C, L and Q in that order (declared C, Q, L).
struct Outputs {
    double C;
    double Q;
    double L_last;  // the last item of the list L = [1.0, L_last]
};
Outputs g_outputs;

ov::PyResult procedure(std::span<const PyValue>) {
    return enveng::finish_outputs({{"C", new_float(g_outputs.C)},
                                   {"L", ov::new_list({new_float(1.0), new_float(g_outputs.L_last)})},
                                   {"Q", new_float(g_outputs.Q)}});
}

ov::NativeOutcome hook(std::string_view, const ov::KeywordMap& inputs) {
    static const enveng::DeclaredInput declared[] = {{"x", true}};
    return enveng::dispatch_row(model_test::fake_row(declared, procedure), inputs);
}

ov::Model one_capability_model() {
    ov::Model m;
    ov::Capability c;
    c.key = "enveng_test";
    c.name = "Mixing";
    c.primary = "C";
    c.native = true;
    ov::InputSpec x;
    x.symbol = "x";
    x.kind = "number";
    x.type = "number";
    c.inputs = {x};
    c.outputs = {{"C", "number", "mixed value", nullptr},
                 {"Q", "number", "flow", nullptr},
                 {"L", "number", "list", nullptr}};
    m.procedures.push_back(c);
    m.native_hook = hook;
    return m;
}

TEST(NonFiniteOutputs, AnyNonFiniteNumberOutputIsInvalidInput) {
    struct Case {
        const char* name;
        Outputs outputs;
        const char* named;  // the output the message names; null for SOLVED
    };
    const Case cases[] = {
        {"all finite", {2.0, 3.0, 4.0}, nullptr},
        {"secondary infinite", {2.0, kInf, 4.0}, "Q"},
        {"secondary minus infinity", {2.0, -kInf, 4.0}, "Q"},
        {"secondary NaN", {2.0, kNaN, 4.0}, "Q"},
        {"list item infinite", {2.0, 3.0, kInf}, "L"},
        {"list item NaN", {2.0, 3.0, kNaN}, "L"},
        {"the primary first", {kInf, kInf, kInf}, "C"},
        {"declared order, not returned order", {2.0, kNaN, kInf}, "Q"},
    };
    const ov::Model model = one_capability_model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_outputs = c.outputs;
        const ov::Answer a =
            ov::solve(model, "enveng_test", {{"x", ov::InputValue::make_text("2")}});
        if (!c.named) {
            EXPECT_EQ(a.outcome, "SOLVED");
            EXPECT_EQ(a.value, 2.0);
            continue;
        }
        EXPECT_EQ(a.outcome, "INVALID_INPUT");
        EXPECT_EQ(a.message, std::string("Mixing: ") + c.named +
                                 " is not a finite number for these inputs.");
        EXPECT_EQ(a.solved_for, "C");
        EXPECT_EQ(a.si, (ov::SiList{{"x", 2.0}}));
        EXPECT_TRUE(a.values.empty());
    }
}

}  // namespace
