#include "shell/selftest/formula_checker.h"

#include "json/json_write.h"

namespace ov::shell {
namespace {

class RootShapeChecker : public FormulaChecker {
  public:
    std::optional<std::string> check(const JsonValue& tree, float) override {
        const JsonValue* kind = tree.item(0);
        if (kind && kind->is_string()) return std::nullopt;
        return "not a node: " + write_json(tree);
    }
};

FormulaCheckerFactory& installed_factory() {
    static FormulaCheckerFactory factory = [] { return std::make_unique<RootShapeChecker>(); };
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
