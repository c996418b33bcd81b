#pragma once
// The written procedures of every topic, joined from the topics' own dispatch lists. A capability
// of the pack that no list names answers NotHandled. Internal to the library.
#include <span>

#include "kit/procedure.h"
#include "topics/air_pollution/dispatch_list.h"
#include "topics/gas_transfer/dispatch_list.h"
#include "topics/noise/dispatch_list.h"
#include "topics/solid_waste/dispatch_list.h"
#include "topics/wastewater/dispatch_list.h"
#include "topics/water_quality/dispatch_list.h"
#include "topics/water_treatment/dispatch_list.h"

namespace enveng {

// Each topic's list is in key order on its own; a key may appear in one list only.
inline constexpr std::span<const WrittenProcedure> kTopicProcedureLists[] = {
    kAirPollutionProcedures,   kGasTransferProcedures, kNoiseProcedures,
    kSolidWasteProcedures,     kWastewaterProcedures,  kWaterQualityProcedures,
    kWaterTreatmentProcedures,
};

}  // namespace enveng
