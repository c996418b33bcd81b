#pragma once
// The runtime's error value. Only `Value` reaches the user (as an input error); every other kind
// ends a computation as an internal error. The kind order is fixed: it is the kind's number.
#include <cstdint>
#include <string>
#include <utility>

namespace ov {

enum class PyErrorKind : std::uint8_t {
    Value = 0,
    ZeroDivision = 1,
    Overflow = 2,
    Type = 3,
    Key = 4,
    Index = 5,
    Unsupported = 6,
    Other = 7,
};

// The kind's name as the debug text shows it ("Value", "ZeroDivision", ...).
const char* error_kind_name(PyErrorKind kind);

// True for the five kinds that carry a message (Value, Type, Key, Unsupported, Other).
constexpr bool error_kind_has_message(PyErrorKind kind) {
    return kind != PyErrorKind::ZeroDivision && kind != PyErrorKind::Overflow &&
           kind != PyErrorKind::Index;
}

class PyError {
  public:
    static PyError Value(std::string message) { return {PyErrorKind::Value, std::move(message)}; }
    static PyError ZeroDivision() { return {PyErrorKind::ZeroDivision, {}}; }
    static PyError Overflow() { return {PyErrorKind::Overflow, {}}; }
    static PyError Type(std::string message) { return {PyErrorKind::Type, std::move(message)}; }
    static PyError Key(std::string message) { return {PyErrorKind::Key, std::move(message)}; }
    static PyError Index() { return {PyErrorKind::Index, {}}; }
    static PyError Unsupported(std::string message) {
        return {PyErrorKind::Unsupported, std::move(message)};
    }
    static PyError Other(std::string message) { return {PyErrorKind::Other, std::move(message)}; }

    PyErrorKind kind() const { return kind_; }
    // Empty for the three kinds without a message.
    const std::string& message() const { return message_; }

    friend bool operator==(const PyError& a, const PyError& b) {
        return a.kind_ == b.kind_ && a.message_ == b.message_;
    }

  private:
    PyError(PyErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

    PyErrorKind kind_;
    std::string message_;
};

// `Type` "unsupported operand for {}" with the operator text ("+", "unary -", "**", ...): the one
// type error of every operator.
PyError unsupported_operand(const char* op);

// Debug text for diagnostic lines: `ZeroDivision`, `Type("an integer is required")`, with the
// message escaped as a debug string (\\, \", \t, \r, \n, \0; other unprintable characters and
// combining marks as \u{hex}).
std::string py_error_debug(const PyError& error);

}  // namespace ov
