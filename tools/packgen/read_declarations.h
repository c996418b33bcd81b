#pragma once
// Reading the declaration sources: one JSON array of capability objects per topic file, and the
// kinds table. Members are checked by name and JSON type; an unknown member is an error, so a
// misspelt member never passes silently.
#include <string>
#include <vector>

#include "declarations.h"
#include "json/json_value.h"

namespace packgen {

// Appends the capabilities of one declarations file to `caps`, and every fault to `errors`.
void read_declarations(const std::string& file, const ov::JsonValue& doc,
                       std::vector<CapabilityDecl>& caps, std::vector<std::string>& errors);

// The kinds table (name -> {unit, dim, difference}); every unit must parse to its dimension.
KindTable read_kinds(const ov::JsonValue& doc, std::vector<std::string>& errors);

// The labels table: phrase -> [kind, variant] with a known kind.
void check_labels(const ov::JsonValue& doc, const KindTable& kinds,
                  std::vector<std::string>& errors);

// The terms section: an object of the seven word groups.
void check_terms(const ov::JsonValue& doc, std::vector<std::string>& errors);

}  // namespace packgen
