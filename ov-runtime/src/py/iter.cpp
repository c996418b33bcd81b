#include "py/iter.h"

#include "py/convert.h"

namespace ov {

PyValue PyIter::next() {
    if (list_.is(PyKind::List)) {
        // Live: the length is read anew at every step, under a read borrow for the step only.
        PyValue item = end_marker();
        {
            auto items = list_.list_cell().read();
            if (index_ < items->size()) item = (*items)[index_];
        }
        ++index_;
        return item;
    }
    if (index_ >= items_.size()) return end_marker();
    return std::move(items_[index_++]);
}

Result<PyIter> py_iter(const PyValue& value) {
    if (value.is(PyKind::List)) return PyIter::live(value);
    OV_TRY(items, py_to_vec(value));
    return PyIter::snapshot(std::move(items));
}

}  // namespace ov
