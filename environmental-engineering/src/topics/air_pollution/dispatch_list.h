#pragma once
// The air-pollution procedures of the dispatch list, in key order. Adding one: declare it in
// air_pollution_procedures.h (one `const PyValue&` per declared input, in declaration order), write
// it with kit/procedure_support.h and add its line here. The build stops when a line names no
// capability of the pack, is out of order or its parameters differ from the declared inputs.
#include "kit/procedure.h"
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_rise.h"

namespace enveng {

inline constexpr WrittenProcedure kAirPollutionProcedures[] = {
    ENVENG_PROCEDURE(enveng_box_model),
    ENVENG_PROCEDURE(enveng_briggs_dispersion_coefficients),
    ENVENG_PROCEDURE(enveng_briggs_plume_rise),
    ENVENG_PROCEDURE(enveng_briggs_stable_plume_rise),
    ENVENG_PROCEDURE(enveng_cyclone_lapple),
    ENVENG_PROCEDURE(enveng_esp_area),
    ENVENG_PROCEDURE(enveng_esp_efficiency),
    ENVENG_PROCEDURE(enveng_gaussian_plume_concentration),
    ENVENG_PROCEDURE(enveng_ground_centerline_concentration),
    ENVENG_PROCEDURE(enveng_holland_plume_rise),
    ENVENG_PROCEDURE(enveng_mass_concentration_to_ppm),
    ENVENG_PROCEDURE(enveng_max_ground_concentration_briggs),
    ENVENG_PROCEDURE(enveng_max_ground_concentration_ratio),
    ENVENG_PROCEDURE(enveng_plume_concentration_stability),
    ENVENG_PROCEDURE(enveng_plume_mixing_lid),
    ENVENG_PROCEDURE(enveng_ppm_to_mass_concentration),
    ENVENG_PROCEDURE(enveng_settling_chamber_efficiency),
    ENVENG_PROCEDURE(enveng_so2_emission),
    ENVENG_PROCEDURE(enveng_stability_class),
    ENVENG_PROCEDURE(enveng_stack_plume_ground_concentration),
    ENVENG_PROCEDURE(enveng_wind_power_law),
};

}  // namespace enveng
