#pragma once
// A map keyed by text for a handful of entries, such as the inputs of one request: the entries in
// the order of their insertion, found by a scan that compares lengths first. For a dozen entries
// this is quicker than hashing and makes one allocation instead of one per entry. The interface
// is the part of std::unordered_map that such maps need.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lib/fatal.h"

namespace ov {

template <class V>
class SmallStringMap {
  public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); }

    iterator find(std::string_view key) {
        auto it = entries_.begin();
        for (; it != entries_.end(); ++it) {
            if (it->first.size() == key.size() && std::string_view(it->first) == key) break;
        }
        return it;
    }
    const_iterator find(std::string_view key) const {
        return const_cast<SmallStringMap*>(this)->find(key);
    }
    bool contains(std::string_view key) const { return find(key) != end(); }
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }

    // A key that is absent is a broken invariant of the caller.
    const V& at(std::string_view key) const {
        auto it = find(key);
        if (it == end()) fatal_stop("no entry '" + std::string(key) + "'");
        return it->second;
    }

    // Adds the entry unless the key is present; the iterator is the key's entry either way.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        auto it = find(key);
        if (it != end()) return {it, false};
        entries_.emplace_back(std::piecewise_construct,
                              std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {entries_.end() - 1, true};
    }

    // Adds the entry, or gives a present key the new value in its place.
    template <class K, class M>
    std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
        auto it = find(key);
        if (it != end()) {
            it->second = std::forward<M>(value);
            return {it, false};
        }
        entries_.emplace_back(std::forward<K>(key), std::forward<M>(value));
        return {entries_.end() - 1, true};
    }

  private:
    std::vector<value_type> entries_;
};

}  // namespace ov
