#pragma once
// The result of a formula-tree operation: a value, or a plain message text that the caller puts
// into its own message.
#include <string>
#include <utility>
#include <variant>

namespace ov {

struct ExprError {
    std::string message;
};

template <class T>
class [[nodiscard]] ExprResult {
  public:
    ExprResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    ExprResult(ExprError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const std::string& error() const { return std::get<1>(state_).message; }
    // The error as a value of another result type, for passing it up.
    ExprError take_error() && { return std::get<1>(std::move(state_)); }

  private:
    std::variant<T, ExprError> state_;
};

}  // namespace ov
