#include "py/iter.h"

#include <gtest/gtest.h>

#include "harness/containers_test_support.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ov {
namespace {

using namespace ov::test;

// A loop over `iterable` that adds 5 to `target` (by its method `add`) whenever it sees an item
// below 3; the reprs of the items visited, in order.
std::string visit_appending(const PyValue& iterable, const PyValue& target,
                            const char* add = "append") {
    Result<PyIter> it = py_iter(iterable);
    if (!it.ok()) return py_error_debug(it.error());
    std::string seen;
    for (PyValue x = py_iter_next(it.value()); !x.is_end(); x = py_iter_next(it.value())) {
        seen += py_repr(x) + " ";
        if (py_lt(x, I(3)).value()) {
            EXPECT_TRUE(call(target, add, {I(5)}).ok());
        }
    }
    return seen;
}

TEST(Iteration, ListIsLiveEverythingElseIsASnapshot) {
    const PyValue list = L({I(1), I(2)});
    EXPECT_EQ(visit_appending(list, list), "1 2 5 5 ");

    const PyValue sink = L({});
    EXPECT_EQ(visit_appending(T({I(1), I(2)}), sink), "1 2 ");

    const PyValue set = SetOf({I(1), I(2)});
    EXPECT_EQ(visit_appending(set, set, "add"), "1 2 ");  // the set grew, the loop did not see it
    EXPECT_EQ(py_repr(set), "{1, 2, 5}");

    const PyValue dict = D({{I(1), S("a")}, {I(2), S("b")}});
    Result<PyIter> it = py_iter(dict);
    ASSERT_TRUE(it.ok());
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "1");
    ASSERT_TRUE(call(dict, "clear").ok());  // no error for a change of size during the loop
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "2");
    EXPECT_TRUE(py_iter_next(it.value()).is_end());
}

TEST(Iteration, LiveListSeesRemovalsAndReplacementsAhead) {
    const PyValue list = L({I(1), I(2), I(3), I(4)});
    Result<PyIter> it = py_iter(list);
    ASSERT_TRUE(it.ok());
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "1");
    ASSERT_TRUE(call(list, "remove", {I(1)}).ok());  // items shift: 2 is skipped
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "3");
    ASSERT_TRUE(py_setitem(list, I(2), S("new")).ok());
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "'new'");
    EXPECT_TRUE(py_iter_next(it.value()).is_end());
    // The index keeps counting past the end, so a list that grew yields again.
    ASSERT_TRUE(call(list, "extend", {L({I(7), I(8)})}).ok());
    EXPECT_EQ(py_repr(py_iter_next(it.value())), "8");
}

TEST(Iteration, SnapshotsOfTextsAndDictsAndRefusals) {
    const auto all = [](const PyValue& v) {
        Result<PyIter> it = py_iter(v);
        if (!it.ok()) return py_error_debug(it.error());
        std::string out;
        for (PyValue x = py_iter_next(it.value()); !x.is_end(); x = py_iter_next(it.value()))
            out += py_repr(x) + " ";
        return out;
    };
    EXPECT_EQ(all(S("h\u00e9")), "'h' '\u00e9' ");
    EXPECT_EQ(all(D({{S("b"), I(1)}, {S("a"), I(2)}})), "'b' 'a' ");
    EXPECT_EQ(all(I(5)), R"(Type("object is not iterable"))");
    EXPECT_EQ(all(new_none()), R"(Type("object is not iterable"))");
}

TEST(Iteration, AnUnfinishedIteratorReleasesWhatItHolds) {
    const std::int64_t before = live_blocks();
    {
        Result<PyIter> it = py_iter(T({S("a"), S("b"), L({})}));
        ASSERT_TRUE(it.ok());
        EXPECT_EQ(py_repr(py_iter_next(it.value())), "'a'");
    }
    {
        const PyValue list = L({S("x")});
        Result<PyIter> it = py_iter(list);
        ASSERT_TRUE(it.ok());
        EXPECT_EQ(list.block()->uses, 2u);  // the live iterator holds one use
    }
    EXPECT_EQ(live_blocks(), before);
}

}  // namespace
}  // namespace ov
