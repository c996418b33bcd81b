/*
 * Holds the out-of-line parts of the value model: the thread-local block counter, the fatal stops
 * for misused borrows, kinds and results, the release of a block use, type names, and the
 * constructors of this module's block kinds. Each constructor allocates its block with a use count
 * of one and wraps it with from_block or make_str, so the new value owns that single use.
 * new_fraction and int_result normalize their numbers before wrapping them.
 */
#include "py/value.h"

#include <cstring>
#include <new>
#include <string>

#include "py/big_values.h"
#include "pyfrac/bigint.h"

namespace ov {

namespace detail {

// Raised by every Block constructor and lowered by every Block destructor, so it counts the blocks
// alive on this thread.
constinit thread_local std::int64_t live_block_count = 0;

void borrow_conflict(bool writing) {
    fatal_stop(writing ? "a container was changed while it was borrowed"
                       : "a container was read while it was being changed");
}

void wrong_kind(PyKind wanted, PyKind actual) {
    fatal_stop(std::string("a value of kind ") + type_name(actual) + " was used as " +
               type_name(wanted));
}

void bad_result_access(bool wanted_value) {
    fatal_stop(wanted_value ? "the value of a failed result was used"
                            : "the error of a successful result was used");
}

}  // namespace detail

void release_block(Block* block) noexcept {
    // The virtual destructor releases the block's contents. For a StrBlock, the class's operator
    // delete frees the single raw allocation made in make.
    if (--block->uses == 0) delete block;
}

const char* type_name(PyKind kind) {
    switch (kind) {
        case PyKind::None:
            return "NoneType";
        case PyKind::Bool:
            return "bool";
        case PyKind::Int:
            return "int";
        case PyKind::LongInt:
            // A LongInt reports "int" just like Int, so messages do not show which representation
            // is used.
            return "int";
        case PyKind::Float:
            return "float";
        case PyKind::Complex:
            return "complex";
        case PyKind::Fraction:
            return "Fraction";
        case PyKind::Str:
            return "str";
        case PyKind::List:
            return "list";
        case PyKind::Tuple:
            return "tuple";
        case PyKind::Dict:
            return "dict";
        case PyKind::Set:
            return "set";
        case PyKind::Function:
            return "function";
        case PyKind::Pattern:
            return "re.Pattern";
        case PyKind::Match:
            return "re.Match";
        case PyKind::Expr:
            return "Expr";
        case PyKind::Poly:
            return "Poly";
        case PyKind::Mpf:
            return "mpf";
        case PyKind::End:
            return "end marker";
    }
    return "unknown";
}

const char* type_name(const PyValue& value) {
    return type_name(value.kind());
}

StrBlock* StrBlock::make(std::string_view text) {
    // One allocation holds the header followed directly by the bytes, with no terminator; data()
    // is meaningful only together with the length stored in the value.
    void* memory = ::operator new(sizeof(StrBlock) + text.size());
    auto* block = ::new (memory) StrBlock();
    // The copy is skipped for empty text, whose data pointer may be null.
    if (!text.empty())
        std::memcpy(static_cast<char*>(memory) + sizeof(StrBlock), text.data(), text.size());
    return block;
}

PyValue new_str(std::string_view text) {
    return PyValue::make_str(StrBlock::make(text), text.size());
}

PyValue new_list(PyValues items) {
    return PyValue::from_block(PyKind::List, new ListCell(std::move(items)));
}

PyValue new_float_list(std::span<const double> values) {
    PyValues items;
    items.reserve(values.size());
    for (double x : values) items.push_back(new_float(x));
    return new_list(std::move(items));
}

PyValue new_tuple(PyValues items) {
    return PyValue::from_block(PyKind::Tuple, new TupleBlock(std::move(items)));
}

PyValue new_dict(PyPairs pairs) {
    return PyValue::from_block(PyKind::Dict, new DictCell(std::move(pairs)));
}

PyValue new_set(PyValues items) {
    return PyValue::from_block(PyKind::Set, new ListCell(std::move(items)));
}

PyValue new_function(FunctionBody body, PyValues captured) {
    return PyValue::from_block(PyKind::Function, new FunctionBlock(body, std::move(captured)));
}

PyValue new_fraction(mpq_class value) {
    // A zero denominator stops the process instead of returning an error. canonicalize reduces the
    // fraction and moves the sign to the numerator, so 4/-6 becomes -2/3.
    if (sgn(value.get_den()) == 0) fatal_stop("a fraction with a zero denominator");
    value.canonicalize();
    return PyValue::from_block(PyKind::Fraction, new FractionBlock(std::move(value)));
}

PyValue int_result(mpz_class value) {
    // When mpz_to_i64 yields a value, the result is an inline Int. A LongInt block is allocated
    // only when it yields none.
    if (auto small = mpz_to_i64(value)) return new_int(*small);
    return PyValue::from_block(PyKind::LongInt, new LongIntBlock(std::move(value)));
}

}  // namespace ov
