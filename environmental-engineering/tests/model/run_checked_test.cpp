// The checked call: outcome of the first run, the self-check re-run with its residual, and the
// OV_DEBUG lines.
#include "model/run_checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_rows.h"
#include "harness/debug_capture.h"
#include "harness/non_finite.h"
#include "model/debug_lines.h"
#include "py/arith.h"
#include "py/work.h"

namespace {

using harness::DebugLines;
using model_test::computed;
using model_test::keywords;
using model_test::not_handled;
using ov::new_float;
using ov::new_str;
using ov::PyResult;
using ov::PyValue;

using harness::kInf;

// Test procedures see how often they ran: the first run is call 1, the re-run call 2.
int g_runs = 0;

// Builds a dict with a single key, for the procedures whose result has one output.
PyValue dict1(const char* key, PyValue value) {
    return ov::new_dict({{new_str(key), std::move(value)}});
}

// A Value error ends the call as an invalid outcome carrying this message. The counter lets the
// test show that no re-run followed.
PyResult raises_value(std::span<const PyValue>) {
    ++g_runs;
    return ov::PyError::Value("the exponent p must lie between 0 and 1");
}
// Dividing by a zero float gives an error other than Value. Dispatch reports it as not handled
// and, under OV_DEBUG, writes "internal error: ZeroDivision".
PyResult divides_by_zero(std::span<const PyValue>) {
    ++g_runs;
    return ov::py_truediv(new_float(1.0), new_float(0.0));
}
// A result that is not a dict is not handled, and no line is written.
PyResult returns_list(std::span<const PyValue>) {
    ++g_runs;
    return ov::new_list({new_float(1.0)});
}
// Echoes the input x (3.0) as "y" and adds a text output, so both runs agree exactly and the
// residual is 0.
PyResult stable(std::span<const PyValue> args) {
    ++g_runs;
    return ov::new_dict({{new_str("y"), args[0]}, {new_str("t"), new_str("hard")}});
}
// The first call returns 1.0 and the re-run returns 1.000000002, so the runs differ by 2e-9. That
// drift is expected to fail the check, while the 1e-10 drift below is expected to pass without a
// line.
PyResult drifts_by_2e_9(std::span<const PyValue>) {
    return dict1("y", new_float(++g_runs == 1 ? 1.0 : 1.000000002));
}
PyResult drifts_by_1e_10(std::span<const PyValue>) {
    return dict1("y", new_float(++g_runs == 1 ? 1.0 : 1.0000000001));
}
// The re-run adds key "b", which the first run lacks. The table expects an infinite residual.
PyResult grows_a_key(std::span<const PyValue>) {
    if (++g_runs == 1) return dict1("a", new_float(1.0));
    return ov::new_dict({{new_str("a"), new_float(1.0)}, {new_str("b"), new_float(2.0)}});
}
// The re-run drops "b", so only "a" is compared. Its values match, which makes the residual 0.
PyResult loses_a_key(std::span<const PyValue>) {
    if (++g_runs == 1) {
        return ov::new_dict({{new_str("a"), new_float(1.0)}, {new_str("b"), new_float(2.0)}});
    }
    return dict1("a", new_float(1.0));
}
// The re-run fails with a Key error, which the table expects as an infinite residual.
PyResult fails_again(std::span<const PyValue>) {
    if (++g_runs == 1) return dict1("a", new_float(1.0));
    return ov::PyError::Key("'a'");
}
// The re-run returns a list instead of a dict. This is expected as a NaN residual with a "check
// error" line.
PyResult list_again(std::span<const PyValue>) {
    if (++g_runs == 1) return dict1("a", new_float(1.0));
    return ov::new_list({});
}
// The re-run reaches a work limit set just before it.
PyResult limit_on_rerun(std::span<const PyValue>) {
    // On the second call the limit is set to the present counter value, which leaves no room. The
    // py_add below then fails with the work-limit error, and OV_TRY returns that error from the
    // procedure.
    if (++g_runs == 2) ov::set_work_limit(ov::work_counter());
    OV_TRY(y, ov::py_add(new_float(1.0), new_float(2.0)));
    return dict1("y", std::move(y));
}

// Resets g_runs before each dispatch so that the first run counts as 1. It calls the row with x =
// 3.0, its one declared input.
ov::NativeOutcome run(enveng::ProcedureFn procedure) {
    static const enveng::DeclaredInput inputs[] = {{"x", true}};
    const enveng::DispatchRow row = model_test::fake_row(inputs, procedure);
    g_runs = 0;
    return enveng::dispatch_row(row, keywords({{"x", 3.0}}));
}

TEST(RunChecked, ValueErrorIsInvalidAfterOneRun) {
    // Tests that expect OV_DEBUG lines create DebugLines first. Without it, as
    // NoLineWithoutOvDebug shows, nothing reaches stderr.
    DebugLines debug;
    const ov::NativeOutcome out = run(raises_value);
    ASSERT_NE(model_test::invalid(out), nullptr);
    EXPECT_EQ(model_test::invalid(out)->message, "the exponent p must lie between 0 and 1");
    // One run only: an invalid input is not re-run for the check.
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(debug.text(), "");
}

TEST(RunChecked, OtherErrorIsNotHandledWithAnInternalErrorLine) {
    DebugLines debug;
    EXPECT_TRUE(not_handled(run(divides_by_zero)));
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(debug.text(), "internal error: ZeroDivision\n");
}

TEST(RunChecked, NoLineWithoutOvDebug) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(not_handled(run(divides_by_zero)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(RunChecked, NonDictIsNotHandledWithoutALine) {
    DebugLines debug;
    EXPECT_TRUE(not_handled(run(returns_list)));
    EXPECT_EQ(debug.text(), "");
}

TEST(RunChecked, OutputsComeFromTheFirstRunInItsOrder) {
    DebugLines debug;
    const ov::NativeOutcome out = run(stable);
    ASSERT_NE(computed(out), nullptr);
    ASSERT_EQ(computed(out)->outputs.size(), 2u);
    EXPECT_EQ(computed(out)->outputs[0].first, "y");
    EXPECT_EQ(computed(out)->outputs[0].second.as_double(), 3.0);
    EXPECT_EQ(computed(out)->outputs[1].first, "t");
    EXPECT_EQ(computed(out)->outputs[1].second.as_string(), "hard");
    // Equal runs give a residual of exactly 0.0. The outputs above keep the first run's insertion
    // order, "y" before "t".
    EXPECT_EQ(computed(out)->residual, 0.0);
    EXPECT_EQ(g_runs, 2);
    EXPECT_EQ(debug.text(), "");
}

TEST(RunChecked, ResidualOfTheReRun) {
    struct Case {
        const char* name;
        enveng::ProcedureFn procedure;
        double low, high;  // the residual lies in [low, high]
        bool line;         // "check failed" under OV_DEBUG
    };
    const Case cases[] = {
        {"drift of 1e-10 passes", drifts_by_1e_10, 0.9e-10, 1.1e-10, false},
        {"drift of 2e-9 fails", drifts_by_2e_9, 1.9e-9, 2.1e-9, true},
        {"a key the first run lacks", grows_a_key, kInf, kInf, true},
        {"a key the re-run lacks: the others decide", loses_a_key, 0.0, 0.0, false},
        {"the re-run fails", fails_again, kInf, kInf, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugLines debug;
        const ov::NativeOutcome out = run(c.procedure);
        ASSERT_NE(computed(out), nullptr);
        const double r = computed(out)->residual;
        EXPECT_GE(r, c.low);
        EXPECT_LE(r, c.high);
        // The expected line is built with residual_text itself, so the check depends on the line's
        // wording and not on how r is formatted.
        EXPECT_EQ(debug.text(),
                  c.line ? "check failed: residual " + enveng::residual_text(r) + "\n" : "");
    }
}

TEST(RunChecked, CheckErrorsGiveNaNAndTwoLines) {
    {
        DebugLines debug;
        const ov::NativeOutcome out = run(limit_on_rerun);
        // The limit and its hit flag are reset before any ASSERT can return early, so a failure
        // here cannot leave later tests under a work limit.
        ov::set_work_limit(ov::kNoWorkLimit);
        ov::set_work_limit_hit(false);
        ASSERT_NE(computed(out), nullptr);
        EXPECT_TRUE(std::isnan(computed(out)->residual));
        // A check error gives two lines: the error's kind and text, then "check failed" with the
        // NaN residual.
        EXPECT_EQ(debug.text(),
                  "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");
    }
    {
        DebugLines debug;
        const ov::NativeOutcome out = run(list_again);
        ASSERT_NE(computed(out), nullptr);
        EXPECT_TRUE(std::isnan(computed(out)->residual));
        const std::string lines = debug.text();
        // rfind at position 0 tests that the text starts with "check error: ". The exact error for
        // a non-dict re-run is not pinned.
        EXPECT_EQ(lines.rfind("check error: ", 0), 0u) << lines;
        EXPECT_NE(lines.find("\ncheck failed: residual NaN\n"), std::string::npos) << lines;
    }
}

TEST(ResidualText, IsShortestAndPositional) {
    struct Case {
        double residual;
        const char* text;
    };
    // Positional notation with no exponent: 1e20 is written out in full and 1.25e-10 keeps every
    // zero. Each value is written as the shortest text that reads back to it, so 0.1 + 0.2 shows
    // as 0.30000000000000004.
    const Case cases[] = {
        {0.0, "0"},
        {2e-9, "0.000000002"},
        {2.0, "2"},
        {1.5, "1.5"},
        {1.25e-10, "0.000000000125"},
        {123.456, "123.456"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {kInf, "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(enveng::residual_text(c.residual), c.text);
}

}  // namespace
