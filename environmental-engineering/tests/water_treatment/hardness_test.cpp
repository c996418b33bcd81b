// Water hardness as CaCO3 in the test driver's answer line. The templates, class limits and
// refusals are in cases/hardness.json.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/procedure_cases.h"

namespace {

// The class is a text under an output declared with the kind number: the answer JSON carries it
// as a JSON string.
TEST(Hardness, TemplatesThroughOvCliWithTheClassAsText) {
    const std::vector<std::string> replies = harness::ov_cli_solve(
        {harness::request_line("enveng_water_hardness", R"({"Ca": "12 mg/L", "Mg": "4 mg/L"})")});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0].find(R"(,["classification","soft",""]])"), std::string::npos)
        << replies[0];
}

}  // namespace
