#pragma once
// The boundary of a worker: a fatal stop of the computing thread (the engine's FatalStop), an
// allocation that failed (std::bad_alloc) or any other exception ends the guarded work there, is
// reported through one process-wide replaceable hook, and becomes a value for the caller.
//
//   bool finished = run_guarded([&] { outcome = run_request(entry, form); });
//   if (!finished) outcome = stopped_outcome();
//
// The self-test swaps in a silent hook while its workers run; the default hook writes one line
// on standard error.
#include <exception>
#include <string_view>

namespace ov::platform {

using PanicHook = void (*)(std::string_view report);

// Writes "a worker stopped: {report}" on standard error.
void default_panic_hook(std::string_view report);
// Does nothing.
void silent_panic_hook(std::string_view report);

// Installs `hook` for the whole process and gives back the one it replaces.
PanicHook set_panic_hook(PanicHook hook);
// Passes the report to the installed hook.
void report_panic(std::string_view report);

// Runs `body`; false when it ended by an exception, which has then been reported.
template <typename Body>
bool run_guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        report_panic(e.what());
    } catch (...) {
        report_panic("an unknown exception");
    }
    return false;
}

}  // namespace ov::platform
