// The dissolved-oxygen saturation of Benson and Krause over the whole range of temperature and
// salinity. The cases of the dilution test, the lakes and the saturation through solve are in
// cases/dilution_lakes_saturation.json.
#include <gtest/gtest.h>

#include <limits>

#include "harness/non_finite.h"
#include "harness/procedure_cases.h"
#include "py/items.h"

namespace {

using harness::floats;

using harness::kInf;

// Salt lowers the saturation at every temperature of the range.
TEST(DilutionLakesSaturation, SaltLowersTheSaturation) {
    for (const double T : {273.15, 283.15, 293.15, 303.15, 313.15}) {
        SCOPED_TRACE(T);
        double previous = kInf;
        for (const double S : {0.0, 10.0, 20.0, 30.0, 40.0}) {
            const ov::PyResult r = harness::call_procedure("enveng_do_saturation", floats({T, S}));
            ASSERT_TRUE(r.ok());
            const double DOsat = ov::py_getitem(r.value(), ov::new_str("DOsat")).value().as_float();
            EXPECT_LT(DOsat, previous);
            previous = DOsat;
        }
    }
}

}  // namespace
