// The BOD of a sample from one dilution bottle, with the seed correction of a seeded test.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// BOD = ((D1 - D2) - (B1 - B2) f) / P, the seed correction 0.0 when B1, B2 and f are all absent.
// The seed inputs count as a group: all three given or none (a given 0 counts as given).
PyResult enveng_bod_dilution_test(const PyValue& D1, const PyValue& D2, const PyValue& P,
                                  const PyValue& B1, const PyValue& B2, const PyValue& f) {
    OV_CHECK(require_nonnegative("D1 and D2", {D1, D2}));
    OV_CHECK(require_fraction("the sample fraction P", P, true, false));
    OV_TRY(falls, py_lt(D2, D1));
    OV_CHECK(require(falls, "the oxygen must fall during incubation (D1 > D2)"));

    const bool flags[] = {!B1.is(PyKind::None), !B2.is(PyKind::None), !f.is(PyKind::None)};
    const bool all_given = flags[0] && flags[1] && flags[2];
    const bool none_given = !flags[0] && !flags[1] && !flags[2];
    OV_CHECK(require(all_given || none_given,
                     "a seeded test needs B1, B2 and the seed fraction f together"));

    PyValue seed_correction = new_float(0.0);
    if (all_given) {
        OV_CHECK(require_nonnegative("B1 and B2", {B1, B2}));
        OV_CHECK(require_fraction("the seed fraction f", f, false, false));
        OV_TRY(seed_drop, py_sub(B1, B2));
        OV_TRY_ASSIGN(seed_correction, py_mul(seed_drop, f));
    }

    OV_TRY(drop, py_sub(D1, D2));
    OV_TRY(sample_drop, py_sub(drop, seed_correction));
    OV_TRY(BOD, py_truediv(sample_drop, P));
    OV_TRY(positive, py_lt(new_int(0), BOD));
    OV_CHECK(
        require(positive, "the seed correction exceeds the oxygen used: no BOD can be stated"));

    OV_TRY(BOD_mgL, py_mul(BOD, new_float(1000.0)));
    return finish_outputs({{"BOD", BOD}, {"BOD_mgL", BOD_mgL}});
}

}  // namespace enveng
