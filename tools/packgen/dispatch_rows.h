#pragma once
// The dispatcher's rows, one C++ initializer per capability in key order:
//
//   {"enveng_so2_emission", {{"m_fuel", true}, {"S", true}, {"eta", true}}},
//
// the key, then each input's symbol and required flag in declaration order, so that the
// dispatch table and the pack agree row for row.
#include <string>
#include <vector>

#include "declarations.h"

namespace packgen {

// `caps` sorted by key.
std::string write_dispatch_rows(const std::vector<const CapabilityDecl*>& caps);

}  // namespace packgen
