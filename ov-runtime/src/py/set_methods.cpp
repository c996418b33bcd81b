// The methods of sets. Every method works on a snapshot of the receiver's elements (A); a method
// that changes the set writes its new contents back under the write borrow. Membership is a
// linear scan with py_eq.
#include <optional>

#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/text.h"
#include "py/unique_values.h"

namespace ov {

namespace {

// A linear scan with py_eq, so union, intersection and the other multi-set methods take time
// proportional to the product of the sizes.
bool contains(const PyValues& items, const PyValue& x) {
    for (const PyValue& item : items)
        if (py_eq(item, x)) return true;
    return false;
}

// True when there are no groups, so intersection() with no arguments keeps every element.
bool in_every(const std::vector<PyValues>& groups, const PyValue& x) {
    for (const PyValues& group : groups)
        if (!contains(group, x)) return false;
    return true;
}

// False when there are no groups, so difference() with no arguments also keeps every element.
bool in_any(const std::vector<PyValues>& groups, const PyValue& x) {
    for (const PyValues& group : groups)
        if (contains(group, x)) return true;
    return false;
}

// "add", "remove" and "discard" take their argument as it is.
std::optional<PyResult> element_method(ListCell& cell, const PyValues& a, std::string_view name,
                                       std::span<const PyValue> args) {
    // Any other name falls through to set_method, which converts all the arguments.
    if (name != "add" && name != "remove" && name != "discard") return std::nullopt;
    OV_TRY(x, method_arg(args, name, 0));
    if (name == "add") {
        // Membership is checked on the snapshot; the write borrow is taken only for the push.
        if (!contains(a, x)) cell.write()->push_back(std::move(x));
        return new_none();
    }
    std::optional<std::size_t> at;
    // Only the first equal element is found, since a set holds no duplicates.
    for (std::size_t i = 0; i < a.size() && !at; ++i)
        if (py_eq(a[i], x)) at = i;
    if (!at) {
        // remove reports a missing element with a Key error carrying its repr; discard returns
        // None.
        if (name == "remove") return PyError::Key(py_repr(x));
        return new_none();
    }
    // removed outlives the inner block, so the element is released only after the write borrow
    // ends.
    PyValue removed;
    {
        auto items = cell.write();
        removed = std::move((*items)[*at]);
        items->erase(items->begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return new_none();
}

// Replaces the set's contents; the old elements are released after the borrow ends.
PyResult write_back(ListCell& cell, PyValues contents) {
    { cell.write()->swap(contents); }
    return new_none();
}

}  // namespace

// The snapshot is copied under a read borrow that ends with its block, before any method takes the
// write borrow.
PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args) {
    ListCell& cell = set.list_cell();
    PyValues a;
    { a = *cell.read(); }
    // add, remove and discard are handled before argument conversion, so add stores even a list
    // argument as one element.
    if (auto r = element_method(cell, a, name, args)) return std::move(*r);

    // Every other name converts all its arguments first, before the name is looked at.
    std::vector<PyValues> groups;
    groups.reserve(args.size());
    // A failed conversion returns before anything is changed.
    for (const PyValue& arg : args) {
        OV_TRY(items, py_to_vec(arg));
        groups.push_back(std::move(items));
    }
    // Only the methods that need exactly one other collection call this; they ignore any later
    // arguments.
    const auto first_group = [&]() -> Result<PyValues*> {
        if (groups.empty()) return PyError::Type(std::string(name) + "() missing an argument");
        return &groups.front();
    };

    // Removes the first stored element; emptiness is judged on the snapshot.
    if (name == "pop") {
        if (a.empty()) return PyError::Key("'pop from an empty set'");
        PyValue first;
        {
            auto items = cell.write();
            first = std::move(items->front());
            items->erase(items->begin());
        }
        return first;
    }
    if (name == "clear") return write_back(cell, {});
    if (name == "copy") return new_set(std::move(a));
    if (name == "union" || name == "update") {
        // Receiver elements come first, then new items in argument order, deduplicated across all
        // of out: {1, 2}.union([2, 3, 3]) gives 1, 2, 3.
        PyValues out = std::move(a);
        for (PyValues& group : groups)
            for (PyValue& item : group)
                if (!contains(out, item)) out.push_back(std::move(item));
        if (name == "update") return write_back(cell, std::move(out));
        return new_set(std::move(out));
    }
    if (name == "intersection" || name == "intersection_update" || name == "difference" ||
        name == "difference_update") {
        // One loop serves all four names: keep_common selects in_every for intersections and
        // !in_any for differences.
        const bool keep_common = name.starts_with("intersection");
        PyValues out;
        for (PyValue& x : a)
            if (keep_common ? in_every(groups, x) : !in_any(groups, x)) out.push_back(std::move(x));
        if (name.ends_with("_update")) return write_back(cell, std::move(out));
        return new_set(std::move(out));
    }
    if (name == "symmetric_difference") {
        OV_TRY(b_group, first_group());
        // The argument may repeat items, so it is deduplicated first; the receiver has no
        // duplicates. {1, 2} and [2, 3, 3] give 1, 3.
        const PyValues b = unique_values(std::move(*b_group));
        PyValues out;
        for (const PyValue& x : a)
            if (!contains(b, x)) out.push_back(x);
        for (const PyValue& y : b)
            if (!contains(a, y)) out.push_back(y);
        return new_set(std::move(out));
    }
    if (name == "issubset" || name == "issuperset" || name == "isdisjoint") {
        OV_TRY(b_group, first_group());
        const PyValues& b = *b_group;
        // Starts true, so an empty receiver is a subset of anything and disjoint from anything.
        // issuperset of an empty argument is also true.
        bool answer = true;
        if (name == "issubset") {
            for (const PyValue& x : a) answer = answer && contains(b, x);
        } else if (name == "issuperset") {
            for (const PyValue& y : b) answer = answer && contains(a, y);
        } else {
            for (const PyValue& x : a) answer = answer && !contains(b, x);
        }
        return new_bool(answer);
    }
    // Reached only after every argument converted, so a conversion error wins over this one.
    return PyError::Unsupported("method set." + std::string(name));
}

}  // namespace ov
