// Sound levels combined over time: energy averages weighted by duration, the community-noise
// day levels with their evening and night penalties, and the OSHA noise dose.
#include <string_view>

#include "kit/procedure_support.h"
#include "topics/noise/noise_procedures.h"
#include "topics/noise/sound_levels.h"

namespace enveng {
namespace {

// len(a) == len(b) and 1 <= len(a): the length of `a` is read a second time for the bound.
ov::Result<bool> same_length_not_empty(const PyValue& a, const PyValue& b) {
    OV_TRY(len_a, ov::py_len(a));
    OV_TRY(len_b, ov::py_len(b));
    if (!py_eq(len_a, len_b)) return false;
    OV_TRY(len_again, ov::py_len(a));
    return py_le(new_int(1), len_again);
}

// Every item finite and at least 0, in list order; the first that is not gives the message.
PyStatus require_each_nonnegative(const PyValue& values, std::string_view message) {
    OV_TRY(items, ov::py_to_vec(values));
    for (const PyValue& x : items) {
        OV_TRY(finite, math_call("isfinite", x));
        bool ok = finite.as_bool();
        if (ok) {
            OV_TRY_ASSIGN(ok, py_le(new_int(0), x));
        }
        OV_CHECK(require(ok, message));
    }
    return {};
}

// The penalty of the hour that starts at h (an Int from 0): night 22:00-07:00 under "ldn"; under
// "lden" night 23:00-07:00 and evening 19:00-23:00.
PyResult hour_penalty(const PyValue& h, const PyValue& metric) {
    OV_TRY(before_seven, py_lt(h, new_int(7)));
    if (py_eq(metric, new_str("ldn"))) {
        if (before_seven) return new_float(10.0);
        OV_TRY(from_ten_pm, py_le(new_int(22), h));
        return new_float(from_ten_pm ? 10.0 : 0.0);
    }
    if (before_seven) return new_float(10.0);
    OV_TRY(from_eleven_pm, py_le(new_int(23), h));
    if (from_eleven_pm) return new_float(10.0);
    OV_TRY(from_seven_pm, py_le(new_int(19), h));
    return new_float(from_seven_pm ? 5.0 : 0.0);
}

}  // namespace

// Leq = 10 log10(sum(t_i 10 ** (L_i / 10)) / sum(t_i)). Durations in any one unit: it cancels. A
// zero duration drops its interval, though its level is still checked.
PyResult enveng_equivalent_sound_level(const PyValue& L, const PyValue& t) {
    OV_TRY(paired, same_length_not_empty(L, t));
    OV_CHECK(require(paired, "give one duration per level"));
    OV_CHECK(require_sound_levels(L, "every level"));
    OV_CHECK(require_each_nonnegative(t, "durations must be zero or positive"));
    OV_TRY(duration, ov::py_sum(t));
    OV_TRY(some_time, py_lt(new_int(0), duration));
    OV_CHECK(require(some_time, "the total duration must be positive"));

    OV_TRY(pairs, ov::py_zip(L, t));
    OV_TRY(intervals, ov::py_to_vec(pairs));
    PyValues terms;
    terms.reserve(intervals.size());
    for (const PyValue& interval : intervals) {
        OV_TRY(level_time, unpack<2>(interval));
        const auto& [Li, ti] = level_time;
        OV_TRY(energy, level_energy(Li));
        OV_TRY(term, py_mul(ti, energy));
        terms.push_back(std::move(term));
    }
    OV_TRY(exposure, ov::py_sum(new_list(std::move(terms))));
    OV_TRY(mean, py_truediv(exposure, duration));
    OV_TRY(Leq, energy_level(mean));
    return finish_outputs({{"Leq", Leq}});
}

// L = 10 log10(sum(10 ** ((L_h + penalty_h) / 10)) / 24.0), hour 0 being 00:00-01:00.
PyResult enveng_day_night_level(const PyValue& L, const PyValue& metric) {
    OV_TRY(n, ov::py_len(L));
    OV_CHECK(require(py_eq(n, new_int(24)),
                     "give 24 hourly levels, starting with the hour from midnight to 01:00"));
    OV_CHECK(require_sound_levels(L, "every level"));
    OV_TRY(known, py_contains(new_tuple({new_str("ldn"), new_str("lden")}), metric));
    OV_CHECK(require(known, "metric: ldn or lden"));

    PyValue total = new_float(0.0);
    OV_TRY(hours, ov::py_enumerate(L));
    OV_TRY(hourly, ov::py_to_vec(hours));
    for (const PyValue& hour : hourly) {
        OV_TRY(hour_level, unpack<2>(hour));
        const auto& [h, L_h] = hour_level;
        OV_TRY(penalty, hour_penalty(h, metric));
        OV_TRY(rated, py_add(L_h, penalty));
        OV_TRY(energy, level_energy(rated));
        OV_TRY_ASSIGN(total, ov::py_iadd(total, energy));
    }
    OV_TRY(mean, py_truediv(total, new_float(24.0)));
    OV_TRY(level, energy_level(mean));
    return finish_outputs({{"L", level}});
}

// OSHA: the permissible time at L is T = 8 / 2 ** ((L - 90) / 5) hours (90 dBA criterion, 5 dB
// exchange); levels below the 80 dBA threshold count for nothing. dose = 100 sum(C_i / T_i);
// TWA = 16.61 log10(dose / 100) + 90, from the unrounded dose. 16.61 is the regulation's rounded
// factor, so eight hours at 80 dBA give 79.99978, not 80.
PyResult enveng_occupational_noise_dose(const PyValue& L, const PyValue& hours) {
    OV_TRY(paired, same_length_not_empty(L, hours));
    OV_CHECK(require(paired, "give one exposure time per level"));
    OV_CHECK(require_sound_levels(L, "every level"));
    OV_CHECK(require_each_nonnegative(hours, "exposure times must be zero or positive"));

    PyValue dose = new_float(0.0);
    OV_TRY(pairs, ov::py_zip(L, hours));
    OV_TRY(exposures, ov::py_to_vec(pairs));
    for (const PyValue& exposure : exposures) {
        OV_TRY(level_time, unpack<2>(exposure));
        const auto& [Li, Ci] = level_time;
        OV_TRY(counts, py_le(new_float(80.0), Li));
        if (!counts) continue;
        OV_TRY(excess, py_sub(Li, new_float(90.0)));
        OV_TRY(halvings, py_truediv(excess, new_float(5.0)));
        OV_TRY(factor, py_pow(new_float(2.0), halvings));
        OV_TRY(Ti, py_truediv(new_float(8.0), factor));
        OV_TRY(share, py_truediv(Ci, Ti));
        OV_TRY_ASSIGN(dose, ov::py_iadd(dose, share));
    }
    OV_TRY_ASSIGN(dose, py_mul(dose, new_float(100.0)));
    OV_TRY(exposed, py_lt(new_int(0), dose));
    OV_CHECK(require(exposed, "no exposure at or above 80 dBA: the dose is zero"));

    OV_TRY(fraction, py_truediv(dose, new_float(100.0)));
    OV_TRY(bels, math_call("log10", fraction));
    OV_TRY(scaled, py_mul(new_float(16.61), bels));
    OV_TRY(TWA, py_add(scaled, new_float(90.0)));
    return finish_outputs({{"dose_percent", dose}, {"TWA", TWA}});
}

}  // namespace enveng
