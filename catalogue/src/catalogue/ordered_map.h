#pragma once
// A map keyed by exact text that also remembers the order in which keys first appeared, so that
// walks over a document's capabilities (the self-test's question and formula checks) follow the
// document and give the same report on every run. Setting a key again replaces its value in place.
// Looking a key up builds no string.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/string_map.h"

namespace ov {

template <typename T>
class OrderedMap {
  public:
    using Entry = std::pair<std::string, T>;

    void set(std::string key, T value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
    }

    const T* find(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    StringMap<std::size_t> index_;
};

}  // namespace ov
