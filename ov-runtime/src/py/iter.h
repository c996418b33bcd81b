#pragma once
// The iterator of a for loop. A List is walked live, re-reading its length at every step, so
// items appended during the loop are visited (Python's list iterator); every other iterable is
// walked over a snapshot taken by py_iter (keys of a Dict, characters of a Str), so changing it
// during the loop changes nothing.
//
//     OV_TRY(it, py_iter(items));            // `Type` "object is not iterable" before any step
//     for (PyValue x = py_iter_next(it); !x.is_end(); x = py_iter_next(it)) { ... }
#include <cstdint>

#include "py/value.h"

namespace ov {

class PyIter {
  public:
    // Live over a List (one use of its cell held).
    static PyIter live(PyValue list) { return PyIter(std::move(list), {}); }
    // Over the given items, each handed out once.
    static PyIter snapshot(PyValues items) { return PyIter(PyValue(), std::move(items)); }

    // The next item (owned by the caller), or the end marker. A live iterator keeps counting
    // after the end, so it yields again if the list grew meanwhile.
    PyValue next();

  private:
    PyIter(PyValue list, PyValues items) : list_(std::move(list)), items_(std::move(items)) {}

    PyValue list_;  // the live list, or None for a snapshot
    PyValues items_;
    std::uint64_t index_ = 0;
};

Result<PyIter> py_iter(const PyValue& value);

inline PyValue py_iter_next(PyIter& it) {
    return it.next();
}

// Releases the items not yet taken, or the list handle.
inline void drop_py_iter(PyIter it) {
    (void)it;
}

}  // namespace ov
