#pragma once
// The model data pack that the program carries: data/model-pack.json, compiled in at build time.
#include <string_view>

namespace enveng {

// The pack's text: one line of ASCII JSON, then a line feed. Valid for the whole process.
std::string_view embedded_pack();

}  // namespace enveng
