#pragma once
// The noise procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/noise/noise_procedures.h"

namespace enveng {

inline constexpr WrittenProcedure kNoiseProcedures[] = {
    ENVENG_PROCEDURE(enveng_background_noise_correction),
    ENVENG_PROCEDURE(enveng_day_night_level),
    ENVENG_PROCEDURE(enveng_decibel_addition),
    ENVENG_PROCEDURE(enveng_equivalent_sound_level),
    ENVENG_PROCEDURE(enveng_noise_distance_attenuation),
    ENVENG_PROCEDURE(enveng_occupational_noise_dose),
    ENVENG_PROCEDURE(enveng_sound_power_to_pressure),
};

}  // namespace enveng
