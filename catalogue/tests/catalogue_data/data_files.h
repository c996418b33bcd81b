#pragma once
// The committed catalogue documents and the model data pack, read once from the source tree:
// OV_SOURCE_DIR points at it under ctest; run by hand, the tree is found from this file's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "json/json_read.h"
#include "pack/load_pack.h"
#include "pack/model.h"

namespace catalogue_data {

inline std::filesystem::path source_dir() {
    if (const char* dir = std::getenv("OV_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "..";
}

inline std::string read_source_file(const std::string& relative) {
    std::ifstream in(source_dir() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
