/*
 * Lists the water treatment procedures for the dispatch list as one compile-time array. Each entry
 * wraps a procedure declared in water_treatment_procedures.h with ENVENG_PROCEDURE.
 */
#pragma once
// The water treatment procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// The 26 entries are sorted by procedure name. For example, enveng_chick_law comes before
// enveng_chick_watson because "l" sorts before "w", and enveng_filter_clean_bed_headloss comes
// before enveng_filtration_rate because "e" sorts before "r". A new line goes where its name falls
// in that order. Being inline constexpr, the array is one object in every translation unit that
// includes this header.
inline constexpr WrittenProcedure kWaterTreatmentProcedures[] = {
    ENVENG_PROCEDURE(enveng_backwash_bed_expansion),
    ENVENG_PROCEDURE(enveng_chick_law),
    ENVENG_PROCEDURE(enveng_chick_watson),
    ENVENG_PROCEDURE(enveng_chlorine_dose_feed),
    ENVENG_PROCEDURE(enveng_ct_log_inactivation),
    ENVENG_PROCEDURE(enveng_detention_time),
    ENVENG_PROCEDURE(enveng_disinfection_ct),
    ENVENG_PROCEDURE(enveng_filter_clean_bed_headloss),
    ENVENG_PROCEDURE(enveng_filtration_rate),
    ENVENG_PROCEDURE(enveng_freundlich_carbon_dose),
    ENVENG_PROCEDURE(enveng_freundlich_fit),
    ENVENG_PROCEDURE(enveng_hypochlorous_acid_fraction),
    ENVENG_PROCEDURE(enveng_ideal_basin_removal),
    ENVENG_PROCEDURE(enveng_langmuir_carbon_dose),
    ENVENG_PROCEDURE(enveng_langmuir_fit),
    ENVENG_PROCEDURE(enveng_log_removal),
    ENVENG_PROCEDURE(enveng_membrane_mass_balance),
    ENVENG_PROCEDURE(enveng_mixing_power),
    ENVENG_PROCEDURE(enveng_osmotic_pressure),
    ENVENG_PROCEDURE(enveng_overflow_rate_circular),
    ENVENG_PROCEDURE(enveng_sedimentation_basin_sizing),
    ENVENG_PROCEDURE(enveng_stokes_settling_velocity),
    ENVENG_PROCEDURE(enveng_terminal_settling_velocity),
    ENVENG_PROCEDURE(enveng_velocity_gradient),
    ENVENG_PROCEDURE(enveng_water_hardness),
    ENVENG_PROCEDURE(enveng_weir_loading_rate),
};

}  // namespace enveng
