#pragma once
// The JSON of an answer's fixed texts, which come from its capability unchanged on every answer:
//
//   ,"phrase":"...","assumptions":["...",...],"name":"...","equation":"..."
//
// each key left out when its text (or list) is empty, the texts escaped as append_json_string
// escapes them. A writer that has the capability at hand appends the fragment made at the
// capability's first answer on this thread instead of escaping the same texts again.
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct Capability;

// The texts of one answer, as solved_answer copies them from a capability.
struct FixedTexts {
    std::string_view phrase;
    const std::vector<std::string>& assumptions;
    std::string_view name;
    std::string_view equation;
};

// The fixed texts of a capability: its first output's meaning, its assumptions, name and method.
FixedTexts fixed_texts_of(const Capability& capability);

// Escapes and appends the fragment of `texts`.
void append_fixed_texts_json(std::string& out, const FixedTexts& texts);

// The fragment of the capability's fixed texts, escaped at its first use on this thread and kept
// while its texts stay the same (each use compares them with the copies the fragment was made
// from, so a capability changed or made anew at the same address gets a new fragment).
const std::string& fixed_texts_json(const Capability& capability);

}  // namespace ov
