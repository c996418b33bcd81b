#pragma once
// The water quality procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

inline constexpr WrittenProcedure kWaterQualityProcedures[] = {
    ENVENG_PROCEDURE(enveng_bod_dilution_test),
    ENVENG_PROCEDURE(enveng_bod_exerted),
    ENVENG_PROCEDURE(enveng_bod_rate_fit),
    ENVENG_PROCEDURE(enveng_do_saturation),
    ENVENG_PROCEDURE(enveng_lake_steady_state),
    ENVENG_PROCEDURE(enveng_lake_transient),
    ENVENG_PROCEDURE(enveng_mixing_several_streams),
    ENVENG_PROCEDURE(enveng_mixing_two_streams),
    ENVENG_PROCEDURE(enveng_oxygen_sag_distance),
    ENVENG_PROCEDURE(enveng_pollutant_load),
    ENVENG_PROCEDURE(enveng_rate_constant_temperature),
    ENVENG_PROCEDURE(enveng_reaeration_coefficient),
    ENVENG_PROCEDURE(enveng_river_first_order_decay),
    ENVENG_PROCEDURE(enveng_streeter_phelps_critical_point),
    ENVENG_PROCEDURE(enveng_streeter_phelps_deficit),
    ENVENG_PROCEDURE(enveng_theoretical_oxygen_demand),
    ENVENG_PROCEDURE(enveng_ultimate_bod),
};

}  // namespace enveng
