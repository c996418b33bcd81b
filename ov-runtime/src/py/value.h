#pragma once
// PyValue: the runtime's dynamic value with Python semantics.
//
// A procedure is written one runtime call per operation of its source; the first error ends it
// and is passed up unchanged (see py/result.h for the macros):
//
//     // v = q / a if q > 0 else 0.0, then v * 1.5
//     PyResult velocity(const PyValue& q, const PyValue& a) {
//         OV_TRY(positive, py_lt(new_int(0), q));      // counts one work step
//         if (!positive) return new_float(0.0);
//         OV_TRY(v, py_truediv(q, a));                  // ZeroDivision for a == 0
//         return py_mul(v, new_float(1.5));
//     }
//
// Ownership. A PyValue is a 24-byte RAII handle: an 8-bit kind tag and a 16-byte payload. None,
// Bool, Int, Float and Complex live inline and never allocate. Every other kind points at a shared
// payload block with an intrusive, non-atomic use count: copying a value adds one (`py_clone`),
// destroying it subtracts one (`drop_value`) and the last release frees the block and releases
// what it holds. Values never cross threads.
//
// Operations borrow their operands (`const PyValue&`) and return new values or copies. Lists, dicts
// and sets are shared and mutable through every handle: look at their contents only through
// `cell.read()` and change them only through `cell.write()`. A write while anyone reads, or a read
// while someone writes, is a broken invariant of the program and throws `FatalStop`.
//
//     auto items = list.list_cell().read();          // read borrow until `items` goes away
//     for (const PyValue& item : *items) { ... }
//     list.list_cell().write()->push_back(new_int(5)); // write borrow for one statement
//
// Kinds whose payloads other modules define (Pattern, Match, Expr, Poly, Mpf) derive their block
// from `Block`, are wrapped with `PyValue::from_block` and read back with `payload<T>()`.
//
// The big-number kinds, LongInt and Fraction, are reached through py/big_values.h: only the files
// that work with their numbers include it, and with it GMP's C++ header.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/fatal.h"
#include "py/result.h"

namespace ov {

// The 18 kinds with their fixed tags, and the end marker that an iteration step returns when no
// item is left (never stored in a container, never an operand).
enum class PyKind : std::uint8_t {
    None = 0,
    Bool = 1,
    Int = 2,
    LongInt = 3,
    Float = 4,
    Complex = 5,
    Fraction = 6,
    Str = 7,
    List = 8,
    Tuple = 9,
    Dict = 10,
    Set = 11,
    Function = 12,
    Pattern = 13,
    Match = 14,
    Expr = 15,
    Poly = 16,
    Mpf = 17,
    End = 255,
};

// The type name the runtime prints: "NoneType", "bool", "int", "float", "complex", "Fraction",
// "str", "list", "tuple", "dict", "set", "function", "re.Pattern", "re.Match", "Expr", "Poly",
// "mpf" (a LongInt is an "int").
const char* type_name(PyKind kind);

struct ComplexParts {
    double re;
    double im;
};

// ---------------------------------------------------------------------------------------------
// Shared payload blocks

namespace detail {
// Blocks alive on this thread; tests check with it that containers release what they hold.
extern constinit thread_local std::int64_t live_block_count;
[[noreturn]] void borrow_conflict(bool writing);
[[noreturn]] void wrong_kind(PyKind wanted, PyKind actual);
}  // namespace detail

// The number of payload blocks currently alive on the calling thread.
inline std::int64_t live_blocks() noexcept {
    return detail::live_block_count;
}

// Base of every payload block: the use count, then the contents in the derived block. The last
// release deletes the block through the virtual destructor, which releases the contents.
struct Block {
    std::uint64_t uses = 1;

    Block() noexcept { ++detail::live_block_count; }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    virtual ~Block() { --detail::live_block_count; }
};

inline void retain_block(Block* block) noexcept {
    // A count that would wrap is unrecoverable: stop the process at once, without unwinding.
    if (++block->uses == 0) [[unlikely]]
        std::abort();
}

// Gives up one use; the last frees the block.
void release_block(Block* block) noexcept;

struct LongIntBlock;
struct FractionBlock;
struct StrBlock;
struct ListCell;
struct TupleBlock;
struct DictCell;
struct FunctionBlock;

// ---------------------------------------------------------------------------------------------
// The value

class PyValue {
  public:
    PyValue() noexcept : tag_(PyKind::None) { u_.w = Words{0, 0}; }
    PyValue(const PyValue& other) noexcept : tag_(other.tag_) {
        u_.w = other.u_.w;
        if (holds_block()) retain_block(u_.h.block);
    }
    PyValue(PyValue&& other) noexcept : tag_(other.tag_) {
        u_.w = other.u_.w;
        other.tag_ = PyKind::None;
    }
    PyValue& operator=(const PyValue& other) noexcept {
        // Take the new share before giving up the old one: the old value may own `other`.
        PyValue copy(other);
        swap(copy);
        return *this;
    }
    PyValue& operator=(PyValue&& other) noexcept {
        PyValue taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~PyValue() {
        if (holds_block()) release_block(u_.h.block);
    }
    void swap(PyValue& other) noexcept {
        std::swap(tag_, other.tag_);
        const Words w = u_.w;
        u_.w = other.u_.w;
        other.u_.w = w;
    }

    PyKind kind() const noexcept { return tag_; }
    bool is(PyKind kind) const noexcept { return tag_ == kind; }
    bool is_end() const noexcept { return tag_ == PyKind::End; }
    // Bool or Int: a small integer.
    bool is_small_int() const noexcept { return tag_ == PyKind::Bool || tag_ == PyKind::Int; }
    // Bool, Int or LongInt.
    bool is_integer() const noexcept { return is_small_int() || tag_ == PyKind::LongInt; }

    // Accessors. Asking a value for a payload of another kind is a broken invariant (FatalStop).
    bool as_bool() const {
        check(PyKind::Bool);
        return u_.i != 0;
    }
    std::int64_t as_int() const {
        check(PyKind::Int);
        return u_.i;
    }
    // The integer of a Bool (0 or 1) or an Int.
    std::int64_t small_int() const {
        if (tag_ == PyKind::Int) return u_.i;
        check(PyKind::Bool);
        return u_.i;
    }
    double as_float() const {
        check(PyKind::Float);
        return u_.f;
    }
    ComplexParts as_complex() const {
        check(PyKind::Complex);
        return u_.c;
    }
    std::string_view as_str() const;
    // The numbers of a LongInt (`const mpz_class&`) and of a Fraction (`const mpq_class&`),
    // defined in py/big_values.h.
    const auto& long_int() const;
    const auto& fraction() const;
    ListCell& list_cell() const;  // List or Set
    const std::vector<PyValue>& tuple_items() const;
    DictCell& dict_cell() const;
    const FunctionBlock& function() const;

    // The payload block of a kind that has one, else nullptr.
    Block* block() const noexcept { return holds_block() ? u_.h.block : nullptr; }
    // The block of a kind defined in another module (Pattern, Match, Expr, Poly, Mpf).
    template <class T>
    T& payload() const {
        if (!holds_block()) detail::wrong_kind(PyKind::Pattern, tag_);
        return *static_cast<T*>(u_.h.block);
    }
    // Wraps a block made by another module, taking over one use count. Only for the kinds whose
    // payload is a block alone (not Str).
    static PyValue from_block(PyKind kind, Block* block) noexcept {
        PyValue v;
        v.tag_ = kind;
        v.u_.w = Words{reinterpret_cast<std::uintptr_t>(block), 0};
        return v;
    }

    static PyValue make_bool(bool b) noexcept {
        PyValue v;
        v.tag_ = PyKind::Bool;
        v.u_.w = Words{b ? 1u : 0u, 0};
        return v;
    }
    static PyValue make_int(std::int64_t i) noexcept {
        PyValue v;
        v.tag_ = PyKind::Int;
        v.u_.w = Words{static_cast<std::uint64_t>(i), 0};
        return v;
    }
    static PyValue make_float(double f) noexcept {
        PyValue v;
        v.tag_ = PyKind::Float;
        v.u_.w = Words{std::bit_cast<std::uint64_t>(f), 0};
        return v;
    }
    static PyValue make_complex(double re, double im) noexcept {
        PyValue v;
        v.tag_ = PyKind::Complex;
        v.u_.w = Words{std::bit_cast<std::uint64_t>(re), std::bit_cast<std::uint64_t>(im)};
        return v;
    }
    static PyValue make_str(StrBlock* block, std::uint64_t byte_length) noexcept;
    static PyValue make_end() noexcept {
        PyValue v;
        v.tag_ = PyKind::End;
        return v;
    }

  private:
    // The payload is written and copied as one 16-byte unit: a value built with two 8-byte stores
    // and then copied as one 16-byte load would stall store forwarding on every operation.
#if defined(__GNUC__)
    typedef std::uint64_t Words __attribute__((vector_size(16), aligned(8)));
#else
    struct Words {
        std::uint64_t lo, hi;
    };
#endif
    union Payload {
        Words w;
        std::int64_t i;  // Bool (0 or 1) and Int
        double f;
        ComplexParts c;
        struct {
            Block* block;
            std::uint64_t len;  // byte length of a Str
        } h;
    };

    // Tags 3 (LongInt) and 6..17 carry a block.
    static constexpr std::uint32_t kBlockKinds = (1u << 3) | (0xFFFu << 6);

    bool holds_block() const noexcept {
        const auto t = static_cast<std::uint32_t>(tag_);
        return t < 32 && ((kBlockKinds >> t) & 1u) != 0;
    }
    void check(PyKind wanted) const {
        if (tag_ != wanted) [[unlikely]]
            detail::wrong_kind(wanted, tag_);
    }

    PyKind tag_;
    Payload u_;
};

static_assert(sizeof(PyValue) == 24, "a value is a tag and two machine words");

using PyValues = std::vector<PyValue>;
using PyPair = std::pair<PyValue, PyValue>;
using PyPairs = std::vector<PyPair>;

// ---------------------------------------------------------------------------------------------
// Borrow guards of the mutable containers. Borrow state: 0 free, n > 0 readers, -1 one writer.

template <class T>
class ReadBorrow {
  public:
    ReadBorrow(std::int64_t& state, const T& data) : state_(state), data_(data) {
        if (state_ < 0) detail::borrow_conflict(false);
        ++state_;
    }
    ~ReadBorrow() { --state_; }
    ReadBorrow(const ReadBorrow&) = delete;
    ReadBorrow& operator=(const ReadBorrow&) = delete;

    const T& operator*() const { return data_; }
    const T* operator->() const { return &data_; }

  private:
    std::int64_t& state_;
    const T& data_;
};

template <class T>
class WriteBorrow {
  public:
    WriteBorrow(std::int64_t& state, T& data) : state_(state), data_(data) {
        if (state_ != 0) detail::borrow_conflict(true);
        state_ = -1;
    }
    ~WriteBorrow() { state_ = 0; }
    WriteBorrow(const WriteBorrow&) = delete;
    WriteBorrow& operator=(const WriteBorrow&) = delete;

    T& operator*() const { return data_; }
    T* operator->() const { return &data_; }

  private:
    std::int64_t& state_;
    T& data_;
};

// ---------------------------------------------------------------------------------------------
// The blocks of this module's kinds

// Immutable UTF-8 bytes stored right after the block header; the length lives in the value.
struct StrBlock final : Block {
    static StrBlock* make(std::string_view text);
    const char* data() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    static void operator delete(void* p) { ::operator delete(p); }

  private:
    StrBlock() = default;
};

// Payload of List and Set (a set's elements are distinct by py_eq, in insertion order).
struct ListCell final : Block {
    explicit ListCell(PyValues items) : items_(std::move(items)) {}
    ReadBorrow<PyValues> read() { return ReadBorrow<PyValues>(borrow_, items_); }
    WriteBorrow<PyValues> write() { return WriteBorrow<PyValues>(borrow_, items_); }
    std::int64_t borrow_state() const noexcept { return borrow_; }

  private:
    std::int64_t borrow_ = 0;
    PyValues items_;
};

// Payload of Tuple: never changed after construction, so no borrow state.
struct TupleBlock final : Block {
    explicit TupleBlock(PyValues v) : items(std::move(v)) {}
    const PyValues items;
};

// Payload of Dict: (key, value) pairs in insertion order; look-up is a linear scan with py_eq.
struct DictCell final : Block {
    explicit DictCell(PyPairs pairs) : pairs_(std::move(pairs)) {}
    ReadBorrow<PyPairs> read() { return ReadBorrow<PyPairs>(borrow_, pairs_); }
    WriteBorrow<PyPairs> write() { return WriteBorrow<PyPairs>(borrow_, pairs_); }
    std::int64_t borrow_state() const noexcept { return borrow_; }

  private:
    std::int64_t borrow_ = 0;
    PyPairs pairs_;
};

// A closure made by a procedure: a native body and the values it captured. The body receives the
// captured values and the call's arguments (a missing argument reads as None: `arg_or_none`).
using FunctionBody = PyResult (*)(std::span<const PyValue> captured, std::span<const PyValue> args);

struct FunctionBlock final : Block {
    FunctionBlock(FunctionBody b, PyValues c) : body(b), captured(std::move(c)) {}
    const FunctionBody body;
    const PyValues captured;
};

// ---------------------------------------------------------------------------------------------
// Constructors. Each takes over what it is given.

inline PyValue new_none() noexcept {
    return PyValue();
}
inline PyValue new_bool(bool b) noexcept {
    return PyValue::make_bool(b);
}
inline PyValue new_int(std::int64_t i) noexcept {
    return PyValue::make_int(i);
}
inline PyValue new_float(double f) noexcept {
    return PyValue::make_float(f);
}
inline PyValue new_complex(double re, double im) noexcept {
    return PyValue::make_complex(re, im);
}
inline PyValue end_marker() noexcept {
    return PyValue::make_end();
}

// A Str holding a copy of the UTF-8 bytes.
PyValue new_str(std::string_view text);
PyValue new_list(PyValues items);
// A List of Float values.
PyValue new_float_list(std::span<const double> values);
PyValue new_tuple(PyValues items);
// A Dict of the pairs in the given order, without a duplicate check.
PyValue new_dict(PyPairs pairs);
// A Set of exactly these elements, in order, without a duplicate check (callers pass distinct
// elements; `unique_values` makes them so).
PyValue new_set(PyValues items);
PyValue new_function(FunctionBody body, PyValues captured);

// Argument i of a call, or None when the caller passed fewer.
inline PyValue arg_or_none(std::span<const PyValue> args, std::size_t i) {
    return i < args.size() ? args[i] : PyValue();
}

// The release family of the runtime, kept as thin names: copying a value is `py_clone`, releasing
// it `drop_value` (containers release their elements, in order, at their last release).
inline PyValue py_clone(const PyValue& value) noexcept {
    return value;
}
inline void drop_value(PyValue value) noexcept {
    (void)value;
}

const char* type_name(const PyValue& value);

// ---------------------------------------------------------------------------------------------
// Inline accessors

inline PyValue PyValue::make_str(StrBlock* block, std::uint64_t byte_length) noexcept {
    PyValue v;
    v.tag_ = PyKind::Str;
    v.u_.w = Words{reinterpret_cast<std::uintptr_t>(block), byte_length};
    return v;
}

inline std::string_view PyValue::as_str() const {
    check(PyKind::Str);
    return {static_cast<const StrBlock*>(u_.h.block)->data(), static_cast<std::size_t>(u_.h.len)};
}

inline ListCell& PyValue::list_cell() const {
    if (tag_ != PyKind::List && tag_ != PyKind::Set) [[unlikely]]
        detail::wrong_kind(PyKind::List, tag_);
    return *static_cast<ListCell*>(u_.h.block);
}

inline const std::vector<PyValue>& PyValue::tuple_items() const {
    check(PyKind::Tuple);
    return static_cast<const TupleBlock*>(u_.h.block)->items;
}

inline DictCell& PyValue::dict_cell() const {
    check(PyKind::Dict);
    return *static_cast<DictCell*>(u_.h.block);
}

inline const FunctionBlock& PyValue::function() const {
    check(PyKind::Function);
    return *static_cast<const FunctionBlock*>(u_.h.block);
}

}  // namespace ov
