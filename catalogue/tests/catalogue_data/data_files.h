#pragma once
// The committed catalogue documents and the model data pack, read once from the source tree.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "harness/source_files.h"
#include "json/json_read.h"
#include "pack/load_pack.h"
#include "pack/model.h"

namespace catalogue_data {

using harness::read_source_file;

inline const ov::JsonValue& read_document(const char* relative) {
    static auto* docs = new std::map<std::string, ov::JsonValue>;  // kept to the end
    auto it = docs->find(relative);
    if (it == docs->end()) {
        ov::Checked<ov::JsonValue> read = ov::read_json(read_source_file(relative));
        EXPECT_TRUE(read) << relative << ": " << (read ? "" : read.message());
        it = docs->emplace(relative, read ? std::move(*read) : ov::JsonValue()).first;
    }
    return it->second;
}

// The one-entry index array, and the model document.
inline const ov::JsonValue& index_doc() {
    return read_document("data/catalogue-index.json");
}
inline const ov::JsonValue& model_doc() {
    return read_document("data/model-catalogue.json");
}

inline const ov::Model& pack() {
    static const ov::Model* model = [] {
        ov::Checked<ov::Model> load = ov::load_pack(read_source_file("data/model-pack.json"));
        EXPECT_TRUE(load) << (load ? "" : load.message());
        return new ov::Model(load ? std::move(*load) : ov::Model{});
    }();
    return *model;
}

}  // namespace catalogue_data
