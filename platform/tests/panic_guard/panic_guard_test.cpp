/*
 * Checks run_guarded with a recording hook: a normal return gives true and no report, while any
 * thrown value gives false and exactly one report, either the what() text or "an unknown
 * exception". A second test captures standard error to confirm that the silent hook writes nothing
 * and the default one writes its single line. Each test restores the hook it found.
 */
#include "platform/panic_guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::platform {
namespace {

// A global, because a PanicHook is a plain function pointer and cannot capture state.
std::vector<std::string> reports;
void recording_hook(std::string_view report) {
    reports.emplace_back(report);
}

// A stand-in of the engine's fatal stop: the guard sees it as any std::exception.
struct FatalStopLike : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(RunGuarded, EveryExceptionEndsTheWorkAsAReportedValue) {
    PanicHook previous = set_panic_hook(&recording_hook);
    reports.clear();
    struct Case {
        const char* name;
        void (*body)();
        bool finished;
        const char* report;
    };
    // Captureless lambdas convert to the function pointer the Case holds.
    const Case cases[] = {
        {"returns", [] {}, true, nullptr},
        {"fatal stop", [] { throw FatalStopLike("a borrowed list changed"); }, false,
         "a borrowed list changed"},
        {"allocation", [] { throw std::bad_alloc(); }, false, "std::bad_alloc"},
        {"not an exception class", [] { throw 7; }, false, "an unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        EXPECT_EQ(run_guarded(c.body), c.finished);
        if (c.report) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], c.report);
        } else {
            EXPECT_TRUE(reports.empty());
        }
    }
    // Getting the recording hook back shows nothing replaced it during the cases.
    EXPECT_EQ(set_panic_hook(previous), &recording_hook);
}

TEST(RunGuarded, TheSilentHookSwallowsReports) {
    PanicHook previous = set_panic_hook(&silent_panic_hook);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(run_guarded([] { throw std::runtime_error("x"); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    set_panic_hook(&default_panic_hook);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(run_guarded([] { throw std::runtime_error("x"); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a worker stopped: x\n");
    set_panic_hook(previous);
}

}  // namespace
}  // namespace ov::platform
