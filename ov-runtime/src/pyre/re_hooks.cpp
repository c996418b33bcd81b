// The table that hands Pattern and Match values to the runtime's operators and method calls.
#include "py/hooks.h"
#include "pyre/match.h"

namespace ov {
namespace {

const RegexHooks kRegexHooks = {
    .pattern_repr = pattern_repr,
    .match_repr = match_repr,
    .match_group = match_group,
    .pattern_method = pattern_method,
    .match_method = match_method,
};

}  // namespace

void install_regex_runtime_hooks() {
    static const bool installed = (install_regex_hooks(kRegexHooks), true);
    (void)installed;
}

}  // namespace ov
