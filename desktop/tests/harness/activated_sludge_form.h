#pragma once
// The activated-sludge capability's form from its worked example, which the catalogue and the
// form tests both build: seven rows, the yield Y a plain number and Ks a concentration in SI.
#include <gtest/gtest.h>

#include "shell/form/capability_form.h"

namespace ov::shell::test {

// The form's rows, of which the caller has made sure there are seven.
inline void expect_activated_sludge_example_rows(const CapabilityForm& form) {
    const InputRow& y = form.rows[0];
    EXPECT_EQ(y.symbol, "Y");
    EXPECT_EQ(y.value_text, "0.5");
    EXPECT_EQ(y.unit_hint, "");
    EXPECT_EQ(y.unit_text, "");
    const InputRow& ks = form.rows[2];
    EXPECT_EQ(ks.symbol, "Ks");
    EXPECT_EQ(ks.value_text, "0.06");
    EXPECT_EQ(ks.unit_text, "kg/m^3");
}

}  // namespace ov::shell::test
