#pragma once
// The procedures written so far, each under the key of the capability it computes (the key is the
// procedure's own name). A capability of the pack that is missing here answers NotHandled.
//
// Adding a procedure: declare it in its topic's header (procedures/<topic>/..._procedures.h), one
// `const PyValue&` parameter per declared input in declaration order; write it in its topic
// group's file with procedures/procedure_support.h; add its line below, in key order. The build
// stops (in dispatch.cpp) when a line names no capability of the pack, is out of order, or its
// parameters do not match the capability's declared inputs. Internal to the library.
#include <cstddef>
#include <string_view>

#include "procedures/air/air_procedures.h"
#include "procedures/air/plume_rise.h"
#include "procedures/procedure.h"

namespace enveng {

struct WrittenProcedure {
    std::string_view key;
    ProcedureFn run;
    std::size_t arity;
};

#define ENVENG_PROCEDURE(name)                                     \
    WrittenProcedure {                                             \
#name, &call_with_slice < &name>, procedure_arity < &name> \
    }

// In key order.
inline constexpr WrittenProcedure kWrittenProcedures[] = {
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

#undef ENVENG_PROCEDURE

}  // namespace enveng
