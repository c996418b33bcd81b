/*
 * Holds the process-wide panic hook as an atomic function pointer, starting as the default hook.
 * set_panic_hook swaps it and returns the old one so a caller can restore it, and report_panic
 * calls whichever hook is installed.
 */
#include "platform/panic_guard.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace ov::platform {
namespace {

std::atomic<PanicHook> installed_hook{&default_panic_hook};

}  // namespace

void default_panic_hook(std::string_view report) {
    std::string line = "a worker stopped: ";
    line += report;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void silent_panic_hook(std::string_view) {}

PanicHook set_panic_hook(PanicHook hook) {
    return installed_hook.exchange(hook);
}

void report_panic(std::string_view report) {
    installed_hook.load()(report);
}

}  // namespace ov::platform
