/*
 * Dispatches a method call by the receiver's kind: Str, List, Tuple, Dict and Set go to their own
 * method functions, while Pattern, Match, Expr and Poly go to the installed hook tables. Lists and
 * tuples share index and count through sequence_method, which works on a copy of the items. List
 * methods read what they need under a short read borrow, compare with no borrow held, take a write
 * borrow only for the change, and drop removed items after it ends. An unknown name gives
 * `Unsupported` "method .{name}".
 */
#include "py/methods.h"

#include <algorithm>
#include <optional>

#include "py/compare.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/str_methods.h"
#include "py/text.h"

namespace ov {

namespace {

PyError no_such_method(std::string_view name) {
    return PyError::Unsupported("method ." + std::string(name));
}

std::optional<std::size_t> position_of(const PyValues& items, const PyValue& x) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (py_eq(items[i], x)) return i;
    return std::nullopt;
}

// "index" and "count", shared by lists and tuples, over a snapshot of the items.
std::optional<PyResult> sequence_method(const PyValue& seq, std::string_view name,
                                        std::span<const PyValue> args) {
    // Any other name returns nothing so the caller tries its own names; the argument is not looked
    // at then.
    if (name != "index" && name != "count") return std::nullopt;
    OV_TRY(x, method_arg(args, name, 0));
    OV_TRY(items, py_to_vec(seq));
    if (name == "index") {
        if (auto i = position_of(items, x)) return new_int(static_cast<std::int64_t>(*i));
        return PyError::Value(py_repr(x) + " is not in list");
    }
    std::int64_t count = 0;
    // Each equal item counts; since py_eq makes 1, 1.0 and True equal, [1, 1.0, True].count(1) is
    // 3.
    for (const PyValue& item : items) count += py_eq(item, x) ? 1 : 0;
    return new_int(count);
}

PyResult list_pop(ListCell& cell, std::span<const PyValue> args) {
    std::size_t n;
    { n = cell.read()->size(); }
    // So pop on an empty list is `Index` even when its argument is not an integer.
    if (n == 0) return PyError::Index();  // before the argument is looked at
    std::size_t at = n - 1;
    if (!args.empty()) {
        OV_TRY(i, py_index(args[0]));
        // One wrap, no clamping: with n = 3, pop(-1) takes item 2, and pop(3) or pop(-4) is
        // `Index`.
        if (i < 0) i += static_cast<std::int64_t>(n);
        if (i < 0 || static_cast<std::uint64_t>(i) >= n) return PyError::Index();
        at = static_cast<std::size_t>(i);
    }
    // The item is moved out before the erase shifts the later items left.
    auto items = cell.write();
    PyValue item = std::move((*items)[at]);
    items->erase(items->begin() + static_cast<std::ptrdiff_t>(at));
    return item;
}

// "remove" and "discard": the first equal item goes; none is an error only for "remove".
PyResult list_remove(ListCell& cell, const PyValue& x, bool must_exist) {
    std::optional<std::size_t> at;
    { at = position_of(*cell.read(), x); }
    if (!at) {
        if (must_exist) return PyError::Value("list.remove(x): x not in list");
        return new_none();
    }
    // Declared outside the write scope so the removed item is released only after the write borrow
    // ends, as it may hold this very list.
    PyValue removed;
    {
        auto items = cell.write();
        removed = std::move((*items)[*at]);
        items->erase(items->begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return new_none();
}

}  // namespace

PyResult method_arg(std::span<const PyValue> args, std::string_view name, std::size_t i) {
    // A copy of the argument; a missing one is `Type`, for example "append() missing an argument".
    if (i < args.size()) return args[i];
    return PyError::Type(std::string(name) + "() missing an argument");
}

PyResult py_call_method(const PyValue& receiver, std::string_view name,
                        std::span<const PyValue> args) {
    switch (receiver.kind()) {
        case PyKind::Str:
            return py_str_method(receiver.as_str(), name, args);
        case PyKind::List:
            return list_method(receiver, name, args);
        case PyKind::Tuple:
            return tuple_method(receiver, name, args);
        case PyKind::Dict:
            return dict_method(receiver, name, args);
        case PyKind::Set:
            return set_method(receiver, name, args);
        case PyKind::Pattern:
            // A hook table that was never installed stops the process here with a fatal error
            // naming it.
            return regex_hooks().pattern_method(receiver, name, args);
        case PyKind::Match:
            return regex_hooks().match_method(receiver, name, args);
        case PyKind::Expr:
            return symbolic_hooks().expr_method(receiver, name, args);
        case PyKind::Poly:
            return symbolic_hooks().poly_method(receiver, name, args);
        default:
            return no_such_method(name);
    }
}

PyResult tuple_method(const PyValue& tuple, std::string_view name, std::span<const PyValue> args) {
    if (auto r = sequence_method(tuple, name, args)) return std::move(*r);
    return no_such_method(name);
}

PyResult list_method(const PyValue& list, std::string_view name, std::span<const PyValue> args) {
    if (auto r = sequence_method(list, name, args)) return std::move(*r);
    ListCell& cell = list.list_cell();
    if (name == "append") {
        OV_TRY(x, method_arg(args, name, 0));
        cell.write()->push_back(std::move(x));
        return new_none();
    }
    if (name == "extend") {
        OV_TRY(source, method_arg(args, name, 0));
        OV_TRY(items, py_to_vec(source));  // copied first: extending by itself doubles
        auto target = cell.write();
        target->insert(target->end(), std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
        return new_none();
    }
    if (name == "insert") {
        std::int64_t n;
        { n = static_cast<std::int64_t>(cell.read()->size()); }
        OV_TRY(index, method_arg(args, name, 0));
        OV_TRY(i, py_index(index));
        // Negative indexes wrap once and clamp at 0, and every index clamps at n. With n = 3: -1
        // inserts before the last item, -10 at the front, 10 at the end.
        const std::int64_t at = std::min(i >= 0 ? i : std::max<std::int64_t>(i + n, 0), n);
        // The item is fetched after the index, so a bad index is reported before a missing item.
        OV_TRY(x, method_arg(args, name, 1));
        auto items = cell.write();
        items->insert(items->begin() + at, std::move(x));
        return new_none();
    }
    if (name == "pop") return list_pop(cell, args);
    if (name == "popleft") {
        PyValue first;
        {
            auto items = cell.write();
            // An empty list returns `Index` from inside the borrow scope; otherwise the first item
            // is handed back after the borrow ends.
            if (items->empty()) return PyError::Index();
            first = std::move(items->front());
            items->erase(items->begin());
        }
        return first;
    }
    if (name == "remove" || name == "discard") {
        OV_TRY(x, method_arg(args, name, 0));
        return list_remove(cell, x, name == "remove");
    }
    if (name == "add") {
        OV_TRY(x, method_arg(args, name, 0));
        bool present;
        { present = position_of(*cell.read(), x).has_value(); }
        // Appends only when no py_eq-equal item exists, so add(1.0) on [1] changes nothing.
        if (!present) cell.write()->push_back(std::move(x));
        return new_none();
    }
    if (name == "update") {
        OV_TRY(source, method_arg(args, name, 0));
        OV_TRY(items, py_to_vec(source));
        // seen starts as a copy of the current items and grows with each accepted item, so
        // [1].update([2, 2, 1]) appends a single 2.
        PyValues seen;
        { seen = *cell.read(); }
        PyValues added;
        for (PyValue& item : items) {
            if (position_of(seen, item)) continue;  // also against items appended just before
            seen.push_back(item);
            added.push_back(std::move(item));
        }
        // All accepted items are appended under one write borrow, after every py_eq comparison is
        // done.
        auto target = cell.write();
        target->insert(target->end(), std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
        return new_none();
    }
    if (name == "clear") {
        PyValues old;
        { cell.write()->swap(old); }  // released after the borrow ends
        return new_none();
    }
    if (name == "reverse") {
        auto items = cell.write();
        std::reverse(items->begin(), items->end());
        return new_none();
    }
    if (name == "copy") return new_list(*cell.read());
    return no_such_method(name);
}

}  // namespace ov
