// The pack the program carries: the committed file byte for byte, in the pack's text form, with
// dispatch rows that agree with its procedures.
#include "model/embedded_pack.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "json/json_read.h"
#include "packgen/pack_writer.h"
#include "source_files.h"

namespace {

// An input of a dispatch row, given as its symbol and whether it must be supplied; the included
// rows initialise it as an aggregate, so the field order matters.
struct RowInput {
    std::string_view symbol;
    bool required;
};
struct Row {
    std::string_view key;
    std::vector<RowInput> inputs;
};

// Builds the rows once from the included file, in the order that file lists them; the dispatch
// test pairs them by position with the pack's procedures.
const std::vector<Row>& dispatch_rows() {
    static const std::vector<Row> rows = {
#include "../../../data/dispatch-rows.inc"
    };
    return rows;
}

TEST(EmbeddedPack, IsTheCommittedFile) {
    EXPECT_TRUE(enveng::embedded_pack() == pack_test::read_source_file("data/model-pack.json"));
}

TEST(EmbeddedPack, IsOneSortedAsciiLine) {
    std::string_view text = enveng::embedded_pack();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Drops the final line feed, so the byte loop rejects every other control character, including
    // an inner newline, and the rewrite below is compared with the text that has no final line
    // feed.
    text.remove_suffix(1);
    for (char c : text) {
        ASSERT_GE(static_cast<unsigned char>(c), 0x20);
        ASSERT_LT(static_cast<unsigned char>(c), 0x7f);
    }
    ov::Checked<ov::JsonValue> doc = ov::read_json(text);
    ASSERT_TRUE(doc.ok()) << doc.message();
    // Writing the tree again in the pack's form (keys sorted, ", " and ": ") gives the same text.
    ov::Checked<std::string> again = packgen::write_pack_text(doc.value());
    ASSERT_TRUE(again.ok()) << again.message();
    EXPECT_TRUE(*again == text);

    std::vector<std::string> keys;
    // The expected list is in sorted order, so this also checks the order in which the object
    // yields its top-level members.
    for (const ov::JsonMember& m : doc.value().as_object()) keys.push_back(m.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"distribution", "forms", "kinds", "labels", "model",
                                        "procedures", "relations", "skipped", "terms", "version"}));
    EXPECT_EQ(doc.value().find("model")->as_string(), "environmental_engineering");
    EXPECT_EQ(doc.value().find("distribution")->as_string(), "environmental-engineering-orvane");
    EXPECT_EQ(doc.value().find("version")->as_string(), "1.0.0");
}

TEST(EmbeddedPack, DispatchRowsFollowTheProcedures) {
    ov::Checked<ov::JsonValue> doc = ov::read_json(enveng::embedded_pack());
    ASSERT_TRUE(doc.ok());
    const ov::JsonArray& procedures = doc.value().find("procedures")->as_array();
    const std::vector<Row>& rows = dispatch_rows();
    // Rows and procedures pair up by index, so an extra or missing row fails here before the loop
    // indexes either list.
    ASSERT_EQ(rows.size(), procedures.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ov::JsonValue& proc = procedures[i];
        // Labels every failure in this pass with the procedure's key.
        SCOPED_TRACE(proc.find("key")->as_string());
        EXPECT_EQ(rows[i].key, proc.find("key")->as_string());
        const ov::JsonArray& inputs = proc.find("inputs")->as_array();
        ASSERT_EQ(rows[i].inputs.size(), inputs.size());
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            EXPECT_EQ(rows[i].inputs[j].symbol, inputs[j].find("symbol")->as_string());
            EXPECT_EQ(rows[i].inputs[j].required, inputs[j].find("required")->as_bool());
        }
    }
}

}  // namespace
