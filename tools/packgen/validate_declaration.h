#pragma once
// The structural rules of one capability declaration: key, topic, inputs and outputs, bounds and
// lengths, choices, kinds, primary output, counts of assumptions and templates, ASCII texts.
#include <string>
#include <vector>

#include "declarations.h"

namespace packgen {

// The seven topics the pack's capabilities fall into.
extern const char* const kTopics[7];

// Appends every rule `cap` breaks to `errors`, each a line naming the file and the key.
void validate_declaration(const CapabilityDecl& cap, const KindTable& kinds,
                          std::vector<std::string>& errors);

bool is_ascii(std::string_view text);

}  // namespace packgen
