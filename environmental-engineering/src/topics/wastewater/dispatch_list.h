/*
 * Collects the wastewater procedures declared in wastewater_procedures.h into one constant array,
 * each entry built by ENVENG_PROCEDURE from the procedure's own name, so the array holds the
 * functions themselves rather than copies of their logic.
 */
#pragma once
// The wastewater procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// The 18 entries cover each procedure declared in wastewater_procedures.h exactly once and stand
// sorted by name, so a new procedure goes in at its sorted place, not at the end.
inline constexpr WrittenProcedure kWastewaterProcedures[] = {
    ENVENG_PROCEDURE(enveng_activated_sludge_cstr_design),
    ENVENG_PROCEDURE(enveng_aeration_do_curve),
    ENVENG_PROCEDURE(enveng_aeration_oxygen_requirement),
    ENVENG_PROCEDURE(enveng_anaerobic_methane_yield),
    ENVENG_PROCEDURE(enveng_field_oxygen_transfer),
    ENVENG_PROCEDURE(enveng_food_to_microorganism_ratio),
    ENVENG_PROCEDURE(enveng_hrt_organic_loading),
    ENVENG_PROCEDURE(enveng_kla_regression),
    ENVENG_PROCEDURE(enveng_kla_two_point),
    ENVENG_PROCEDURE(enveng_minimum_srt),
    ENVENG_PROCEDURE(enveng_monod_growth_rate),
    ENVENG_PROCEDURE(enveng_nrc_trickling_filter),
    ENVENG_PROCEDURE(enveng_return_sludge_ratio),
    ENVENG_PROCEDURE(enveng_sludge_production),
    ENVENG_PROCEDURE(enveng_sludge_thickening),
    ENVENG_PROCEDURE(enveng_sludge_volume),
    ENVENG_PROCEDURE(enveng_sludge_volume_index),
    ENVENG_PROCEDURE(enveng_solids_retention_time),
};

}  // namespace enveng
