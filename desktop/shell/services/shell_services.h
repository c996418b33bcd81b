#pragma once
// What the shell asks of the libraries beside it: the capability search and the question reader,
// the figure entry with its last-answer slot, and the explanation templates. By default each is
// the library's own function on the loaded model; tests install fakes (counting searches, replies
// of their own) before other threads use the shell.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.h"

namespace ov {
struct Answer;
struct Model;
}  // namespace ov

namespace ov::shell {

struct ShellServices {
    // The engine's search on the loaded model: a JSON array of hits, best first.
    std::string (*search_capabilities)(std::string_view query, std::size_t limit);
    // The question reader on the loaded model: its reply object.
    JsonValue (*ask_question)(std::string_view question);
    // The figure entry: the figure list of a request as a JSON array.
    std::string (*figures_json)(const Model& model, std::string_view request_text);
    // Keeps a SOLVED answer in the calling thread's last-answer slot (any other empties it).
    void (*remember_last_answer)(const JsonValue& request, const Answer& answer,
                                 std::uint64_t work_used);
    // A filled explanation template, or nothing when one placeholder cannot be filled.
    std::optional<std::string> (*fill_explanation)(std::string_view template_text,
                                                   const JsonValue& context);
    // A value in the words of a value row, or nothing when it has none.
    std::optional<std::string> (*value_to_text)(const JsonValue& value);
};

// The program's own services, in force until something else is installed.
ShellServices default_services();

const ShellServices& services();
// Replaces every service at once; call before other threads use the shell.
void install_services(const ShellServices& installed);

}  // namespace ov::shell
