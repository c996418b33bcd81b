#include "shell/services/shell_services.h"

#include "json/json_write.h"

namespace ov::shell {
namespace {

ShellServices& installed_services() {
    static ShellServices current = stand_in_services();
    return current;
}

}  // namespace

ShellServices stand_in_services() {
    ShellServices s{};
    s.search_capabilities = [](std::string_view, std::size_t) { return std::string("[]"); };
    s.ask_question = [](std::string_view) {
        return JsonValue::object({{"outcome", "OUT_OF_SCOPE"}, {"message", ""}});
    };
    s.figures_json = [](const Model&, std::string_view) { return std::string("[]"); };
    s.remember_last_answer = [](const JsonValue&, const Answer&, std::uint64_t) {};
    s.fill_explanation = [](std::string_view, const JsonValue&) -> std::optional<std::string> {
        return std::nullopt;
    };
    s.value_to_text = [](const JsonValue& value) -> std::optional<std::string> {
        return write_json(value);
    };
    return s;
}

const ShellServices& services() {
    return installed_services();
}

void install_services(const ShellServices& installed) {
    installed_services() = installed;
}

}  // namespace ov::shell
