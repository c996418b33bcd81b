/*
 * Reads and writes the items of containers, dispatching on the container's kind. Str positions
 * count characters and are turned into byte offsets by walking the UTF-8, so each Str subscript or
 * slice costs passes over the text. Dict keys are found by a linear py_eq scan in insertion order
 * under a read borrow that ends before any write borrow is taken, and replaced values are dropped
 * only after the write borrow ends. Match subscripts go to the regex hook table.
 */
#include "py/items.h"

#include <algorithm>
#include <optional>

#include "py/compare.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/text.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

// The subscript wrapped once against n; an index still outside 0..n-1 is `Index` (never clamped).
Result<std::size_t> wrapped_index(const PyValue& subscript, std::size_t n) {
    OV_TRY(i, py_index(subscript));
    // With n = 3: -1 wraps to 2, while 3 stays 3 and -4 wraps to -1, and both of those then fail
    // the range check.
    if (i < 0) i += static_cast<std::int64_t>(n);
    const auto u = static_cast<std::uint64_t>(i);  // a negative index becomes huge
    if (u >= n) return PyError::Index();
    return static_cast<std::size_t>(u);
}

PyResult str_item(std::string_view text, const PyValue& subscript) {
    // Two passes: one counts characters for the wrap, then a walk of i characters finds the byte
    // offset. For "héllo"[1], pos stops at byte 1 and the two-byte character there is returned.
    OV_TRY(i, wrapped_index(subscript, count_code_points(text)));
    std::size_t pos = 0;
    for (; i > 0; --i) pos += utf8_char_at(text, pos).size;
    return new_str(text.substr(pos, utf8_char_at(text, pos).size));
}

std::optional<std::size_t> find_key(const PyPairs& pairs, const PyValue& key) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (py_eq(pairs[i].first, key)) return i;
    return std::nullopt;
}

// The byte offset of character `index`, or the text's end when it has fewer characters.
std::size_t byte_offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (; index > 0 && pos < text.size(); --index) pos += utf8_char_at(text, pos).size;
    return pos;
}

// Start and stop of a slice of n items: each wrapped once, then clamped to 0..n.
std::pair<std::size_t, std::size_t> slice_bounds(std::int64_t start, std::int64_t stop,
                                                 std::size_t n) {
    const auto clamp = [n](std::int64_t i) -> std::size_t {
        // With n = 5: start -2 becomes 3, stop 10 clamps to 5, and start -9 wraps to -4 and clamps
        // to 0.
        const auto len = static_cast<std::int64_t>(n);
        if (i < 0) i += len;
        return static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, len));
    };
    return {clamp(start), clamp(stop)};
}

}  // namespace

PyResult py_getitem(const PyValue& container, const PyValue& subscript) {
    switch (container.kind()) {
        case PyKind::Str:
            return str_item(container.as_str(), subscript);
        case PyKind::List: {
            auto items = container.list_cell().read();
            OV_TRY(i, wrapped_index(subscript, items->size()));
            return (*items)[i];
        }
        case PyKind::Tuple: {
            const PyValues& items = container.tuple_items();
            OV_TRY(i, wrapped_index(subscript, items.size()));
            return items[i];
        }
        case PyKind::Dict: {
            auto pairs = container.dict_cell().read();
            if (auto i = find_key(*pairs, subscript)) return (*pairs)[*i].second;
            return PyError::Key(py_repr(subscript));
        }
        case PyKind::Match:
            return regex_hooks().match_group(container, subscript);
        default:
            return PyError::Type("object is not subscriptable");
    }
}

PyStatus py_setitem(const PyValue& container, const PyValue& subscript, PyValue value) {
    switch (container.kind()) {
        case PyKind::List: {
            ListCell& cell = container.list_cell();
            std::size_t n;
            { n = cell.read()->size(); }
            OV_TRY(i, wrapped_index(subscript, n));
            // The old element is released after the borrow ends: it may hold this very list.
            PyValue old = std::exchange((*cell.write())[i], std::move(value));
            return {};
        }
        case PyKind::Dict: {
            DictCell& cell = container.dict_cell();
            // Find the key under a read borrow (py_eq may read containers, this one included),
            // then write.
            std::optional<std::size_t> at;
            { at = find_key(*cell.read(), subscript); }
            if (at) {
                PyValue old = std::exchange((*cell.write())[*at].second, std::move(value));
            } else {
                // A new key goes at the end, keeping the insertion order that lookups and
                // iteration follow.
                cell.write()->emplace_back(subscript, std::move(value));
            }
            return {};
        }
        default:
            return PyError::Type("object does not support item assignment");
    }
}

PyResult py_getslice(const PyValue& value, std::int64_t start, std::int64_t stop) {
    if (value.is(PyKind::Str)) {
        // By characters, never by bytes.
        const std::string_view text = value.as_str();
        const auto [from, to] = slice_bounds(start, stop, count_code_points(text));
        // Empty or reversed bounds give an empty Str without walking the text.
        if (from >= to) return new_str("");
        const std::size_t begin = byte_offset(text, from);
        // The end offset is measured from begin, not from the text's start. For "héllo"[1:3]:
        // begin is byte 1, the two characters after it span 3 bytes, so the result is "él".
        const std::size_t end = begin + byte_offset(text.substr(begin), to - from);
        return new_str(text.substr(begin, end - begin));
    }
    OV_TRY(items, py_to_vec(value));
    const auto [from, to] = slice_bounds(start, stop, items.size());
    PyValues part;
    if (from < to) {
        part.reserve(to - from);
        // items is this call's own vector from py_to_vec, so its elements can be moved out.
        for (std::size_t i = from; i < to; ++i) part.push_back(std::move(items[i]));
    }
    if (value.is(PyKind::Tuple)) return new_tuple(std::move(part));
    return new_list(std::move(part));
}

Result<bool> py_contains(const PyValue& container, const PyValue& item) {
    switch (container.kind()) {
        case PyKind::Str:
            if (!item.is(PyKind::Str)) return PyError::Type("a str is required");
            // A plain byte search; an empty Str item is found in any Str, since find of an empty
            // view returns 0.
            return container.as_str().find(item.as_str()) != std::string_view::npos;
        case PyKind::Dict:
            // Only keys are tested, by the same py_eq scan as a lookup, so 1.0 in a dict keyed by
            // 1 is true.
            return find_key(*container.dict_cell().read(), item).has_value();
        default: {
            // A List is searched in a copy taken at the start.
            OV_TRY(items, py_to_vec(container));
            for (const PyValue& x : items)
                if (py_eq(x, item)) return true;
            return false;
        }
    }
}

}  // namespace ov
