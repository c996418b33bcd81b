#include "py/hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "py/arith.h"
#include "py/text.h"

namespace ov {
namespace {

struct StandInBlock final : Block {};

std::string stand_in_repr(const PyValue&) {
    return "stand-in";
}

std::optional<PyResult> stand_in_binop(const PyValue&, const PyValue&, const char* op) {
    return PyResult(new_str(op));
}

// No symbolic module is linked into these tests: the table is empty until the test fills it.
TEST(RuntimeHooks, TheCoreReachesAKindOnlyThroughItsInstalledTable) {
    const PyValue expr = PyValue::from_block(PyKind::Expr, new StandInBlock());
    try {
        (void)py_repr(expr);
        ADD_FAILURE() << "a missing table must stop";
    } catch (const FatalStop& stop) {
        EXPECT_STREQ(stop.what(), "the runtime's Expr and Poly hooks are not installed");
    }

    static SymbolicHooks stand_in{};
    stand_in.expr_repr = stand_in_repr;
    stand_in.binop = stand_in_binop;
    install_symbolic_hooks(stand_in);
    EXPECT_EQ(py_repr(expr), "stand-in");
    EXPECT_EQ(py_repr(py_add(expr, new_int(1)).value()), "'+'");
    // Operands of other kinds are never offered to it.
    EXPECT_EQ(py_repr(py_add(new_int(1), new_int(1)).value()), "2");
}

}  // namespace
}  // namespace ov
