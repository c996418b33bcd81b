/*
 * Holds the single process-wide ShellServices table that the rest of the shell reads through
 * services(). The table starts as default_services(). In the defaults, each entry forwards to its
 * library function, and search and question reading are bound to the loaded model.
 * install_services overwrites the whole table at once, which tests use to put in fakes and then
 * put the defaults back.
 */
#include "shell/services/shell_services.h"

#include "figures/driver/figures_json.h"
#include "figures/driver/last_answer.h"
#include "figures/explain/fill_explanation.h"
#include "figures/explain/value_to_text.h"
#include "model/loaded_model.h"
#include "reader/ask/ask_question.h"
#include "reader/search.h"

namespace ov::shell {
namespace {

// A function-local static, so the defaults are built on first use; services() and
// install_services() both work on this one object.
ShellServices& installed_services() {
    static ShellServices current = default_services();
    return current;
}

}  // namespace

ShellServices default_services() {
    ShellServices s{};
    // Captureless lambdas, so each converts to the plain function pointer the field holds;
    // enveng::loaded_model() is looked up on every call.
    s.search_capabilities = [](std::string_view query, std::size_t limit) {
        return search_capabilities(enveng::loaded_model(), query, limit);
    };
    s.ask_question = [](std::string_view question) {
        return ask_question(enveng::loaded_model(), question);
    };
    s.figures_json = [](const Model& model, std::string_view request_text) {
        return figures::figures_json(model, request_text);
    };
    s.remember_last_answer = figures::remember_last_answer;
    s.fill_explanation = figures::fill_explanation;
    s.value_to_text = figures::value_to_text;
    return s;
}

const ShellServices& services() {
    return installed_services();
}

void install_services(const ShellServices& installed) {
    // Copies every pointer in one assignment with nothing guarding it, which is why installation
    // must come before other threads use the shell.
    installed_services() = installed;
}

}  // namespace ov::shell
