#pragma once
// The program's version, as the version line and the self-test heading print it.
namespace ov {
inline constexpr const char* kProductVersion = "1.2.0";
}  // namespace ov
