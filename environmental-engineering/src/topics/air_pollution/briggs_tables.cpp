// The Briggs (1973) coefficient tables and the stability texts, one copy per thread: runtime
// values carry non-atomic use counts and must never cross threads.
#include "topics/air_pollution/briggs_tables.h"

#include <initializer_list>
#include <utility>

namespace enveng {
namespace {

using ov::new_float;
using ov::new_str;
using ov::new_tuple;
using ov::PyValue;

PyValue row(double a, double b, double p) {
    return new_tuple({new_float(a), new_float(b), new_float(p)});
}

// One table entry: the class text and its (row_y, row_z) pair.
ov::PyPair entry(const char* cls, PyValue row_y, PyValue row_z) {
    return {new_str(cls), new_tuple({std::move(row_y), std::move(row_z)})};
}

PyValue texts(std::initializer_list<const char*> words) {
    ov::PyValues items;
    for (const char* word : words) items.push_back(new_str(word));
    return new_tuple(std::move(items));
}

}  // namespace

PyValue STABILITY_CLASSES() {
    thread_local const PyValue classes = texts({"a", "b", "c", "d", "e", "f"});
    return classes;
}

PyValue STABILITY_CONDITIONS() {
    thread_local const PyValue conditions =
        texts({"strong", "moderate", "slight", "overcast", "night_cloudy", "night_clear"});
    return conditions;
}

PyValue BRIGGS_RURAL() {
    //             sigma_y (a, b, p)        sigma_z (a, b, p)
    thread_local const PyValue table = ov::new_dict({
        entry("a", row(0.22, 0.0001, -0.5), row(0.2, 0.0, 1.0)),
        entry("b", row(0.16, 0.0001, -0.5), row(0.12, 0.0, 1.0)),
        entry("c", row(0.11, 0.0001, -0.5), row(0.08, 0.0002, -0.5)),
        entry("d", row(0.08, 0.0001, -0.5), row(0.06, 0.0015, -0.5)),
        entry("e", row(0.06, 0.0001, -0.5), row(0.03, 0.0003, -1.0)),
        entry("f", row(0.04, 0.0001, -0.5), row(0.016, 0.0003, -1.0)),
    });
    return table;
}

PyValue BRIGGS_URBAN() {
    //             sigma_y (a, b, p)        sigma_z (a, b, p)
    thread_local const PyValue table = ov::new_dict({
        entry("a", row(0.32, 0.0004, -0.5), row(0.24, 0.001, 0.5)),
        entry("b", row(0.32, 0.0004, -0.5), row(0.24, 0.001, 0.5)),
        entry("c", row(0.22, 0.0004, -0.5), row(0.2, 0.0, 1.0)),
        entry("d", row(0.16, 0.0004, -0.5), row(0.14, 0.0003, -0.5)),
        entry("e", row(0.11, 0.0004, -0.5), row(0.08, 0.0015, -0.5)),
        entry("f", row(0.11, 0.0004, -0.5), row(0.08, 0.0015, -0.5)),
    });
    return table;
}

}  // namespace enveng
