#pragma once
// OV_DEBUG switched on for one scope, with what the scope writes to standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace harness
