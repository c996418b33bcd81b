#include <functional>

#include "json/json_value.h"

namespace ov {
namespace {

// Small objects are searched by a linear scan; the index pays off above this size and keeps a
// document with many members (or many repeated keys) from costing quadratic time.
constexpr std::size_t kIndexFrom = 8;

std::size_t hash_key(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

std::ptrdiff_t JsonObject::position(std::string_view key) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i].key == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash_key(key) & mask;; s = (s + 1) & mask) {
        const std::uint32_t slot = slots_[s];
        if (slot == 0) return -1;
        if (members_[slot - 1].key == key) return slot - 1;
    }
}

void JsonObject::rebuild_index() {
    slots_.clear();
    if (members_.size() <= kIndexFrom) return;
    std::size_t capacity = 16;
    while (capacity < members_.size() * 4) capacity *= 2;
    slots_.assign(capacity, 0);
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t mask = capacity - 1;
        std::size_t s = hash_key(members_[i].key) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<std::uint32_t>(i + 1);
    }
}

// Enters the last member into the index, growing it to keep the load at most one half.
void JsonObject::index_last() {
    if (members_.size() <= kIndexFrom) return;
    if (slots_.empty() || members_.size() * 2 > slots_.size()) {
        rebuild_index();
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hash_key(members_.back().key) & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(members_.size());
}

const JsonValue* JsonObject::find(std::string_view key) const {
    const std::ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].value;
}

JsonValue* JsonObject::find(std::string_view key) {
    const std::ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].value;
}

JsonValue& JsonObject::set(std::string key, JsonValue value) {
    const std::ptrdiff_t i = position(key);
    if (i >= 0) {
        JsonValue& slot = members_[static_cast<std::size_t>(i)].value;
        slot = std::move(value);
        return slot;
    }
    members_.push_back(JsonMember{std::move(key), std::move(value)});
    index_last();
    return members_.back().value;
}

bool JsonObject::erase(std::string_view key) {
    const std::ptrdiff_t i = position(key);
    if (i < 0) return false;
    members_.erase(members_.begin() + i);
    rebuild_index();  // positions after i moved
    return true;
}

}  // namespace ov
