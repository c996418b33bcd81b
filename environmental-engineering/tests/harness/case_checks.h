#pragma once
// The checks of the cases of a case file (harness/case_files.h says what a case holds): each case
// as its members say, and a table's cases through the ways it names, solve or the test driver.
// A folder's tests may add kinds of case of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "harness/case_files.h"
#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"
#include "harness/reply_outputs.h"
#include "harness/work_steps.h"
#include "json/json_write.h"

namespace harness {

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

}  // namespace harness
