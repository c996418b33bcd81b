#pragma once
// The water-quality tests' own kinds of case, for the tables in cases/: the molecular-formula
// reader, the Streeter-Phelps input check and the BOD fit's grid scan, each called on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/case_checks.h"
#include "py/text.h"
#include "py/value.h"
#include "topics/water_quality/bod_fit.h"
#include "topics/water_quality/formula_reader.h"
#include "topics/water_quality/streeter_phelps_check.h"

namespace water_quality_tests {

// The reader's answer as a Python repr, so a case can state a Tuple of any integers or a message.
inline std::string read_formula(const std::string& formula) {
    const ov::PyResult r = enveng::parse_formula(ov::new_str(formula));
    if (r.ok()) return ov::py_repr(r.value());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Value) << formula;
    return r.error().message();
}

// {"name", "formula", "reads_as"}: the Tuple's repr, or the message.
inline void check_formula_case(const ov::JsonValue& c) {
    EXPECT_EQ(read_formula(harness::text_of(c, "formula")), harness::text_of(c, "reads_as"));
}

// {"name", "checked": [kd, ka, L0, D0, DOsat], "message"}: the message, empty when they pass.
inline void check_streeter_phelps_case(const ov::JsonValue& c) {
    const ov::PyValues v = harness::arguments_of(c, "checked");
    ASSERT_EQ(v.size(), 5u);
    const ov::PyStatus s = enveng::check_streeter_phelps_inputs(v[0], v[1], v[2], v[3], v[4]);
    const std::string message = harness::text_of(c, "message");
    if (message.empty()) {
        EXPECT_TRUE(s.ok()) << s.error().message();
    } else {
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().kind(), ov::PyErrorKind::Value);
        EXPECT_EQ(s.error().message(), message);
    }
}

// {"name", "t": [...], "y": [...], "brackets": [...]}: the grid points after which the
// stationarity changes sign.
inline void check_sign_changes_case(const ov::JsonValue& c) {
    const ov::PyValues grid = enveng::bod_rate_grid().value();
    const ov::PyValues t = harness::arguments_of(c, "t");
    const ov::PyValues y = harness::arguments_of(c, "y");
    std::vector<std::size_t> brackets;
    for (const ov::JsonValue& b : c.find("brackets")->as_array())
        brackets.push_back(static_cast<std::size_t>(b.as_int64().value_or(-1)));
    const auto found = enveng::bod_sign_changes(grid, ov::new_list(t), ov::new_list(y));
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), brackets);
}

inline std::vector<harness::CaseKind> case_kinds() {
    return {{"reads_as", check_formula_case},
            {"checked", check_streeter_phelps_case},
            {"brackets", check_sign_changes_case}};
}

}  // namespace water_quality_tests
