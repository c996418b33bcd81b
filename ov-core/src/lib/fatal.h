#pragma once
// The one exception type of the engine: a fatal stop of the computing thread.
//
// Errors are values (`PyResult`, `Answer`). A broken invariant of the program is not an error of
// the computation: a borrow conflict on a list, dict or set, a broken internal invariant, an
// allocation that cannot be made. Those throw `FatalStop`, which only the worker boundaries catch
// (compute worker, self-test worker, a figure re-solve) and report as an internal error. Nothing
// else is thrown across a module boundary. Workers catch `std::bad_alloc` at the same place.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ov {

class FatalStop : public std::runtime_error {
public:
    explicit FatalStop(const std::string& what) : std::runtime_error(what) {}
};

// Throws `FatalStop` with the given description.
[[noreturn]] void fatal_stop(std::string_view what);

}  // namespace ov
