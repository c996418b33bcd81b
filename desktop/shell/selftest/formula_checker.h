#pragma once
// The self-test's formula check asks whether a math tree typesets: laid out with the window's own
// fonts, in a GUI context that belongs to no window, at the size the capability page uses (21 for
// a formula, 15.5 for a condition). A checker lives for the whole check, so the context and its
// fonts are made once.
#include <functional>
#include <memory>

#include "json/json_value.h"
#include "lib/checked.h"

namespace ov::shell {

class FormulaChecker {
  public:
    virtual ~FormulaChecker() = default;
    // Success when the tree typesets; else why not, in one line ("unknown node x with 3
    // arguments", "empty or not finite: 0 x 3+1").
    virtual Checked<void> check(const JsonValue& tree, float size) = 0;
};

using FormulaCheckerFactory = std::function<std::unique_ptr<FormulaChecker>()>;

// The checker the program uses: the math typesetter's probe, which checks the tree's shape and
// lays it out with the window's fonts.
FormulaCheckerFactory program_formula_checker();
void install_formula_checker(FormulaCheckerFactory factory);

}  // namespace ov::shell
