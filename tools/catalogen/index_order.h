#pragma once
// The order in which the catalogue lists a model's capabilities: topics by name, and within a
// topic the capabilities by title, ignoring case. A topic is named after the first part of the
// pack's topic text: "air pollution / plume rise" is listed under "Air pollution".
#include <string>
#include <string_view>
#include <vector>

#include "pack/model.h"

namespace catalogen {

struct TopicCaps {
    std::string name;
    std::vector<const ov::Capability*> caps;
};

std::vector<TopicCaps> topics_in_index_order(const ov::Model& model);

std::string topic_name(std::string_view pack_topic);

// Whether title a comes before title b when case is ignored (ASCII letters).
bool title_before(std::string_view a, std::string_view b);

}  // namespace catalogen
