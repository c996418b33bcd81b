/*
 * Keeps a thread-local map from names to the centres of items noted while recording is on. A later
 * note under the same name overwrites the earlier one. Centres persist until forget_item_rects,
 * even after recording stops.
 */
#include "ui/item_rects.h"

#include <map>

namespace ov::ui {
namespace {

thread_local bool recording = false;
thread_local std::map<std::string, ImVec2, std::less<>> centres;

}  // namespace

void record_item_rects(bool on) {
    recording = on;
}

void note_item(std::string_view name) {
    if (!recording) return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    centres[std::string(name)] = ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
}

std::optional<ImVec2> item_centre(std::string_view name) {
    auto it = centres.find(name);
    if (it == centres.end()) return std::nullopt;
    return it->second;
}

void forget_item_rects() {
    centres.clear();
}

}  // namespace ov::ui
