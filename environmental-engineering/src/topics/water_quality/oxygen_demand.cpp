// Oxygen demand of organic matter: the ultimate BOD from a BOD test, and the theoretical oxygen
// demand of a compound from its molecular formula.
#include "kit/procedure_support.h"
#include "topics/water_quality/formula_reader.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// L0 = BOD_t / (1.0 - exp((-k) t)). A k t so small that the exponential rounds to 1.0 (below
// about 5.6e-17) leaves a zero divisor: ZeroDivision, an internal error, not a refusal.
PyResult enveng_ultimate_bod(const PyValue& BOD_t, const PyValue& k, const PyValue& t) {
    OV_CHECK(require_positive("BOD_t, k and t", {BOD_t, k, t}));

    OV_TRY(minus_k, py_neg(k));
    OV_TRY(x, py_mul(minus_k, t));
    OV_TRY(e, math_call("exp", x));
    OV_TRY(exerted_fraction, py_sub(new_float(1.0), e));
    OV_TRY(L0, py_truediv(BOD_t, exerted_fraction));

    OV_TRY(L0_mgL, py_mul(L0, new_float(1000.0)));
    return finish_outputs({{"L0", L0}, {"L0_mgL", L0_mgL}});
}

namespace {

// ATOMIC_MASSES[symbol]
PyResult atomic_mass(const char* symbol) {
    return py_getitem(ATOMIC_MASSES(), new_str(symbol));
}

}  // namespace

// CaHbOcNd + (a + b/4 - c/2 - 3d/4) O2 -> a CO2 + (b - 3d)/2 H2O + d NH3; nitrification adds
// 2d O2. The counts are exact integers of any size, so 3 d <= b is exact; the demand itself is
// float arithmetic, in which a count beyond the double range ends in Overflow (an internal error).
PyResult enveng_theoretical_oxygen_demand(const PyValue& formula, const PyValue& nitrification) {
    OV_TRY(counts, parse_formula(formula));
    OV_TRY(abcd, unpack<4>(counts));
    const auto& [a, b, c, d] = abcd;

    const PyValue choices = new_tuple({new_str("yes"), new_str("no")});
    OV_TRY(known_choice, py_contains(choices, nitrification));
    OV_CHECK(require(known_choice, "nitrification: yes or no"));
    OV_TRY(three_d, py_mul(new_int(3), d));
    OV_TRY(enough_hydrogen, py_le(three_d, b));
    OV_CHECK(require(enough_hydrogen, "too little hydrogen to form ammonia from the nitrogen"));

    // o = ((a + b/4.0) - c/2.0) - 0.75 d
    OV_TRY(b_4, py_truediv(b, new_float(4.0)));
    OV_TRY(o, py_add(a, b_4));
    OV_TRY(c_2, py_truediv(c, new_float(2.0)));
    OV_TRY_ASSIGN(o, py_sub(o, c_2));
    OV_TRY(ammonia, py_mul(new_float(0.75), d));
    OV_TRY_ASSIGN(o, py_sub(o, ammonia));

    PyValue n = new_float(0.0);
    if (py_eq(nitrification, new_str("yes"))) {
        OV_TRY_ASSIGN(n, py_mul(new_float(2.0), d));
    }
    OV_TRY(o2_per_mol, py_add(o, n));
    OV_TRY(needs_oxygen, py_lt(new_int(0), o2_per_mol));
    OV_CHECK(require(needs_oxygen, "the compound needs no oxygen to be oxidised"));

    // molar_mass = ((a M_C + b M_H) + c M_O) + d M_N
    OV_TRY(M_C, atomic_mass("C"));
    OV_TRY(M_H, atomic_mass("H"));
    OV_TRY(M_O, atomic_mass("O"));
    OV_TRY(M_N, atomic_mass("N"));
    OV_TRY(carbon, py_mul(a, M_C));
    OV_TRY(hydrogen, py_mul(b, M_H));
    OV_TRY(molar_mass, py_add(carbon, hydrogen));
    OV_TRY(oxygen, py_mul(c, M_O));
    OV_TRY_ASSIGN(molar_mass, py_add(molar_mass, oxygen));
    OV_TRY(nitrogen, py_mul(d, M_N));
    OV_TRY_ASSIGN(molar_mass, py_add(molar_mass, nitrogen));

    OV_TRY(o2_mass, py_mul(o2_per_mol, O2_MOLAR_MASS()));
    OV_TRY(thod, py_truediv(o2_mass, molar_mass));
    return finish_outputs({{"thod", thod}, {"o2_per_mol", o2_per_mol}, {"molar_mass", molar_mass}});
}

}  // namespace enveng
