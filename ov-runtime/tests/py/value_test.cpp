/*
 * Tests the core of `PyValue`. `None`, `Bool`, `Int`, `Float` and `Complex` live inline in the
 * 24-byte value. Other kinds live in reference-counted blocks, tracked by `live_blocks`, and
 * `py_clone` shares them. List and dict cells allow shared readers or one writer; a conflict
 * throws `FatalStop`. Further tests cover kind accessors, function bodies with captured values,
 * truthiness, `py_index`, `py_to_vec` snapshots, `PyError` debug text and the `OV_TRY` macros. The
 * closing fixture checks the per-thread work counter and limit, which six operations advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

#include "harness/py_test_support.h"
#include "lib/fatal.h"
#include "py/arith.h"
#include "py/compare.h"
#include "py/power.h"
#include "py/work.h"

namespace ov {
namespace {

using namespace ov::test;

TEST(PyValue, InlineKindsAllocateNothing) {
    // The size is fixed at compile time, so a layout change fails the build.
    static_assert(sizeof(PyValue) == 24);
    const std::int64_t before = live_blocks();
    {
        PyValue values[] = {new_none(), B(true), I(-7), F(2.5), C(1.0, -2.0)};
        PyValue copies[5];
        for (int i = 0; i < 5; ++i) copies[i] = values[i];
        // Copying inline kinds creates no block.
        EXPECT_EQ(live_blocks(), before);
        EXPECT_EQ(copies[2].as_int(), -7);
        EXPECT_EQ(copies[4].as_complex().im, -2.0);
    }
    EXPECT_EQ(live_blocks(), before);
}

TEST(PyValue, CopiesShareTheBlockAndTheLastReleaseFreesIt) {
    const std::int64_t before = live_blocks();
    PyValue list = L({I(1)});
    EXPECT_EQ(live_blocks(), before + 1);
    PyValue alias = py_clone(list);
    // `uses` counts holders of a block: the clone adds one instead of copying the list.
    EXPECT_EQ(list.block()->uses, 2u);
    alias.list_cell().write()->push_back(I(2));
    EXPECT_EQ(py_repr(list), "[1, 2]");  // every holder sees the change
    drop_value(std::move(alias));
    EXPECT_EQ(list.block()->uses, 1u);
    // Releasing the last holder frees the block, bringing the live count back to its start.
    drop_value(std::move(list));
    EXPECT_EQ(live_blocks(), before);
}

TEST(PyValue, ReleasingNestedListsReleasesInnerBlocksNoOneElseHolds) {
    const std::int64_t before = live_blocks();
    // `F(1.5)` is inline, so this list makes exactly one list block and one text block.
    PyValue kept_inner = L({S("kept"), F(1.5)});  // 2 blocks: list and text
    {
        PyValue outer =
            L({L({I(1), L({S("deep")})}), kept_inner, T({S("a"), D({{S("k"), L({})}})})});
        // The outer value adds many blocks: lists, texts, a tuple and a dict. Only "more than" is
        // checked.
        EXPECT_GT(live_blocks(), before + 2);
    }
    // Leaving the scope frees every block only `outer` held, however deeply nested. The two
    // `kept_inner` blocks survive because `kept_inner` still holds them.
    EXPECT_EQ(live_blocks(), before + 2);
    EXPECT_EQ(py_repr(kept_inner), "['kept', 1.5]");
    drop_value(std::move(kept_inner));
    EXPECT_EQ(live_blocks(), before);
}

// Any number of read guards may coexist, but a write excludes all other access. A refused borrow
// throws `FatalStop`; once the guards are gone the cell reads 0 again and can be borrowed as
// usual.
TEST(PyValue, BorrowConflictsAreFatalStopsAndLeaveTheCellUsable) {
    PyValue list = L({I(1)});
    ListCell& cell = list.list_cell();
    {
        auto reading = cell.read();
        auto also_reading = cell.read();  // readers share
        EXPECT_THROW(cell.write(), FatalStop);
    }
    {
        auto writing = cell.write();
        EXPECT_THROW(cell.read(), FatalStop);
        EXPECT_THROW(cell.write(), FatalStop);
        // `py_repr` has to read the list, so it hits the same conflict while a write guard is
        // held.
        EXPECT_THROW(py_repr(list),
                     FatalStop);  // an operation reading the list while it is written
    }
    EXPECT_EQ(cell.borrow_state(), 0);
    cell.write()->push_back(I(2));
    EXPECT_EQ(py_repr(list), "[1, 2]");

    PyValue dict = D({{S("a"), I(1)}});
    // Dict cells follow the same rule; this read guard lives until the end of the test.
    auto reading = dict.dict_cell().read();
    EXPECT_THROW(dict.dict_cell().write(), FatalStop);
}

TEST(PyValue, AskingForAnotherKindIsAFatalStop) {
    EXPECT_THROW(I(1).as_float(), FatalStop);
    EXPECT_THROW(S("x").list_cell(), FatalStop);
    // `small_int` accepts a `Bool`, reading `True` as 1.
    EXPECT_EQ(B(true).small_int(), 1);
}

TEST(PyValue, FunctionsCallTheirBodyWithCapturedValuesAndReleaseThem) {
    const std::int64_t before = live_blocks();
    {
        const FunctionBody add_captured = [](std::span<const PyValue> captured,
                                             std::span<const PyValue> args) -> PyResult {
            // `arg_or_none` gives `None` when index 1 is absent, so a second argument makes the
            // body fail.
            const PyValue missing = arg_or_none(args, 1);
            if (!missing.is(PyKind::None)) return PyError::Type("one argument");
            return py_add(captured[0], args[0]);
        };
        // The captured values are a list and 10; the body adds `captured[0]` to the first
        // argument.
        PyValue f = new_function(add_captured, {L({I(7)}), I(10)});
        const FunctionBlock& block = f.function();
        const PyValue args[] = {L({I(8)})};
        // The body is called directly with the captured values and one list argument. Adding two
        // lists joins them: [7] + [8].
        EXPECT_EQ(show(block.body(block.captured, std::span<const PyValue>(args))), "List [7, 8]");
        EXPECT_EQ(py_repr(f), "<function>");
    }
    // Dropping the function frees its captured blocks along with it.
    EXPECT_EQ(live_blocks(), before);
}

TEST(PyValue, Truthiness) {
    struct Case {
        const char* name;
        PyValue value;
        bool truthy;
    };
    // NaN is truthy, and so is a complex with a NaN part. Both zero signs are falsy, and a
    // non-empty container counts as true even when its items are falsy.
    const Case cases[] = {
        {"0.0", F(0.0), false},
        {"-0.0", F(-0.0), false},
        {"nan", F(NAN), true},
        {"0j", C(0.0, 0.0), false},
        {"complex(0, nan)", C(0.0, NAN), true},
        {"Fraction(0, 1)", Q(0, 1), false},
        {"empty text", S(""), false},
        {"[]", L({}), false},
        {"()", T({}), false},
        {"{}", D({}), false},
        {"set()", SetOf({}), false},
        {"LongInt", pow2(70), true},
        {"None", new_none(), false},
        {"False", B(false), false},
        {"Int 0", I(0), false},
        {"Int -3", I(-3), true},
        {"[0]", L({I(0)}), true},
        {"text", S("x"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(py_truthy(c.value), c.truthy);
    }
}

TEST(PyValue, Index) {
    EXPECT_EQ(py_index(B(true)).value(), 1);
    EXPECT_EQ(py_index(I(-4)).value(), -4);
    // `Bool` and `Int` give their value. A `LongInt` is refused for size, and other kinds for
    // type.
    EXPECT_EQ(py_index(pow2(70)).error(), PyError::Unsupported("an integer beyond 64 bits"));
    EXPECT_EQ(py_index(F(3.0)).error(), PyError::Type("an integer is required"));
    EXPECT_EQ(py_index(S("3")).error(), PyError::Type("an integer is required"));
}

TEST(PyValue, ToVecGivesSnapshots) {
    // Text is split by code point: the two bytes of é make one item.
    const PyValues chars = py_to_vec(S("a\xc3\xa9")).value();  // "aé"
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[1].as_str(), "\xc3\xa9");

    // A dict yields its keys, in insertion order.
    const PyValues keys = py_to_vec(D({{S("a"), I(1)}, {S("b"), I(2)}})).value();
    EXPECT_EQ(py_repr(new_list(keys)), "['a', 'b']");

    EXPECT_EQ(py_to_vec(I(5)).error(), PyError::Type("object is not iterable"));

    PyValue list = L({I(1)});
    const PyValues snapshot = py_to_vec(list).value();
    // The vector is a copy: a later push to the list does not show in `snapshot`.
    list.list_cell().write()->push_back(I(2));
    EXPECT_EQ(snapshot.size(), 1u);
}

TEST(PyError, DebugText) {
    struct Case {
        PyError error;
        const char* text;
    };
    const Case cases[] = {
        {PyError::ZeroDivision(), "ZeroDivision"},
        {PyError::Overflow(), "Overflow"},
        {PyError::Index(), "Index"},
        {PyError::Type("an integer is required"), "Type(\"an integer is required\")"},
        {PyError::Unsupported("work limit"), "Unsupported(\"work limit\")"},
        {PyError::Key("'x'"), "Key(\"'x'\")"},
        {PyError::Value("say \"hi\"\\"), "Value(\"say \\\"hi\\\"\\\\\")"},
        {PyError::Other(std::string("a\tb\r\n\0c", 7)), "Other(\"a\\tb\\r\\n\\0c\")"},
        // é stays; a combining acute, a zero-width space and an escape character are escaped.
        {PyError::Value("\xc3\xa9 e\xcc\x81 \xe2\x80\x8b \x1b"),
         "Value(\"\xc3\xa9 e\\u{301} \\u{200b} \\u{1b}\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(py_error_debug(c.error), c.text);
    }
}

// `OV_TRY` declares `doubled` from a success or returns the error at once. `OV_TRY_ASSIGN` stores
// into an existing variable. `OV_CHECK` returns the result's error if there is one. For 4 the
// steps give 8, then 9.
PyResult twice_plus_one(const PyValue& x) {
    OV_TRY(doubled, py_add(x, x));
    PyValue total = new_int(0);
    OV_TRY_ASSIGN(total, py_add(doubled, new_int(1)));
    OV_CHECK(work_tick());
    return total;
}

TEST(PyResult, MacrosPassTheFirstErrorUp) {
    EXPECT_EQ(show(twice_plus_one(I(4))), "Int 9");
    // None + None fails at the first step, so that error is returned unchanged.
    EXPECT_EQ(show(twice_plus_one(new_none())), "Type(\"unsupported operand for +\")");
    EXPECT_EQ(show(twice_plus_one(S("a"))), "Type(\"unsupported operand for +\")");
}

// The assigning and checking macros are single statements: an unbraced `if`/`else` around them
// must take the branch it reads as taking.
PyResult grow_if(bool grow, const PyValue& x) {
    PyValue total = x;
    if (grow)
        OV_TRY_ASSIGN(total, py_add(total, new_int(1)));
    else
        OV_CHECK(py_add(total, new_int(0)));
    return total;
}

TEST(PyResult, AssignAndCheckAreSingleStatements) {
    EXPECT_EQ(show(grow_if(true, I(4))), "Int 5");
    EXPECT_EQ(show(grow_if(false, I(4))), "Int 4");
    // The checked addition of text and 0 fails, so the `else` branch returns its error. A passing
    // check leaves `total` at 4.
    EXPECT_EQ(show(grow_if(false, S("a"))), "Type(\"unsupported operand for +\")");
}

// Restores the thread's work cells after a test that sets a limit.
class WorkLimit : public ::testing::Test {
  protected:
    // Runs after each test in the fixture, even when an expectation fails, so later tests start
    // with no limit and a cleared flag.
    void TearDown() override {
        set_work_limit(kNoWorkLimit);
        set_work_limit_hit(false);
    }
};

TEST_F(WorkLimit, StepsPastTheLimitFailUntilItIsRaised) {
    // Two steps remain: the first two additions pass, and the third fails and sets the hit flag.
    set_work_limit(work_counter() + 2);
    EXPECT_TRUE(py_add(I(1), I(2)).ok());
    EXPECT_TRUE(py_add(F(1), F(2)).ok());
    EXPECT_FALSE(work_limit_hit());
    EXPECT_EQ(show(py_add(I(1), I(2))), "Unsupported(\"work limit\")");
    EXPECT_TRUE(work_limit_hit());
    EXPECT_EQ(show(py_add(I(1), I(2))), "Unsupported(\"work limit\")");
    EXPECT_EQ(show(py_lt(I(1), I(2))), "Unsupported(\"work limit\")");
    EXPECT_EQ(show(py_le(I(1), I(2))), "Unsupported(\"work limit\")");
    // Operations that count nothing still answer.
    EXPECT_EQ(show(py_pow(I(2), I(3))), "Int 8");
    EXPECT_TRUE(py_eq(I(1), F(1.0)));
    EXPECT_EQ(show(py_neg(I(1))), "Int -1");

    set_work_limit(kNoWorkLimit);
    EXPECT_TRUE(py_add(I(1), I(2)).ok());
    EXPECT_TRUE(work_limit_hit());  // only its reader clears it
}

TEST_F(WorkLimit, ExactlySixOperationsCountOneStepEach) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::uint64_t steps;
    };
    // `py_sub` counts its step even when the operand kinds are then refused, and division by zero
    // still counts. A `Fraction` plus a `Float` takes two steps.
    const Case cases[] = {
        {"py_add", [] { (void)py_add(I(1), I(2)); }, 1},
        {"py_sub", [] { (void)py_sub(S("a"), I(2)); }, 1},  // counted before the operands
        {"py_mul", [] { (void)py_mul(F(1), F(2)); }, 1},
        {"py_truediv", [] { (void)py_truediv(I(1), I(0)); }, 1},
        {"py_lt", [] { (void)py_lt(I(1), I(2)); }, 1},
        {"py_le", [] { (void)py_le(F(1), F(2)); }, 1},
        {"Fraction + Float", [] { (void)py_add(Q(1, 2), F(0.5)); }, 2},
        {"py_neg", [] { (void)py_neg(I(1)); }, 0},
        {"py_pow", [] { (void)py_pow(F(2), F(0.5)); }, 0},
        {"py_eq", [] { (void)py_eq(I(1), I(1)); }, 0},
        {"py_truthy", [] { (void)py_truthy(I(1)); }, 0},
        {"py_repr", [] { (void)py_repr(L({I(1)})); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is measured as a difference, so earlier steps don't matter.
        const std::uint64_t before = work_counter();
        c.run();
        EXPECT_EQ(work_counter() - before, c.steps);
    }
}

TEST_F(WorkLimit, CellsArePerThread) {
    // Only this thread is left without a step.
    set_work_limit(work_counter());  // this thread: no step left
    // `other_counter` starts at 1, so reading 0 afterwards shows that the other thread's counter
    // starts fresh.
    std::uint64_t other_counter = 1;
    bool other_ok = false;
    // Joining before the checks makes the captured variables safe to read. The new thread has no
    // limit, so its addition succeeds.
    std::thread([&] {
        other_counter = work_counter();
        other_ok = py_add(I(1), I(1)).ok();
    }).join();
    EXPECT_EQ(other_counter, 0u);
    EXPECT_TRUE(other_ok);
    // This thread's own limit still applies, so its addition fails.
    EXPECT_FALSE(py_add(I(1), I(1)).ok());
}

}  // namespace
}  // namespace ov
