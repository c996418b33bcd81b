#pragma once
// The class families of chart series: series i (from 0) takes entry i mod 4 of a family, so a
// fifth series looks like the first. The style sheet of the figure document defines them.
#include <cstddef>

namespace ov::figures {

inline const char* curve_class(std::size_t i) {
    static const char* const k[] = {"ovp-c", "ovp-c2", "ovp-c3", "ovp-c4"};
    return k[i % 4];
}
inline const char* dot_class(std::size_t i) {
    static const char* const k[] = {"ovp-d", "ovp-d2", "ovp-d3", "ovp-d4"};
    return k[i % 4];
}
inline const char* bar_class(std::size_t i) {
    static const char* const k[] = {"ovp-b", "ovp-b2", "ovp-b3", "ovp-b4"};
    return k[i % 4];
}
inline const char* shade_class(std::size_t i) {
    static const char* const k[] = {"ovp-s", "ovp-s2", "ovp-s3", "ovp-s4"};
    return k[i % 4];
}

}  // namespace ov::figures
