// Sound levels added and subtracted on an energy basis: incoherent sources add their energies.
#include "kit/procedure_support.h"
#include "topics/noise/noise_procedures.h"
#include "topics/noise/sound_levels.h"

namespace enveng {

// L_total = 10 log10(sum of 10 ** (Li / 10)), the sum from the Int 0 in list order. At least two
// levels, each a sound level: the sum is then at least 2e-05 and its logarithm defined.
PyResult enveng_decibel_addition(const PyValue& L) {
    OV_TRY(n, ov::py_len(L));
    OV_TRY(two_or_more, py_le(new_int(2), n));
    OV_CHECK(require(two_or_more, "give at least two levels"));
    OV_CHECK(require_sound_levels(L, "every level"));

    OV_TRY(levels, ov::py_to_vec(L));
    PyValues terms;
    terms.reserve(levels.size());
    for (const PyValue& Li : levels) {
        OV_TRY(term, level_energy(Li));
        terms.push_back(std::move(term));
    }
    OV_TRY(total, ov::py_sum(new_list(std::move(terms))));
    OV_TRY(L_total, energy_level(total));
    return finish_outputs({{"L_total", L_total}});
}

// L_source = 10 log10(10 ** (Lt / 10) - 10 ** (Lb / 10)) for Lb < Lt. Two levels so close that
// their energies are the same double leave nothing to take the logarithm of: "math domain error".
PyResult enveng_background_noise_correction(const PyValue& Lt, const PyValue& Lb) {
    OV_CHECK(require_sound_levels(new_list({Lt, Lb}), "Lt and Lb"));
    OV_TRY(below, py_lt(Lb, Lt));
    OV_CHECK(require(below, "the total level must exceed the background level"));

    OV_TRY(total, level_energy(Lt));
    OV_TRY(background, level_energy(Lb));
    OV_TRY(source, py_sub(total, background));
    OV_TRY(L_source, energy_level(source));
    return finish_outputs({{"L_source", L_source}});
}

}  // namespace enveng
