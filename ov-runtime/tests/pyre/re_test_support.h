#pragma once
// Helpers of the regular-expression tests: compiling a pattern that must compile, and one text
// form for results, type_and_repr ("Str 'a'", "None None", or the error's debug text).
#include <gtest/gtest.h>

#include <string>

#include "py/error.h"
#include "py/text.h"
#include "py/value.h"
#include "pyre/match.h"
#include "pyre/pattern.h"

namespace ov::test {

inline PyValue compiled(std::string_view pattern, std::int64_t flags = 0) {
    PyResult p = re_compile(pattern, flags);
    if (!p.ok()) ADD_FAILURE() << "does not compile: " << pattern;
    return p.ok() ? p.value() : PyValue();
}

inline std::string type_and_repr(const PyResult& r) {
    if (!r.ok()) return py_error_debug(r.error());
    return std::string(type_name(r.value())) + " " + py_repr(r.value());
}

}  // namespace ov::test
