/*
 * Produces the catalogue index and the model catalogue document from the pack text and the parsed
 * sources. generate_catalogue loads the pack, reads the sources, pairs each authored entry with
 * its capability by key and builds every entry. Only when the shared error list is still empty
 * does it order them by topics_in_index_order and write both JSON texts. The index lists each
 * topic's capabilities as key, name and kind, while the document carries the full entries keyed by
 * capability.
 */
#include "generate.h"

#include <algorithm>
#include <map>
#include <set>

#include "capability_entry.h"
#include "index_order.h"
#include "json/json_write.h"
#include "pack/load_pack.h"

namespace catalogen {
namespace {

ov::JsonValue index_json(const ov::Model& model, const ModelTexts& texts,
                         const std::vector<TopicCaps>& topics) {
    ov::JsonValue topic_list = ov::JsonValue::array();
    for (const TopicCaps& topic : topics) {
        ov::JsonValue triples = ov::JsonValue::array();
        for (const ov::Capability* cap : topic.caps)
            triples.push_back(ov::JsonValue::array({cap->key, cap->name, "procedure"}));
        topic_list.push_back(
            ov::JsonValue::object({{"name", topic.name}, {"caps", std::move(triples)}}));
    }
    // The index is an array holding a single model object.
    return ov::JsonValue::array({ov::JsonValue::object({{"id", model.model},
                                                        {"display", texts.display},
                                                        {"field", texts.field},
                                                        {"summary", texts.summary},
                                                        {"version", texts.version},
                                                        {"topics", std::move(topic_list)}})});
}

ov::JsonValue document_json(const ov::Model& model, const ModelTexts& texts,
                            const std::vector<TopicCaps>& topics, ov::JsonValue caps) {
    ov::JsonValue topic_list = ov::JsonValue::array();
    for (const TopicCaps& topic : topics) {
        ov::JsonValue keys = ov::JsonValue::array();
        for (const ov::Capability* cap : topic.caps) keys.push_back(cap->key);
        topic_list.push_back(
            ov::JsonValue::object({{"name", topic.name}, {"caps", std::move(keys)}}));
    }
    return ov::JsonValue::object({{"id", model.model},
                                  {"dist", model.distribution},
                                  {"display", texts.display},
                                  {"field", texts.field},
                                  {"summary", texts.summary},
                                  {"version", texts.version},
                                  {"topics", std::move(topic_list)},
                                  {"caps", std::move(caps)},
                                  {"explain", ov::JsonValue::object()}});
}

}  // namespace

std::vector<SourceFile> load_source_dir(const std::filesystem::path& dir,
                                        std::vector<std::string>& errors) {
    return source_dir::read_source_dir(dir, ".txt", errors);
}

Generated generate_catalogue(std::string_view pack_text, const std::vector<SourceFile>& sources) {
    Generated out;
    std::vector<std::string>& errors = out.errors;
    ov::Checked<ov::Model> pack = ov::load_pack(pack_text);
    // A pack that fails to load ends the run at once, so source faults are not reported alongside
    // it.
    if (!pack) {
        errors.push_back("model-pack.json: " + pack.message());
        return out;
    }
    const ov::Model& model = *pack;
    CatalogueSources authored = read_catalogue_sources(sources, errors);

    std::map<std::string, const AuthoredEntry*> by_key;
    for (const AuthoredEntry& entry : authored.entries) {
        // An entry for an unknown key, or a second entry for the same key, is reported; the first
        // one found is kept.
        if (ov::find_procedure(model, entry.key) == nullptr)
            errors.push_back(entry.file + ": " + entry.key + ": not a capability of the pack");
        else if (!by_key.emplace(entry.key, &entry).second)
            errors.push_back(entry.file + ": " + entry.key + ": written twice");
    }
    std::map<std::string, ov::JsonValue> entries;
    for (const ov::Capability& cap : model.procedures) {
        auto it = by_key.find(cap.key);
        // Every procedure of the pack needs an authored entry.
        if (it == by_key.end()) {
            errors.push_back(cap.key + ": no entry in the catalogue sources");
            continue;
        }
        ov::JsonValue entry = capability_entry(model, cap, *it->second, errors);
        if (!entry.is_null()) entries.emplace(cap.key, std::move(entry));
    }
    // Any fault from loading, reading or building leaves index and document empty.
    if (!errors.empty()) return out;

    const std::vector<TopicCaps> topics = topics_in_index_order(model);
    ov::JsonValue caps = ov::JsonValue::object();
    // With no faults every procedure has an entry, so at() finds each key; the caps object is
    // filled in index order.
    for (const TopicCaps& topic : topics)
        for (const ov::Capability* cap : topic.caps)
            caps.set(cap->key, std::move(entries.at(cap->key)));

    out.index = ov::write_json(index_json(model, authored.model, topics)) + "\n";
    out.document =
        ov::write_json(document_json(model, authored.model, topics, std::move(caps))) + "\n";
    return out;
}

}  // namespace catalogen
