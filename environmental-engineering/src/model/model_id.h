#pragma once
// The identity of the one model this library carries.
namespace enveng {
inline constexpr const char* kModelId = "environmental_engineering";
}  // namespace enveng
