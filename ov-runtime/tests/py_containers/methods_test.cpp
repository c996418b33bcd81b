/*
 * Checks methods called by name through call, which takes a receiver, a method name and an
 * argument list, on lists, dicts, sets and other receivers. The helper after renders the call's
 * result and the receiver's repr afterwards in one string. Each case therefore shows both what the
 * method returned and how it changed the receiver. The case tables are built eagerly and compared
 * in a loop under SCOPED_TRACE, so a failure names its case. Further tests cover aliasing through
 * extend and copy, snapshots in dict items and self-update, set algebra, error messages for
 * unknown methods, and regex patterns and matches.
 */
#include <gtest/gtest.h>

#include "harness/containers_test_support.h"
#include "pyre/pattern.h"

namespace ov {
namespace {

using namespace ov::test;

PyValue one_two_three() {
    return L({I(1), I(2), I(3)});
}

// receiver.name(args...) and then the receiver's repr: "result | receiver".
std::string after(const PyValue& receiver, std::string_view name,
                  std::initializer_list<PyValue> args = {}) {
    // Kept as a separate statement so the call runs before py_repr reads the receiver. Inside a
    // single + expression the order of the two calls would not be fixed.
    const std::string result = show(call(receiver, name, args));
    return result + " | " + py_repr(receiver);
}

// Lists also answer popleft, discard, add and update, and every mutating method returns None. pop
// wraps a negative index once and refuses out-of-range positions without changing the list, and
// False counts as index 0. On an empty list pop reports Index even when its argument is a text.
// insert clamps its position: -10 goes to the front, 10 to the end, and -1 puts the value before
// the last item. remove goes by equality, so True removes 1.0, the first item equal to 1.
TEST(ListMethods, ChangeTheListAndReturnNone) {
    struct ListCase {
        const char* name;
        std::string got;
        const char* expected;
    };
    // Each got string is computed as the array is built, so all calls have run before the first
    // comparison.
    const ListCase cases[] = {
        {"pop", after(one_two_three(), "pop"), "Int 3 | [1, 2]"},
        {"pop -1", after(one_two_three(), "pop", {I(-1)}), "Int 3 | [1, 2]"},
        {"pop 0", after(one_two_three(), "pop", {B(false)}), "Int 1 | [2, 3]"},
        {"pop 3", after(one_two_three(), "pop", {I(3)}), "Index | [1, 2, 3]"},
        {"pop -4", after(one_two_three(), "pop", {I(-4)}), "Index | [1, 2, 3]"},
        {"pop of empty ignores the argument", after(L({}), "pop", {S("x")}), "Index | []"},
        {"pop with a text", after(one_two_three(), "pop", {S("x")}),
         R"(Type("an integer is required") | [1, 2, 3])"},
        {"popleft", after(one_two_three(), "popleft"), "Int 1 | [2, 3]"},
        {"popleft of empty", after(L({}), "popleft"), "Index | []"},
        {"append", after(L({}), "append", {L({})}), "None None | [[]]"},
        {"extend by a text", after(L({}), "extend", {S("ab")}), "None None | ['a', 'b']"},
        {"extend by an int", after(L({I(1)}), "extend", {I(5)}),
         R"(Type("object is not iterable") | [1])"},
        {"insert -10", after(one_two_three(), "insert", {I(-10), I(0)}),
         "None None | [0, 1, 2, 3]"},
        {"insert -1", after(one_two_three(), "insert", {I(-1), I(0)}), "None None | [1, 2, 0, 3]"},
        {"insert 10", after(one_two_three(), "insert", {I(10), I(4)}), "None None | [1, 2, 3, 4]"},
        {"insert without a value", after(one_two_three(), "insert", {I(0)}),
         R"(Type("insert() missing an argument") | [1, 2, 3])"},
        {"remove first equal", after(L({I(2), F(1.0), I(1)}), "remove", {B(true)}),
         "None None | [2, 1]"},
        {"remove absent", after(one_two_three(), "remove", {I(5)}),
         R"(Value("list.remove(x): x not in list") | [1, 2, 3])"},
        {"discard absent", after(one_two_three(), "discard", {I(5)}), "None None | [1, 2, 3]"},
        {"add present", after(L({I(2)}), "add", {I(2)}), "None None | [2]"},
        {"add absent", after(L({I(2)}), "add", {I(3)}), "None None | [2, 3]"},
        {"update skips equal items", after(L({I(1)}), "update", {L({F(1.0), I(2), I(2), I(3)})}),
         "None None | [1, 2, 3]"},
        {"clear", after(one_two_three(), "clear"), "None None | []"},
        {"reverse", after(one_two_three(), "reverse"), "None None | [3, 2, 1]"},
        {"copy", after(one_two_three(), "copy"), "List [1, 2, 3] | [1, 2, 3]"},
        {"index", after(one_two_three(), "index", {F(2.0)}), "Int 1 | [1, 2, 3]"},
        {"count", after(L({I(1), F(1.0), I(2)}), "count", {I(1)}), "Int 2 | [1, 1.0, 2]"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

// Extending a list by itself appends its items once, leaving two references to inner. copy is
// shallow, so appending to inner shows in both slots of the copy, yet the copy is a separate
// block.
TEST(ListMethods, ExtendingByItselfDoublesAndCopyIsShallow) {
    const PyValue inner = L({});
    const PyValue list = L({inner});
    ASSERT_TRUE(call(list, "extend", {list}).ok());
    EXPECT_EQ(py_repr(list), "[[], []]");
    Result<PyValue> copy = call(list, "copy");
    ASSERT_TRUE(copy.ok());
    ASSERT_TRUE(call(inner, "append", {I(1)}).ok());
    EXPECT_EQ(py_repr(copy.value()), "[[1], [1]]");
    EXPECT_NE(copy.value().block(), list.block());
}

// get gives None or the supplied default for a missing key. pop raises Key unless a default is
// passed, and None counts as a default. keys, values and items return lists in insertion order.
// update overwrites existing keys in place and appends new ones, so 'a' stays first with 9. An
// update from a list is Unsupported and leaves the dict untouched.
TEST(DictMethods, LookUpsAndChanges) {
    const auto d = [] { return D({{S("a"), I(1)}, {S("b"), I(2)}}); };
    struct DictCase {
        const char* name;
        std::string got;
        const char* expected;
    };
    const DictCase cases[] = {
        {"get", after(d(), "get", {S("a")}), "Int 1 | {'a': 1, 'b': 2}"},
        {"get absent", after(d(), "get", {S("z")}), "None None | {'a': 1, 'b': 2}"},
        {"get absent with default", after(d(), "get", {S("z"), I(0)}), "Int 0 | {'a': 1, 'b': 2}"},
        {"get by an equal number", after(D({{I(1), S("x")}}), "get", {F(1.0)}),
         "Str 'x' | {1: 'x'}"},
        {"pop", after(d(), "pop", {S("a")}), "Int 1 | {'b': 2}"},
        {"pop absent", after(d(), "pop", {S("z")}), R"(Key("'z'") | {'a': 1, 'b': 2})"},
        {"pop absent with default", after(d(), "pop", {S("z"), new_none()}),
         "None None | {'a': 1, 'b': 2}"},
        {"keys", after(d(), "keys"), "List ['a', 'b'] | {'a': 1, 'b': 2}"},
        {"values", after(d(), "values"), "List [1, 2] | {'a': 1, 'b': 2}"},
        {"items", after(d(), "items"), "List [('a', 1), ('b', 2)] | {'a': 1, 'b': 2}"},
        {"copy", after(d(), "copy"), "Dict {'a': 1, 'b': 2} | {'a': 1, 'b': 2}"},
        {"clear", after(d(), "clear"), "None None | {}"},
        {"update", after(d(), "update", {D({{S("c"), I(3)}, {S("a"), I(9)}})}),
         "None None | {'a': 9, 'b': 2, 'c': 3}"},
        {"update with a list", after(d(), "update", {L({})}),
         R"(Unsupported("dict.update with a non-dict") | {'a': 1, 'b': 2})"},
        {"get without a key", after(d(), "get"),
         R"(Type("get() missing an argument") | {'a': 1, 'b': 2})"},
    };
    for (const DictCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

// items copies the entries when it is called. A later insert of 'b' and the change of 'a' to 7
// leave the returned list as [('a', 1)].
TEST(DictMethods, ItemsIsASnapshot) {
    const PyValue d = D({{S("a"), I(1)}});
    Result<PyValue> items = call(d, "items");
    ASSERT_TRUE(items.ok());
    ASSERT_TRUE(py_setitem(d, S("b"), I(2)).ok());
    ASSERT_TRUE(py_setitem(d, S("a"), I(7)).ok());
    EXPECT_EQ(py_repr(items.value()), "[('a', 1)]");
}

// A dict updated from itself reads a snapshot of its own entries: no borrow conflict, and the
// dict stays as it was.
TEST(DictMethods, UpdateFromItselfWorksOnASnapshot) {
    const PyValue d = D({{S("a"), I(1)}, {I(2), L({})}});
    EXPECT_EQ(show(call(d, "update", {d})), "None None");
    EXPECT_EQ(py_repr(d), "{'a': 1, 2: []}");
    // The dict's cell must report borrow state 0 once the self-update has returned.
    EXPECT_EQ(d.dict_cell().borrow_state(), 0);
}

// The plain set operations return a new set and leave {1, 2} as it was, while the update forms
// change the receiver and return None. Arguments may be any iterables, several at once, with
// duplicates ignored. For example, intersection_update with [2, 3, 3] and [1] narrows {1, 2} to
// {2} and then to the empty set. For an unknown name the arguments are converted before the name
// is checked. So append(5) fails as not iterable, while append([]) reaches the Unsupported error.
TEST(SetMethods, AlgebraAndChanges) {
    const auto s12 = [] { return SetOf({I(1), I(2)}); };
    const auto b = [] { return L({I(2), I(3), I(3)}); };
    struct SetCase {
        const char* name;
        std::string got;
        const char* expected;
    };
    const SetCase cases[] = {
        {"union", after(s12(), "union", {b()}), "Set {1, 2, 3} | {1, 2}"},
        {"union of two", after(s12(), "union", {b(), S("ab")}), "Set {1, 2, 3, 'a', 'b'} | {1, 2}"},
        {"update", after(s12(), "update", {b()}), "None None | {1, 2, 3}"},
        {"intersection", after(s12(), "intersection", {b()}), "Set {2} | {1, 2}"},
        {"intersection of none is a copy", after(s12(), "intersection"), "Set {1, 2} | {1, 2}"},
        {"intersection_update", after(s12(), "intersection_update", {b(), L({I(1)})}),
         "None None | set()"},
        {"difference", after(s12(), "difference", {b()}), "Set {1} | {1, 2}"},
        {"difference_update", after(s12(), "difference_update", {L({F(1.0)})}), "None None | {2}"},
        {"symmetric_difference", after(s12(), "symmetric_difference", {b()}),
         "Set {1, 3} | {1, 2}"},
        {"issubset", after(s12(), "issubset", {L({I(2), I(1), I(0)})}), "Bool True | {1, 2}"},
        {"issubset of empty", after(SetOf({}), "issubset", {L({})}), "Bool True | set()"},
        {"issuperset", after(s12(), "issuperset", {b()}), "Bool False | {1, 2}"},
        {"isdisjoint", after(s12(), "isdisjoint", {L({I(3)})}), "Bool True | {1, 2}"},
        {"add present", after(s12(), "add", {F(2.0)}), "None None | {1, 2}"},
        {"add absent", after(s12(), "add", {I(5)}), "None None | {1, 2, 5}"},
        {"remove", after(s12(), "remove", {B(true)}), "None None | {2}"},
        {"remove absent", after(s12(), "remove", {S("x")}), R"(Key("'x'") | {1, 2})"},
        {"discard absent", after(s12(), "discard", {I(9)}), "None None | {1, 2}"},
        {"pop", after(s12(), "pop"), "Int 1 | {2}"},
        {"pop of empty", after(SetOf({}), "pop"), R"(Key("'pop from an empty set'") | set())"},
        {"clear", after(s12(), "clear"), "None None | set()"},
        {"copy", after(s12(), "copy"), "Set {1, 2} | {1, 2}"},
        {"add without an argument", after(s12(), "add"),
         R"(Type("add() missing an argument") | {1, 2})"},
        {"issubset without an argument", after(s12(), "issubset"),
         R"(Type("issubset() missing an argument") | {1, 2})"},
        {"unknown name converts its arguments first", after(SetOf({I(1)}), "append", {I(5)}),
         R"(Type("object is not iterable") | {1})"},
        {"unknown name", after(SetOf({I(1)}), "append", {L({})}),
         R"(Unsupported("method set.append") | {1})"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

// Ints, None and floats report an unknown method as "method ." followed by the bare name. Lists,
// dicts and tuples use the same form for names they lack, such as sort, setdefault and append.
// Tuples answer index and count by equality, and a missing item is reported as "not in list" with
// its repr. Text methods report under "str.". Names match exactly, case included, and a long name
// appears whole in the message.
TEST(MethodCalls, ErrorMessagesByReceiver) {
    // clang-format off
    run_cases({
        {"method of an int", [] { return call(I(1), "bit_length"); },
         R"(Unsupported("method .bit_length"))"},
        {"method of None", [] { return call(new_none(), "get", {I(1)}); },
         R"(Unsupported("method .get"))"},
        {"method of a float", [] { return call(F(1.5), "is_integer"); },
         R"(Unsupported("method .is_integer"))"},
        {"sort of a list", [] { return call(L({I(2), I(1)}), "sort"); },
         R"(Unsupported("method .sort"))"},
        {"setdefault of a dict", [] { return call(D({}), "setdefault", {I(1)}); },
         R"(Unsupported("method .setdefault"))"},
        {"append of a tuple", [] { return call(T({}), "append", {I(1)}); },
         R"(Unsupported("method .append"))"},
        {"tuple index", [] { return call(T({I(1), I(2)}), "index", {I(5)}); },
         R"(Value("5 is not in list"))"},
        {"list index", [] { return call(L({I(1), I(2)}), "index", {S("q")}); },
         R"(Value("'q' is not in list"))"},
        {"tuple count", [] { return call(T({I(1), I(1)}), "count", {B(true)}); }, "Int 2"},
        {"list count without x", [] { return call(L({}), "count"); },
         R"(Type("count() missing an argument"))"},
        {"append without x", [] { return call(L({}), "append"); },
         R"(Type("append() missing an argument"))"},
        {"method of a text", [] { return call(S("a"), "startswith", {S("a")}); },
         R"(Unsupported("str.startswith"))"},
        {"long name kept whole",
         [] { return call(I(1), "a_method_name_longer_than_any_the_runtime_knows"); },
         R"(Unsupported("method .a_method_name_longer_than_any_the_runtime_knows"))"},
        {"names are case-sensitive", [] { return call(L({}), "Append", {I(1)}); },
         R"(Unsupported("method .Append"))"},
    });
    // clang-format on
}

// search on a compiled pattern returns a match that is subscriptable by group. Group 2 of
// (\w+)=(\d) in "a k=5" is '5'. Indexing the match with True gives Index. fullmatch is reported as
// Unsupported under "re.".
TEST(MethodCalls, PatternsAndMatchesAnswerThroughTheirModule) {
    const PyValue pattern = re_compile(R"((\w+)=(\d))", 0).value();
    Result<PyValue> match = call(pattern, "search", {S("a k=5")});
    ASSERT_TRUE(match.ok());
    EXPECT_EQ(show(py_getitem(match.value(), I(2))), "Str '5'");
    EXPECT_EQ(show(py_getitem(match.value(), B(true))), "Index");
    EXPECT_EQ(show(call(pattern, "fullmatch", {S("k=5")})), R"(Unsupported("re.fullmatch"))");
}

}  // namespace
}  // namespace ov
