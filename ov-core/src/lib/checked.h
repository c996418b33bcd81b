#pragma once
// `Checked<T>`: a value of T, or a `Failure` whose message says why there is none. The one shape
// of the results that fail with a message (reading JSON, a unit, a formula, an input); the
// runtime's operations use `Result<T>` (py/result.h), whose errors carry a kind as well.
//
//     Checked<Unit> unit = parse_unit("kg/m^3");
//     if (!unit) return refuse(unit.message());        // "not a unit" ...
//     use(unit->factor);
//
//     Checked<double> si_value(std::string_view text) {
//         OV_TRY(unit, parse_unit(text));               // returns the failure as its own
//         return unit.factor;
//     }
//
// A status without a value is `Checked<void>`: `return {};` for success, a `Failure` else.
//
//     Checked<void> start(Job job) {
//         OV_CHECK(reserve(job));                       // returns the failure as its own
//         return {};
//     }
//
// A failure always has a message; an empty one is a broken invariant of its maker.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "lib/fatal.h"
#include "lib/try.h"

namespace ov {

struct Failure {
    std::string message;
};

template <class T>
class [[nodiscard]] Checked {
    static_assert(!std::is_same_v<T, Failure>);

  public:
    Checked(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Checked(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return *get(); }
    const T& value() const& { return *get(); }
    T&& value() && { return std::move(*get()); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    T& operator*() & { return *get(); }
    const T& operator*() const& { return *get(); }

    const Failure& error() const& { return *failure(); }
    Failure&& error() && { return std::move(*failure()); }
    const std::string& message() const { return failure()->message; }

  private:
    T* get() {
        if (auto* v = std::get_if<0>(&state_)) return v;
        fatal_stop("a failed result was read as a value: " + std::get<1>(state_).message);
    }
    const T* get() const { return const_cast<Checked*>(this)->get(); }
    const Failure* failure() const {
        if (auto* f = std::get_if<1>(&state_)) return f;
        fatal_stop("a result that holds a value was read as a failure");
    }
    Failure* failure() { return const_cast<Failure*>(std::as_const(*this).failure()); }

    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Checked<void> {
  public:
    Checked() = default;
    Checked(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }

    const Failure& error() const& { return *failure(); }
    Failure&& error() && { return std::move(*failure()); }
    const std::string& message() const { return failure()->message; }

  private:
    const Failure* failure() const {
        if (failure_) return &*failure_;
        fatal_stop("a successful status was read as a failure");
    }
    Failure* failure() { return const_cast<Failure*>(std::as_const(*this).failure()); }

    std::optional<Failure> failure_;
};

}  // namespace ov
