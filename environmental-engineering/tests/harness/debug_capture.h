#pragma once
// OV_DEBUG switched on for one scope, with what the scope writes to standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "harness/procedure_cases.h"

namespace harness {

class DebugLines {
  public:
    DebugLines() {
        setenv("OV_DEBUG", "", 1);
        testing::internal::CaptureStderr();
    }
    ~DebugLines() {
        if (!taken_) (void)testing::internal::GetCapturedStderr();
        unsetenv("OV_DEBUG");
    }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    // What was written so far; ends the capture.
    std::string text() {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

  private:
    bool taken_ = false;
};

// A valid request whose computation leaves the double range: an INTERNAL_ERROR answer, with the
// runtime's error written as one debug line.
struct InternalErrorCase {
    std::string name;
    std::string key;
    std::string inputs;
    std::string debug_line;  // "internal error: ZeroDivision\n", ...
};

inline void expect_internal_error(const InternalErrorCase& c) {
    DebugLines debug;
    expect_refused({c.name, c.key, c.inputs, "INTERNAL_ERROR", kInternalError});
    EXPECT_EQ(debug.text(), c.debug_line) << c.name;
}

}  // namespace harness
