// Every wastewater template through ov-cli: the answer line is the one solve gives in process. The
// templates, and the worked examples in other units, are in cases/wastewater_templates.json.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/answer.h"
#include "harness/case_files.h"

namespace {

// ov-cli writes, line for line, the answer that solve gives in process.
TEST(WastewaterTemplates, OvCliAnswersEveryTemplate) {
    const std::vector<harness::SolvedCase> cases = harness::solved_cases(
        "environmental-engineering/tests/wastewater/cases/wastewater_templates.json",
        "every template solves");
    std::vector<std::string> lines;
    for (const harness::SolvedCase& c : cases)
        lines.push_back(harness::request_line(c.key, c.inputs));
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(answers[i].rfind(R"({"outcome":"SOLVED","message":"",)", 0), 0u) << answers[i];
        EXPECT_EQ(answers[i],
                  ov::answer_to_json(harness::solve_json(cases[i].key, cases[i].inputs)));
    }
}

}  // namespace
