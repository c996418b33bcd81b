/*
 * Checks subscripting, item assignment, slicing and membership on lists, tuples, texts, dicts and
 * sets. Expected results are given either as run_cases tables or as direct expectations on shown
 * results and reprs. An index wraps a negative value once by adding the length and must then be in
 * range, while slice bounds wrap once and are then clamped. Texts are indexed by character, not by
 * byte, and dict keys match by numeric value across int, float and bool.
 */
#include "py/items.h"

#include <gtest/gtest.h>

#include "harness/containers_test_support.h"

namespace ov {
namespace {

using namespace ov::test;

// Builds a fresh list on each call, so cases that change it cannot affect one another.
PyValue abc_list() {
    return L({I(10), I(20), I(30)});
}

// With length 3, -1 wraps to 2 and gives 30. -4 wraps to -1 and is Index rather than being
// clamped. True counts as index 1, while a float is refused by type. A LongInt index is
// Unsupported rather than out of range. In "a\U0001F600b", index -2 lands on the whole four-byte
// character.
TEST(Subscript, IndexesWrapOnceAndNeverClamp) {
    // clang-format off
    run_cases({
        {"list -1", [] { return py_getitem(abc_list(), I(-1)); }, "Int 30"},
        {"list -4", [] { return py_getitem(abc_list(), I(-4)); }, "Index"},
        {"list 3", [] { return py_getitem(abc_list(), I(3)); }, "Index"},
        {"list True", [] { return py_getitem(abc_list(), B(true)); }, "Int 20"},
        {"list 1.0", [] { return py_getitem(abc_list(), F(1.0)); },
         R"(Type("an integer is required"))"},
        {"list LongInt", [] { return py_getitem(abc_list(), pow2(70)); },
         R"(Unsupported("an integer beyond 64 bits"))"},
        {"list INT64_MIN", [] { return py_getitem(abc_list(), I(INT64_MIN)); }, "Index"},
        {"tuple -2", [] { return py_getitem(T({S("a"), S("b")}), I(-2)); }, "Str 'a'"},
        {"str non-ASCII", [] { return py_getitem(S("h\u00e9llo"), I(1)); }, "Str '\u00e9'"},
        {"str -3", [] { return py_getitem(S("abc"), I(-3)); }, "Str 'a'"},
        {"str four-byte char", [] { return py_getitem(S("a\U0001F600b"), I(-2)); },
         "Str '\U0001F600'"},
        {"str past end", [] { return py_getitem(S("h\u00e9"), I(2)); }, "Index"},
        {"str by text", [] { return py_getitem(S("abc"), S("a")); },
         R"(Type("an integer is required"))"},
        {"set", [] { return py_getitem(SetOf({I(1)}), I(0)); },
         R"(Type("object is not subscriptable"))"},
        {"int", [] { return py_getitem(I(5), I(0)); }, R"(Type("object is not subscriptable"))"},
    });
    // clang-format on
}

// 1.0 and True both find the key 1. A missing key's error shows the key's repr, quotes included
// for text. An unhashable list key is not refused; it simply misses with Key.
TEST(Subscript, DictKeysCompareByValueAcrossNumericKinds) {
    const PyValue d = D({{S("a"), I(1)}, {I(1), S("one")}});
    // clang-format off
    run_cases({
        {"text key", [&] { return py_getitem(d, S("a")); }, "Int 1"},
        {"missing text key shows its repr", [&] { return py_getitem(d, S("b")); },
         R"(Key("'b'"))"},
        {"missing int key", [&] { return py_getitem(d, I(2)); }, R"(Key("2"))"},
        {"1.0 finds 1", [&] { return py_getitem(d, F(1.0)); }, "Str 'one'"},
        {"True finds 1", [&] { return py_getitem(d, B(true)); }, "Str 'one'"},
        {"unhashable key just misses", [&] { return py_getitem(d, L({})); }, R"(Key("[]"))"},
    });
    // clang-format on
}

// Assigning through an equal key replaces the value in place and keeps the stored key. After
// assigning via 1.0 and then True, the dict still starts with key 1, now holding 'y', while 'new'
// is appended at the end.
TEST(ItemAssignment, DictKeepsFirstKeyAndInsertionOrder) {
    const PyValue d = D({{I(1), S("a")}, {S("k"), S("b")}});
    EXPECT_EQ(show(py_setitem(d, F(1.0), S("x"))), "ok");  // equal key: same place, key 1 kept
    EXPECT_EQ(show(py_setitem(d, S("new"), I(3))), "ok");
    EXPECT_EQ(show(py_setitem(d, B(true), S("y"))), "ok");
    EXPECT_EQ(py_repr(d), "{1: 'y', 'k': 'b', 'new': 3}");
}

// A wrapped index changes the shared list, so the alias sees 'z'. Refused assignments, whether out
// of range or with a float index, must leave both the list and the live block count unchanged.
// That means the list L({S("lost")}) built for the failing call must not survive it. Tuples and
// texts refuse assignment by type.
TEST(ItemAssignment, ListsReplaceInPlaceAndOtherKindsRefuse) {
    const PyValue list = abc_list();
    const PyValue alias = list;
    EXPECT_EQ(show(py_setitem(list, I(-1), S("z"))), "ok");
    EXPECT_EQ(py_repr(alias), "[10, 20, 'z']");

    const std::int64_t before = live_blocks();
    EXPECT_EQ(show(py_setitem(list, I(3), L({S("lost")}))), "Index");
    EXPECT_EQ(show(py_setitem(list, F(0.0), S("lost"))), R"(Type("an integer is required"))");
    EXPECT_EQ(live_blocks(), before);  // the refused values were released
    EXPECT_EQ(py_repr(list), "[10, 20, 'z']");

    EXPECT_EQ(show(py_setitem(T({I(1)}), I(0), I(2))),
              R"(Type("object does not support item assignment"))");
    EXPECT_EQ(show(py_setitem(S("ab"), I(0), S("x"))),
              R"(Type("object does not support item assignment"))");
}

// Each bound wraps once by the length and is then clamped into 0..length, and a start past the
// stop gives an empty result. With length 3, -2:10 becomes 1:3 and gives [2, 3], -99:2 wraps to
// -96 and clamps to 0:2, and 5:99 clamps to 3:3. A tuple stays a tuple. A dict or set is sliced in
// its iteration order and returned as a list.
TEST(Slice, BoundsWrapOnceThenClamp) {
    // clang-format off
    run_cases({
        {"str 2:4", [] { return py_getslice(S("abcdef"), 2, 4); }, "Str 'cd'"},
        {"str 2:1", [] { return py_getslice(S("abc"), 2, 1); }, "Str ''"},
        {"str by characters", [] { return py_getslice(S("h\u00e9llo"), 1, -2); }, "Str '\u00e9l'"},
        {"list -2:10", [] { return py_getslice(L({I(1), I(2), I(3)}), -2, 10); }, "List [2, 3]"},
        {"list 5:99", [] { return py_getslice(L({I(1), I(2), I(3)}), 5, 99); }, "List []"},
        {"list -99:2", [] { return py_getslice(L({I(1), I(2), I(3)}), -99, 2); }, "List [1, 2]"},
        {"extreme bounds", [] { return py_getslice(L({I(1)}), INT64_MIN, INT64_MAX); }, "List [1]"},
        {"tuple stays tuple", [] { return py_getslice(T({I(1), I(2), I(3)}), 1, 2); },
         "Tuple (2,)"},
        {"dict gives its keys",
         [] { return py_getslice(D({{S("a"), I(1)}, {S("b"), I(2)}}), 0, 9); },
         "List ['a', 'b']"},
        {"set gives a list", [] { return py_getslice(SetOf({I(4), I(5)}), -1, 9); }, "List [5]"},
        {"int", [] { return py_getslice(I(5), 0, 1); }, R"(Type("object is not iterable"))"},
    });
    // clang-format on
}

// For a text container the item must be a text, and membership is a character substring test, so
// the empty text is in every text. A dict tests only its keys, matching by value. A list tests by
// equality, so True finds 1.
TEST(Membership, ByKindOfContainer) {
    // Passes py_contains' answer through as_result so it is shown in the same form as the other
    // cases.
    const auto in = [](PyValue container, PyValue item) {
        return as_result(py_contains(container, item));
    };
    // clang-format off
    run_cases({
        {"empty text in every text", [&] { return in(S("abc"), S("")); }, "Bool True"},
        {"substring", [&] { return in(S("h\u00e9llo"), S("\u00e9l")); }, "Bool True"},
        {"not a substring", [&] { return in(S("abc"), S("ac")); }, "Bool False"},
        {"int in text", [&] { return in(S("abc"), I(1)); }, R"(Type("a str is required"))"},
        {"dict keys only", [&] { return in(D({{S("k"), S("v")}}), S("v")); }, "Bool False"},
        {"dict key by value", [&] { return in(D({{I(1), S("v")}}), F(1.0)); }, "Bool True"},
        {"list by py_eq", [&] { return in(L({I(1), I(2)}), B(true)); }, "Bool True"},
        {"tuple", [&] { return in(T({S("a")}), S("b")); }, "Bool False"},
        {"int container", [&] { return in(I(5), I(5)); }, R"(Type("object is not iterable"))"},
    });
    // clang-format on
}

}  // namespace
}  // namespace ov
