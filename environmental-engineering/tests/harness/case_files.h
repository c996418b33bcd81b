#pragma once
// Long case tables kept as data beside their tests: a JSON file of the source tree holding either
// one array of cases, or an object of named tables (and a "note" that says what the file holds).
// A table is an array of cases, or an object
//   {"note": "why the table is there", "through": ["solve", "ov-cli"], "cases": [...]}
// whose "through" names the ways its cases take: solve (the default) or the test driver, one
// request line each in one run. Through the test driver, a case's answer line holds its
// "outputs", or is its "line", or starts with "line_starts_with" and holds each text of
// "line_contains".
// What a case checks follows from its members:
//   {"name", "key", "inputs": {...}, "outputs": [["C", 3.66e-07], ...]}    solved through solve
//   {"name", "key", "inputs": {...}, "outcome": "...", "message": "..."}   refused through solve;
//       with "debug_line", also the one line the refusal writes under OV_DEBUG
//   {"key", "inputs": {...}, "in_other_units": {...}}                      the same answer
//   {"name", "key", "args": [...], "message": "..."}                       the procedure's own
//       Value error, called directly
//   {"name", "key", "args": [...], "returns": "{'A': inf}"}                what it returns, called
//       directly, as its repr
//   {"name", "key", "args": [...], "steps": 18}                            the work steps of one
//       direct call
// and an optional "note" that says why the case is there. The inputs are the request's "inputs"
// object as a client writes it; an expected number keeps its written text, so it reads as the same
// double as the literal would. The arguments of a direct call are the values the dispatcher
// passes: a number written with a point or an exponent is a Float, a whole number an Int, null is
// None, an array a List, and {"float": "nan"} (or "inf", "-inf") a Float that JSON cannot write.
// A file, table or case that does not read fails the test.
//
// `register_case_tables(folder)` makes each table of each file in a folder a test of its own: the
// suite is named after the file, the test after the table (cases/free_chlorine.json, table
// "refusals through solve": FreeChlorine.RefusalsThroughSolve).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"
#include "harness/reply_outputs.h"
#include "harness/source_files.h"
#include "harness/work_steps.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace harness {

// The table's array of cases, whether the table is the array itself or an object holding it.
inline const ov::JsonValue* cases_of_table(const ov::JsonValue* table) {
    if (table != nullptr && table->is_object()) table = table->find("cases");
    return table != nullptr && table->is_array() ? table : nullptr;
}

// The file's JSON, or nothing with a failure of the test.
inline std::optional<ov::JsonValue> case_file(const std::string& relative) {
    ov::Checked<ov::JsonValue> doc = ov::read_json(read_source_file(relative));
    if (!doc) {
        ADD_FAILURE() << relative << " is not JSON: " << doc.message();
        return std::nullopt;
    }
    return std::move(*doc);
}

// The cases of the file (table empty), or of its table; nothing, with a failure of the test, when
// they do not read.
inline std::vector<ov::JsonValue> case_objects(const std::string& relative,
                                               const std::string& table = {}) {
    const std::optional<ov::JsonValue> doc = case_file(relative);
    if (!doc) return {};
    const ov::JsonValue* cases =
        table.empty() ? &*doc : cases_of_table(doc->is_object() ? doc->find(table) : nullptr);
    if (cases == nullptr || !cases->is_array()) {
        ADD_FAILURE() << relative << (table.empty() ? "" : ", table " + table)
                      << " is not a JSON array of cases";
        return {};
    }
    std::vector<ov::JsonValue> out(cases->as_array().begin(), cases->as_array().end());
    if (out.empty()) ADD_FAILURE() << relative << " " << table << " holds no case";
    return out;
}

inline std::string text_of(const ov::JsonValue& object, const char* member) {
    const ov::JsonValue* v = object.find(member);
    return v && v->is_string() ? v->as_string() : std::string();
}

inline std::string json_of(const ov::JsonValue& object, const char* member) {
    const ov::JsonValue* v = object.find(member);
    return v ? ov::write_json(*v) : std::string("null");
}

inline std::string inputs_of(const ov::JsonValue& object) {
    return json_of(object, "inputs");
}

inline SolvedCase solved_case_of(const ov::JsonValue& c) {
    SolvedCase solved{text_of(c, "name"), text_of(c, "key"), inputs_of(c), {}};
    const ov::JsonValue* outputs = c.find("outputs");
    if (outputs == nullptr || !outputs->is_array()) {
        ADD_FAILURE() << solved.name << " has no outputs";
        return solved;
    }
    for (const ov::JsonValue& pair : outputs->as_array()) {
        const ov::JsonValue* symbol = pair.item(0);
        const ov::JsonValue* value = pair.item(1);
        if (!symbol || !symbol->is_string() || !value ||
            !(value->is_number() || value->is_string())) {
            ADD_FAILURE() << solved.name << " has a bad output";
            continue;
        }
        if (value->is_number()) {
            solved.outputs.emplace_back(symbol->as_string(), value->as_double());
        } else {
            solved.outputs.emplace_back(symbol->as_string(), value->as_string().c_str());
        }
    }
    return solved;
}

inline RefusedCase refused_case_of(const ov::JsonValue& c) {
    return {text_of(c, "name"), text_of(c, "key"), inputs_of(c), text_of(c, "outcome"),
            text_of(c, "message")};
}

// One argument of a direct call, as the header says.
inline ov::PyValue argument_of(const ov::JsonValue& v) {
    if (v.is_null()) return ov::new_none();
    if (v.is_bool()) return ov::new_bool(v.as_bool());
    if (v.is_string()) return ov::new_str(v.as_string());
    if (v.is_array()) {
        ov::PyValues items;
        for (const ov::JsonValue& item : v.as_array()) items.push_back(argument_of(item));
        return ov::new_list(std::move(items));
    }
    if (v.is_object()) {
        const std::string special = text_of(v, "float");
        if (special == "nan") return ov::new_float(std::numeric_limits<double>::quiet_NaN());
        if (special == "inf") return ov::new_float(std::numeric_limits<double>::infinity());
        if (special == "-inf") return ov::new_float(-std::numeric_limits<double>::infinity());
        ADD_FAILURE() << "not an argument: " << ov::write_json(v);
        return ov::new_none();
    }
    const std::string& text = v.number_text();
    if (text.find_first_of(".eE") != std::string::npos) return ov::new_float(v.as_double());
    if (const auto whole = v.as_int64()) return ov::new_int(*whole);
    ADD_FAILURE() << "not an argument: " << text;
    return ov::new_none();
}

// The values of the member's array (the arguments of a direct call unless named otherwise).
inline ov::PyValues arguments_of(const ov::JsonValue& c, const char* member = "args") {
    ov::PyValues args;
    const ov::JsonValue* list = c.find(member);
    if (list == nullptr || !list->is_array()) {
        ADD_FAILURE() << text_of(c, "name") << " has no list " << member;
        return args;
    }
    for (const ov::JsonValue& v : list->as_array()) args.push_back(argument_of(v));
    return args;
}

inline std::vector<SolvedCase> solved_cases(const std::string& relative,
                                            const std::string& table = {}) {
    std::vector<SolvedCase> cases;
    for (const ov::JsonValue& c : case_objects(relative, table)) cases.push_back(solved_case_of(c));
    return cases;
}

inline std::vector<RefusedCase> refused_cases(const std::string& relative,
                                              const std::string& table = {}) {
    std::vector<RefusedCase> cases;
    for (const ov::JsonValue& c : case_objects(relative, table))
        cases.push_back(refused_case_of(c));
    return cases;
}

// A folder's own kind of case: the check for the cases that have the member named.
struct CaseKind {
    std::string member;
    void (*check)(const ov::JsonValue& c);
};

// Checks one case as its members say.
inline void expect_case(const ov::JsonValue& c, const std::vector<CaseKind>& kinds) {
    for (const CaseKind& kind : kinds) {
        if (c.find(kind.member)) {
            SCOPED_TRACE(text_of(c, "name"));
            kind.check(c);
            return;
        }
    }
    if (c.find("outputs")) {
        expect_solved(solved_case_of(c));
    } else if (c.find("debug_line")) {
        const RefusedCase r = refused_case_of(c);
        DebugLines debug;
        expect_refused(r);
        EXPECT_EQ(debug.text(), text_of(c, "debug_line")) << r.name;
    } else if (c.find("outcome")) {
        expect_refused(refused_case_of(c));
    } else if (c.find("in_other_units")) {
        expect_same_answer(text_of(c, "key"), inputs_of(c), json_of(c, "in_other_units"));
    } else if (const ov::JsonValue* steps = c.find("steps"); steps && steps->is_number()) {
        expect_work_steps({text_of(c, "name"), text_of(c, "key"), arguments_of(c),
                           static_cast<std::uint64_t>(steps->as_int64().value_or(0))});
    } else if (c.find("returns")) {
        expect_direct_result(
            {text_of(c, "name"), text_of(c, "key"), arguments_of(c), text_of(c, "returns")});
    } else if (c.find("args")) {
        expect_direct_refusal(
            {text_of(c, "name"), text_of(c, "key"), arguments_of(c), text_of(c, "message")});
    } else {
        ADD_FAILURE() << "a case that checks nothing: " << ov::write_json(c);
    }
}

// The texts a member holds: one text, or an array of texts.
inline std::vector<std::string> texts_of(const ov::JsonValue& object, const char* member) {
    std::vector<std::string> out;
    const ov::JsonValue* v = object.find(member);
    if (v && v->is_string()) out.push_back(v->as_string());
    if (v && v->is_array()) {
        for (const ov::JsonValue& item : v->as_array())
            out.push_back(item.is_string() ? item.as_string() : "");
    }
    return out;
}

// The cases through `ov-cli solve` in one run, one request line each, every answer line checked
// as its case says.
inline void expect_through_cli(const std::vector<ov::JsonValue>& cases) {
    std::vector<std::string> lines;
    for (const ov::JsonValue& c : cases)
        lines.push_back(one_line_request(text_of(c, "key"), inputs_of(c)));
    const std::vector<std::string> replies = ov_cli_solve(lines);
    ASSERT_EQ(replies.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ov::JsonValue& c = cases[i];
        const std::string& reply = replies[i];
        SCOPED_TRACE(text_of(c, "name"));
        bool checked = false;
        if (c.find("outputs")) {
            const SolvedCase solved = solved_case_of(c);
            expect_reply_outputs(reply, solved);
            checked = true;
        }
        if (c.find("line")) {
            EXPECT_EQ(reply, text_of(c, "line"));
            checked = true;
        }
        if (c.find("line_starts_with")) {
            EXPECT_EQ(reply.rfind(text_of(c, "line_starts_with"), 0), 0u) << reply;
            checked = true;
        }
        for (const std::string& text : texts_of(c, "line_contains")) {
            EXPECT_NE(reply.find(text), std::string::npos) << text << " in " << reply;
            checked = true;
        }
        if (!checked) ADD_FAILURE() << "a case that checks nothing: " << ov::write_json(c);
    }
}

// Checks every case of the table, each as its members say, through the ways the table names.
inline void expect_cases(const std::string& relative, const std::string& table,
                         const std::vector<CaseKind>& kinds = {}) {
    SCOPED_TRACE(relative + ", table " + table);
    const std::optional<ov::JsonValue> doc = case_file(relative);
    const ov::JsonValue* t = doc && doc->is_object() ? doc->find(table) : nullptr;
    bool by_solve = true;
    bool by_cli = false;
    if (const ov::JsonValue* through = t && t->is_object() ? t->find("through") : nullptr) {
        by_solve = false;
        if (!through->is_array()) ADD_FAILURE() << "\"through\" is not a list of ways";
        for (const std::string& way : texts_of(*t, "through")) {
            if (way == "solve") {
                by_solve = true;
            } else if (way == "ov-cli") {
                by_cli = true;
            } else {
                ADD_FAILURE() << "not a way through: " << way;
            }
        }
    }
    const std::vector<ov::JsonValue> cases = case_objects(relative, table);
    if (by_cli) expect_through_cli(cases);
    if (!by_solve) return;
    for (const ov::JsonValue& c : cases) expect_case(c, kinds);
}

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

// A test made at run time: a body, and the failure it reports when it has none.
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

inline void register_table_test(const std::string& suite, const std::string& name,
                                const std::string& relative, const std::string& table,
                                const std::vector<CaseKind>& kinds, const std::string& failure) {
    testing::RegisterTest(
        suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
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
        register_table_test("CaseTables", "Folder", folder, "", {}, folder + " holds no case file");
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
