// Output normalisation: numbers to 12 significant digits, everything else as the rules say.
#include "kit/finish_outputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/non_finite.h"
#include "py/big_values.h"
#include "py/text.h"

namespace {

using ov::new_float;
using ov::new_int;
using ov::new_list;
using ov::new_str;
using ov::PyValue;

using harness::kInf;

// Floats are rounded to 12 significant digits, so 123456789.123456789 becomes 123456789.123. Minus
// zero becomes 0.0. Ints, bools, text, None, NaN and infinities come back as they are. Tuples
// become lists, recursively. Fractions and a zero complex become floats.
TEST(NormaliseOutputValue, Table) {
    struct Case {
        const char* name;
        PyValue value;
        const char* repr;  // of the result
    };
    const Case cases[] = {
        {"0.1 + 0.2", new_float(0.1 + 0.2), "0.3"},
        {"a third", new_float(1.0 / 3.0), "0.333333333333"},
        {"many digits", new_float(123456789.123456789), "123456789.123"},
        {"small", new_float(1.5e-7), "1.5e-07"},
        {"minus zero", new_float(-0.0), "0.0"},
        {"integer zero stays an integer", new_int(0), "0"},
        {"integer", new_int(123456789012345), "123456789012345"},
        {"bool", ov::new_bool(true), "True"},
        {"text", new_str("A-B"), "'A-B'"},
        {"none", PyValue(), "None"},
        {"nan", new_float(std::numeric_limits<double>::quiet_NaN()), "nan"},
        {"infinity", new_float(-kInf), "-inf"},
        {"tuple to list", ov::new_tuple({new_int(1), new_float(2.0000000000001)}), "[1, 2.0]"},
        {"nested", new_list({new_list({new_float(0.1 + 0.2)}), new_float(-0.0)}), "[[0.3], 0.0]"},
        {"fraction", ov::new_fraction(mpq_class(1, 3)), "0.333333333333"},
        {"zero fraction", ov::new_fraction(mpq_class(0, 1)), "0.0"},
        {"zero complex", ov::new_complex(0.0, 0.0), "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::PyResult r = enveng::normalise_output_value(c.value);
        ASSERT_TRUE(r.ok()) << r.error().message();
        EXPECT_EQ(ov::py_repr(r.value()), c.repr);
    }
    // Checks the sign bit directly: the zero produced from -0.0 must be a positive zero.
    EXPECT_FALSE(std::signbit(enveng::normalise_output_value(new_float(-0.0)).value().as_float()));
}

// A complex number with a nonzero imaginary part has no float value and gives a Type error. A dict
// is refused as well.
TEST(NormaliseOutputValue, ValuesWithoutAFloatAreErrors) {
    const ov::PyResult complex = enveng::normalise_output_value(ov::new_complex(1.0, 1.0));
    ASSERT_FALSE(complex.ok());
    EXPECT_EQ(complex.error().kind(), ov::PyErrorKind::Type);
    EXPECT_EQ(complex.error().message(), "a number is required");
    EXPECT_FALSE(enveng::normalise_output_value(ov::new_dict({})).ok());
}

// The result is a new dict in the input's key order. The input dict keeps its unrounded value, and
// a list in place of a dict is an error.
TEST(FinishOutputs, GivesANewDictInTheSameOrder) {
    const PyValue result =
        ov::new_dict({{new_str("b"), new_float(0.1 + 0.2)}, {new_str("a"), new_int(7)}});
    const ov::PyResult finished = enveng::finish_outputs(result);
    ASSERT_TRUE(finished.ok());
    EXPECT_EQ(ov::py_repr(finished.value()), "{'b': 0.3, 'a': 7}");
    EXPECT_EQ(ov::py_repr(result), "{'b': 0.30000000000000004, 'a': 7}");

    // The overload taking braced pairs normalises in the same way: 2/3 becomes 0.666666666667.
    EXPECT_EQ(ov::py_repr(enveng::finish_outputs({{"C", new_float(2.0 / 3.0)}}).value()),
              "{'C': 0.666666666667}");
    EXPECT_FALSE(enveng::finish_outputs(new_list({})).ok());
}

}  // namespace
