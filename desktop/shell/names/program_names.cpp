/*
 * Builds the window title from the product word and the carried model's index display name, and
 * the executable name from the lowercased product word and a fixed stem.
 */
#include "shell/names/program_names.h"

#include "model/model_id.h"
#include "shell/catalogue/catalogue.h"

namespace ov::shell {
namespace {

constexpr std::string_view kProductWord = "Orvane";
constexpr std::string_view kExeStem = "environmental-engineering";

}  // namespace

std::string window_title() {
    return window_title_for(catalogue_index());
}

std::string window_title_for(const std::vector<IndexModel>& index) {
    std::string title(kProductWord);
    if (const IndexModel* entry = index_entry_in(index, enveng::kModelId)) {
        title += ' ';
        title += entry->display;
    }
    return title;
}

std::string exe_name() {
    std::string name;
    // Only ASCII capitals are lowered, one byte at a time.
    for (char c : kProductWord) name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    name += '-';
    name += kExeStem;
    return name;
}

}  // namespace ov::shell
