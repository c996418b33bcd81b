#pragma once
// The program's names: its title (window title, --version line, self-test header, About window),
// the executable name (usage line, window application id) and its version (kProgramVersion, written
// by CMake from the project version).
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_records.h"
#include "shell/names/program_version.h"

namespace ov::shell {

// "Orvane {display}" of the carried model's index entry, "Orvane" without one. Reads INDEX
// (building it first).
std::string window_title();
std::string window_title_for(const std::vector<IndexModel>& index);

// "orvane-environmental-engineering".
std::string exe_name();

}  // namespace ov::shell
