#pragma once
// Each table of each case file in a folder as a test of its own: the suite is named after the
// file, the test after the table (cases/free_chlorine.json, table "refusals through solve":
// FreeChlorine.RefusalsThroughSolve). A folder's registration:
//
//   [[maybe_unused]] const bool kRegistered =
//       harness::register_case_tables("environmental-engineering/tests/noise/cases");
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "harness/case_checks.h"
#include "harness/case_files.h"
#include "harness/source_files.h"
#include "json/json_read.h"

namespace harness {

// The test's name for a table's or a file's words: "refusals through solve" and
// "refusals_through_solve" give RefusalsThroughSolve.
inline std::string camel_case(const std::string& words) {
    std::string out;
    bool word_start = true;
    for (const char ch : words) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            out +=
                word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            word_start = false;
        } else {
            word_start = true;
        }
    }
    return out;
}

// A test made while the program starts: one table's cases, or the failure that stands for a
// folder or a file that does not read.
class TableTest : public testing::Test {
  public:
    TableTest(std::string relative, std::string table, std::vector<CaseKind> kinds,
              std::string failure)
        : relative_(std::move(relative)),
          table_(std::move(table)),
          kinds_(std::move(kinds)),
          failure_(std::move(failure)) {}
    void TestBody() override {
        if (!failure_.empty()) {
            ADD_FAILURE() << failure_;
            return;
        }
        expect_cases(relative_, table_, kinds_);
    }

  private:
    std::string relative_, table_;
    std::vector<CaseKind> kinds_;
    std::string failure_;
};

// The test is placed in the case file (or the folder) it reads, not in this header: a test
// program's subject is the folder its tests are written in.
inline void register_table_test(const std::string& suite, const std::string& name,
                                const std::string& relative, const std::string& table,
                                const std::vector<CaseKind>& kinds, const std::string& failure) {
    const std::string file = (source_dir() / relative).string();
    testing::RegisterTest(
        suite.c_str(), name.c_str(), nullptr, nullptr, file.c_str(), 1,
        [=]() -> testing::Test* { return new TableTest(relative, table, kinds, failure); });
}

// Registers each table of each JSON file in the folder (a path of the source tree) as a test, the
// files in name order and the tables in their order, with the folder's own kinds of case. Called
// while the program starts; a folder or a file that does not read becomes a failing test. Returns
// true, for a namespace-scope constant.
inline bool register_case_tables(const std::string& folder,
                                 const std::vector<CaseKind>& kinds = {}) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(source_dir() / folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (error || files.empty()) {
        register_table_test("CaseTables", "Folder", folder + "/", "", {},
                            folder + " holds no case file");
        return true;
    }
    for (const std::filesystem::path& file : files) {
        const std::string relative = folder + "/" + file.filename().string();
        const std::string suite = camel_case(file.stem().string());
        const ov::Checked<ov::JsonValue> doc = ov::read_json(read_source_file(relative));
        if (!doc || !doc->is_object()) {
            register_table_test(suite, "CaseFile", relative, "", {},
                                relative + " is not a JSON object of tables");
            continue;
        }
        for (const ov::JsonMember& table : doc->as_object()) {
            if (table.key == "note") continue;  // what the file holds, in words
            register_table_test(suite, camel_case(table.key), relative, table.key, kinds, "");
        }
    }
    return true;
}

}  // namespace harness
