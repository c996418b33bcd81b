// The properties of a waste from what it is made of: its moisture and its heating value.
#include <array>
#include <string_view>
#include <utility>

#include "kit/procedure_support.h"
#include "topics/solid_waste/solid_waste_procedures.h"

namespace enveng {

// water = sum(m_i w_i); moisture_wet = water / sum(m); dry = sum(m) - water; moisture_dry =
// water / dry, which has no upper limit. In exact arithmetic dry > 0 once the checks pass; at the
// bottom of the double range it can round to 0 (a lone mass of 5e-324), which no check catches.
PyResult enveng_waste_moisture_content(const PyValue& m, const PyValue& w) {
    OV_TRY(n_m, ov::py_len(m));
    OV_TRY(n_w, ov::py_len(w));
    bool paired = py_eq(n_m, n_w);
    if (paired) {
        OV_TRY(n_again, ov::py_len(m));
        OV_TRY_ASSIGN(paired, py_le(new_int(1), n_again));
    }
    OV_CHECK(require(paired, "give one moisture fraction per component mass"));

    OV_TRY(masses, ov::py_to_vec(m));
    for (const PyValue& x : masses) {
        OV_TRY(finite, math_call("isfinite", x));
        bool ok = finite.as_bool();
        if (ok) {
            OV_TRY_ASSIGN(ok, py_le(new_int(0), x));
        }
        OV_CHECK(require(ok, "every mass must be zero or positive"));
    }
    OV_TRY(fractions, ov::py_to_vec(w));
    for (const PyValue& x : fractions) {
        OV_TRY(finite, math_call("isfinite", x));
        bool ok = finite.as_bool();
        if (ok) {
            OV_TRY_ASSIGN(ok, py_le(new_int(0), x));
        }
        if (ok) {
            OV_TRY_ASSIGN(ok, py_lt(x, new_int(1)));
        }
        OV_CHECK(require(ok, "every moisture fraction must lie between 0 and 1"));
    }
    OV_TRY(total, ov::py_sum(m));
    OV_TRY(some_mass, py_lt(new_int(0), total));
    OV_CHECK(require(some_mass, "the total mass must be positive"));

    OV_TRY(pairs, ov::py_zip(m, w));
    OV_TRY(components, ov::py_to_vec(pairs));
    PyValues water_of;
    water_of.reserve(components.size());
    for (const PyValue& component : components) {
        OV_TRY(mass_fraction, unpack<2>(component));
        const auto& [mi, wi] = mass_fraction;
        OV_TRY(water_i, py_mul(mi, wi));
        water_of.push_back(std::move(water_i));
    }
    OV_TRY(water, ov::py_sum(new_list(std::move(water_of))));
    OV_TRY(dry, py_sub(total, water));
    OV_TRY(moisture_wet, py_truediv(water, total));
    OV_TRY(moisture_dry, py_truediv(water, dry));
    return finish_outputs(
        {{"moisture_wet", moisture_wet}, {"dry_mass", dry}, {"moisture_dry", moisture_dry}});
}

// Modified Dulong, in kJ/kg with the fractions as mass per cent:
// hhv = 337 (100 C) + 1419 (100 H - 100 O / 8) + 93 (100 S) + 23 (100 N), the per cent formed by
// the Int 100 after each coefficient. The five fractions may add to 1 plus 1e-12, so that a sum
// over 1 by rounding alone passes.
PyResult enveng_dulong_heating_value(const PyValue& C, const PyValue& H, const PyValue& O,
                                     const PyValue& S, const PyValue& N) {
    const std::array<std::pair<std::string_view, const PyValue*>, 5> fractions = {
        {{"C", &C}, {"H", &H}, {"O", &O}, {"S", &S}, {"N", &N}}};
    for (const auto& [label, value] : fractions) {
        OV_CHECK(require_fraction(label, *value, /*exclude_zero=*/false, /*exclude_one=*/false));
    }
    OV_TRY(CH, py_add(C, H));
    OV_TRY(CHO, py_add(CH, O));
    OV_TRY(CHOS, py_add(CHO, S));
    OV_TRY(total, py_add(CHOS, N));
    OV_TRY(bound, py_add(new_float(1.0), new_float(1e-12)));
    OV_TRY(at_most_one, py_le(total, bound));
    OV_CHECK(require(at_most_one, "the mass fractions cannot add to more than 1"));
    OV_TRY(has_carbon, py_lt(new_int(0), C));
    OV_CHECK(require(has_carbon, "the waste must contain carbon"));

    const PyValue per_cent = new_int(100);
    OV_TRY(carbon_coefficient, py_mul(new_float(337.0), C));
    OV_TRY(carbon, py_mul(carbon_coefficient, per_cent));
    OV_TRY(h, py_mul(H, per_cent));
    OV_TRY(o, py_mul(O, per_cent));
    OV_TRY(bound_hydrogen, py_truediv(o, new_float(8.0)));
    OV_TRY(free_hydrogen, py_sub(h, bound_hydrogen));
    OV_TRY(hydrogen, py_mul(new_float(1419.0), free_hydrogen));
    OV_TRY(sum_ch, py_add(carbon, hydrogen));
    OV_TRY(sulfur_coefficient, py_mul(new_float(93.0), S));
    OV_TRY(sulfur, py_mul(sulfur_coefficient, per_cent));
    OV_TRY(sum_chs, py_add(sum_ch, sulfur));
    OV_TRY(nitrogen_coefficient, py_mul(new_float(23.0), N));
    OV_TRY(nitrogen, py_mul(nitrogen_coefficient, per_cent));
    OV_TRY(hhv, py_add(sum_chs, nitrogen));
    OV_TRY(positive, py_lt(new_int(0), hhv));
    OV_CHECK(require(positive, "the composition gives no positive heating value"));

    OV_TRY(HHV, py_mul(hhv, new_float(1000.0)));
    OV_TRY(HHV_MJ_per_kg, py_truediv(hhv, new_float(1000.0)));
    return finish_outputs({{"HHV", HHV}, {"HHV_kJ_per_kg", hhv}, {"HHV_MJ_per_kg", HHV_MJ_per_kg}});
}

}  // namespace enveng
