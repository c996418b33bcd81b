/*
 * Orders capabilities for the catalogue: topics_in_index_order groups them by topic_name in
 * first-seen order, sorts topics by name with case significant, then sorts each topic's
 * capabilities by title_before.
 */
#include "index_order.h"

#include <algorithm>

namespace catalogen {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string topic_name(std::string_view pack_topic) {
    // Without " / " the whole text is the name; only a leading ASCII lowercase letter is raised.
    std::string name(pack_topic.substr(0, pack_topic.find(" / ")));
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

bool title_before(std::string_view a, std::string_view b) {
    // A title that is a prefix of another comes first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
}

std::vector<TopicCaps> topics_in_index_order(const ov::Model& model) {
    std::vector<TopicCaps> topics;
    for (const ov::Capability& cap : model.procedures) {
        const std::string name = topic_name(cap.topic);
        auto it = std::find_if(topics.begin(), topics.end(),
                               [&](const TopicCaps& t) { return t.name == name; });
        if (it == topics.end()) it = topics.insert(topics.end(), TopicCaps{name, {}});
        it->caps.push_back(&cap);
    }
    std::sort(topics.begin(), topics.end(),
              [](const TopicCaps& a, const TopicCaps& b) { return a.name < b.name; });
    for (TopicCaps& topic : topics)
        std::stable_sort(topic.caps.begin(), topic.caps.end(),
                         [](const ov::Capability* a, const ov::Capability* b) {
                             return title_before(a->name, b->name);
                         });
    return topics;
}

}  // namespace catalogen
