#pragma once
// `Result<T>`: a value of T or a `PyError`; `PyResult` is `Result<PyValue>`, `PyStatus` the result
// without a value. The propagation macros of lib/try.h keep procedure code to one line per
// operation:
//
//     OV_TRY(area, py_mul(width, depth));        // declares `area`, or returns the error
//     OV_TRY_ASSIGN(total, py_add(total, area)); // assigns to an existing variable
//     OV_CHECK(work_tick());                     // a result whose value is not needed
//
// The enclosing function returns any `Result<U>`: an error converts to every result type.
#include <new>
#include <type_traits>
#include <utility>

#include "lib/fatal.h"
#include "lib/try.h"
#include "py/error.h"

namespace ov {

class PyValue;

namespace detail {
[[noreturn]] void bad_result_access(bool wanted_value);
}

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : ok_(true) { ::new (&value_) T(std::move(value)); }
    Result(PyError error) : ok_(false) { ::new (&error_) PyError(std::move(error)); }

    Result(Result&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : ok_(other.ok_) {
        if (ok_) {
            ::new (&value_) T(std::move(other.value_));
        } else {
            ::new (&error_) PyError(std::move(other.error_));
        }
    }
    Result(const Result& other) : ok_(other.ok_) {
        if (ok_) {
            ::new (&value_) T(other.value_);
        } else {
            ::new (&error_) PyError(other.error_);
        }
    }
    Result& operator=(Result other) {
        this->~Result();
        ::new (this) Result(std::move(other));
        return *this;
    }
    ~Result() {
        if (ok_) {
            value_.~T();
        } else {
            error_.~PyError();
        }
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    T& value() & { return ok_ ? value_ : (detail::bad_result_access(true), value_); }
    const T& value() const& { return ok_ ? value_ : (detail::bad_result_access(true), value_); }
    T&& value() && { return std::move(ok_ ? value_ : (detail::bad_result_access(true), value_)); }

    const PyError& error() const& {
        return !ok_ ? error_ : (detail::bad_result_access(false), error_);
    }
    PyError&& error() && {
        return std::move(!ok_ ? error_ : (detail::bad_result_access(false), error_));
    }

  private:
    union {
        T value_;
        PyError error_;
    };
    bool ok_;
};

// A result without a value: success, or a `PyError`.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() : ok_(true) {}
    Result(PyError error) : ok_(false) { ::new (&error_) PyError(std::move(error)); }
    Result(Result&& other) noexcept : ok_(other.ok_) {
        if (!ok_) ::new (&error_) PyError(std::move(other.error_));
    }
    Result(const Result& other) : ok_(other.ok_) {
        if (!ok_) ::new (&error_) PyError(other.error_);
    }
    Result& operator=(Result other) {
        this->~Result();
        ::new (this) Result(std::move(other));
        return *this;
    }
    ~Result() {
        if (!ok_) error_.~PyError();
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Present for symmetry with Result<T>, so that OV_CHECK works on every result.
    void value() const {}
    const PyError& error() const& {
        return !ok_ ? error_ : (detail::bad_result_access(false), error_);
    }
    PyError&& error() && {
        return std::move(!ok_ ? error_ : (detail::bad_result_access(false), error_));
    }

  private:
    union {
        PyError error_;
    };
    bool ok_;
};

using PyResult = Result<PyValue>;
using PyStatus = Result<void>;

}  // namespace ov
