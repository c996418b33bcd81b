#pragma once
// The solid waste procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/solid_waste/solid_waste_procedures.h"

namespace enveng {

inline constexpr WrittenProcedure kSolidWasteProcedures[] = {
    ENVENG_PROCEDURE(enveng_dulong_heating_value),
    ENVENG_PROCEDURE(enveng_landfill_gas_generation),
    ENVENG_PROCEDURE(enveng_landfill_life),
    ENVENG_PROCEDURE(enveng_solid_waste_generation),
    ENVENG_PROCEDURE(enveng_waste_moisture_content),
};

}  // namespace enveng
