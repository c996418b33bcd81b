#pragma once
// The figures the finished pack must show: how many capabilities, inputs by type, optional inputs,
// outputs, topics and subtopics, questions per capability, forms by outcome, kinds, labels and
// word groups. Checked once every declarations file is in place.
#include <string>
#include <vector>

#include "capability_forms.h"
#include "declarations.h"
#include "json/json_value.h"

namespace packgen {

struct PackContent {
    const std::vector<CapabilityDecl>& caps;
    const std::vector<CapabilityForms>& forms;  // one per capability, in the order of `caps`
    const ov::JsonValue& kinds;
    const ov::JsonValue& labels;
    const ov::JsonValue& terms;
};

// One line per figure that differs from the expected one.
std::vector<std::string> check_pack_figures(const PackContent& content);

// The figures as one readable summary line per group, for the generator's report.
std::vector<std::string> describe_pack_figures(const PackContent& content);

}  // namespace packgen
