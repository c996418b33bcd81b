/*
 * Removes duplicates by comparing each item with every item kept so far, which is quadratic in the
 * number of items.
 */
#include "py/unique_values.h"

#include "py/compare.h"

namespace ov {

PyValues unique_values(PyValues items) {
    PyValues kept;
    kept.reserve(items.size());
    for (PyValue& item : items) {
        bool seen = false;
        for (const PyValue& k : kept) {
            if (py_eq(k, item)) {
                seen = true;
                break;
            }
        }
        if (!seen) kept.push_back(std::move(item));
    }
    return kept;
}

}  // namespace ov
