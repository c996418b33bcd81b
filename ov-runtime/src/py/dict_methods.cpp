// The methods of dicts. Look-up is a linear scan of the entries in insertion order by py_eq; the
// first equal key wins.
#include <optional>

#include "py/compare.h"
#include "py/items.h"
#include "py/methods.h"
#include "py/text.h"

namespace ov {

namespace {

std::optional<std::size_t> key_position(const PyPairs& pairs, const PyValue& key) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (py_eq(pairs[i].first, key)) return i;
    return std::nullopt;
}

}  // namespace

PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args) {
    DictCell& cell = dict.dict_cell();
    if (name == "get") {
        OV_TRY(key, method_arg(args, name, 0));
        {
            auto pairs = cell.read();
            if (auto at = key_position(*pairs, key)) return (*pairs)[*at].second;
        }
        return args.size() > 1 ? args[1] : new_none();
    }
    if (name == "pop") {
        OV_TRY(key, method_arg(args, name, 0));
        std::optional<std::size_t> at;
        { at = key_position(*cell.read(), key); }
        if (!at) {
            if (args.size() > 1) return args[1];
            return PyError::Key(py_repr(key));
        }
        PyPair removed;
        {
            auto pairs = cell.write();
            removed = std::move((*pairs)[*at]);
            pairs->erase(pairs->begin() + static_cast<std::ptrdiff_t>(*at));
        }
        return std::move(removed.second);
    }
    if (name == "keys" || name == "values" || name == "items") {
        auto pairs = cell.read();
        PyValues out;
        out.reserve(pairs->size());
        for (const PyPair& pair : *pairs) {
            if (name == "keys") {
                out.push_back(pair.first);
            } else if (name == "values") {
                out.push_back(pair.second);
            } else {
                out.push_back(new_tuple({pair.first, pair.second}));
            }
        }
        return new_list(std::move(out));
    }
    if (name == "copy") return new_dict(*cell.read());
    if (name == "clear") {
        PyPairs old;
        { cell.write()->swap(old); }  // released after the borrow ends
        return new_none();
    }
    if (name == "update") {
        OV_TRY(other, method_arg(args, name, 0));
        if (!other.is(PyKind::Dict)) return PyError::Unsupported("dict.update with a non-dict");
        // The argument's entries are copied first, so a dict updated from itself reads a snapshot
        // instead of its own entries while they are written (and stays as it was).
        PyPairs entries;
        { entries = *other.dict_cell().read(); }
        for (PyPair& entry : entries)
            OV_CHECK(py_setitem(dict, entry.first, std::move(entry.second)));
        return new_none();
    }
    return PyError::Unsupported("method ." + std::string(name));
}

}  // namespace ov
