#pragma once
// The noise procedures. Levels arrive as plain Floats in dB (or dBA), lists of them as Lists of
// Float, distances as Floats in metres, choices as the declared lower-case text; each procedure
// returns the finished output dict or the first error: a Value error is a refusal of the inputs
// that the user sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// Decibel arithmetic: levels added, and a background level taken away, on an energy basis.
PyResult enveng_decibel_addition(const PyValue& L);
PyResult enveng_background_noise_correction(const PyValue& Lt, const PyValue& Lb);

// Propagation in a free field: from a sound power level to a pressure level at a distance, and
// from a level at one distance to another (point or line source).
PyResult enveng_sound_power_to_pressure(const PyValue& Lw, const PyValue& r, const PyValue& Qd);
PyResult enveng_noise_distance_attenuation(const PyValue& L1, const PyValue& r1, const PyValue& r2,
                                           const PyValue& source);

// Levels combined over time: the equivalent level of intervals, the day-night (or
// day-evening-night) level of 24 hourly levels, and the occupational dose with its 8-hour TWA.
PyResult enveng_equivalent_sound_level(const PyValue& L, const PyValue& t);
PyResult enveng_day_night_level(const PyValue& L, const PyValue& metric);
PyResult enveng_occupational_noise_dose(const PyValue& L, const PyValue& hours);

}  // namespace enveng
