#include "topics/water_quality/water_quality_constants.h"

namespace enveng {

using ov::new_float;
using ov::new_str;
using ov::new_tuple;
using ov::PyValue;

PyValue MG_PER_L() {
    return new_float(0.001);
}

PyValue REAERATION_METHODS() {
    // Per thread: the dict's use count is not atomic, so each thread holds its own. Churchill's
    // velocity exponent is the Float 1.0, so every entry raises u with a float power.
    thread_local const PyValue methods = ov::new_dict({
        {new_str("o_connor_dobbins"), new_tuple({new_float(3.93), new_float(0.5), new_float(1.5)})},
        {new_str("churchill"), new_tuple({new_float(5.026), new_float(1.0), new_float(1.67)})},
        {new_str("owens_gibbs"), new_tuple({new_float(5.32), new_float(0.67), new_float(1.85)})},
    });
    return methods;
}

}  // namespace enveng
