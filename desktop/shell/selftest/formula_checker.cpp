#include "shell/selftest/formula_checker.h"

#include "math/typeset_check.h"
#include "math_imgui/windowless_context.h"

namespace ov::shell {
namespace {

// A GUI context of its own with the window's fonts (install_fonts), in which every tree is laid
// out.
class TypesettingChecker final : public FormulaChecker {
  public:
    TypesettingChecker() {
        if (!context_.ok()) return;
        // One pass with no input, so that the fonts are ready as in the window's first frame.
        context_.begin_frame();
        context_.end_frame();
    }

    Checked<void> check(const JsonValue& tree, float size) override {
        if (!context_.ok()) return Failure{"the formula fonts did not load: " + context_.error()};
        OV_CHECK(math::selftest_typeset_check(context_.fonts(), tree, size));
        return {};
    }

  private:
    math::WindowlessContext context_;
};

FormulaCheckerFactory& installed_factory() {
    static FormulaCheckerFactory factory = [] { return std::make_unique<TypesettingChecker>(); };
    return factory;
}

}  // namespace

FormulaCheckerFactory program_formula_checker() {
    return installed_factory();
}

void install_formula_checker(FormulaCheckerFactory factory) {
    installed_factory() = std::move(factory);
}

}  // namespace ov::shell
