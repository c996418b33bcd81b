#pragma once
// Table-test helpers for the container operations: every case is a thunk whose result is shown
// as "Kind repr" or as the debug text of its error.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness/py_test_support.h"
#include "py/items.h"
#include "py/methods.h"

namespace ov::test {

inline std::string show(const PyStatus& r) {
    return r.ok() ? "ok" : py_error_debug(r.error());
}

inline PyResult as_result(const Result<bool>& r) {
    if (!r.ok()) return r.error();
    return new_bool(r.value());
}

// receiver.name(args...)
inline PyResult call(const PyValue& receiver, std::string_view name,
                     std::initializer_list<PyValue> args = {}) {
    const std::vector<PyValue> v(args);
    return py_call_method(receiver, name, v);
}

struct Case {
    const char* name;
    std::function<PyResult()> run;
    std::string expected;
};

inline void run_cases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.run()), c.expected);
    }
}

}  // namespace ov::test
