#pragma once
// `--selftest`: every capability of every carried model computed from its worked example the way
// the window computes it (form, run, figures at scale 1), on worker threads; every example
// question read through the question router; every formula and condition typeset without a
// window; then the report. The status is 0 for PASS, 1 for FAIL.
//
// The run is written against a SelftestEnvironment so that its counting and its report can be
// checked with a fixture model; `run_selftest()` runs it on the program's own.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "shell/search/route_question.h"
#include "shell/selftest/formula_checker.h"

namespace ov {
struct IndexModel;
struct ModelDoc;
}  // namespace ov

namespace ov::shell {

// What one capability's guarded work gave.
struct CapabilityRun {
    bool has_form = false;  // false: the model's data has no such capability
    std::string outcome;
    std::string message;
    bool solved = false;
    bool explained = false;
    std::vector<std::pair<std::string, bool>> figures;  // slug, drawn
};

struct SelftestEnvironment {
    std::string title;                   // the window title
    std::vector<std::string> model_ids;  // the registry, in order
    std::function<const IndexModel*(std::string_view model_id)> index_entry;
    // Form, run and figures of one capability; it may throw, as a fatal stop would.
    std::function<CapabilityRun(std::size_t model_index, std::string_view key)> run_capability;
    // The first model's catalogue document, for the question and formula checks.
    std::function<const ModelDoc&()> document;
    std::function<std::variant<AskOutcome, NoReading>(std::string_view question)> route_question;
    FormulaCheckerFactory formula_checker;
    unsigned processors = 0;
    std::function<double()> now_ms;  // a monotonic clock
    bool verbose = false;            // ORVANE_SELFTEST_VERBOSE is set
};

int run_selftest(const SelftestEnvironment& env, std::ostream& out, std::ostream& err);

// The program's own environment, and the run on it to standard output and error.
SelftestEnvironment program_selftest_environment();
int run_selftest();

}  // namespace ov::shell
