#pragma once
// The water treatment procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

inline constexpr WrittenProcedure kWaterTreatmentProcedures[] = {
    ENVENG_PROCEDURE(enveng_backwash_bed_expansion),
    ENVENG_PROCEDURE(enveng_detention_time),
    ENVENG_PROCEDURE(enveng_filter_clean_bed_headloss),
    ENVENG_PROCEDURE(enveng_filtration_rate),
    ENVENG_PROCEDURE(enveng_ideal_basin_removal),
    ENVENG_PROCEDURE(enveng_mixing_power),
    ENVENG_PROCEDURE(enveng_overflow_rate_circular),
    ENVENG_PROCEDURE(enveng_sedimentation_basin_sizing),
    ENVENG_PROCEDURE(enveng_stokes_settling_velocity),
    ENVENG_PROCEDURE(enveng_terminal_settling_velocity),
    ENVENG_PROCEDURE(enveng_velocity_gradient),
    ENVENG_PROCEDURE(enveng_water_hardness),
    ENVENG_PROCEDURE(enveng_weir_loading_rate),
};

}  // namespace enveng
