// Stage 5 of the binding: a free choice input takes the one declared choice whose words the
// question writes ("... by the churchill method").
#include <algorithm>

#include "reader/binding/binding_state.h"

namespace ov::binding {
namespace {

bool occurs_as_run(const std::vector<std::string>& words, const std::vector<std::string>& run) {
    if (run.empty() || run.size() > words.size()) return false;
    return std::search(words.begin(), words.end(), run.begin(), run.end()) != words.end();
}

}  // namespace

void place_choice_words(BindingState& s) {
    const std::vector<std::string> words = word_pieces(s.tokens);
    for (const InputSpec* input : unbound_choice_inputs(s.capability, s.bound)) {
        std::vector<const std::string*> written;
        for (const std::string& choice : input->choices) {
            if (occurs_as_run(words, name_words(choice))) written.push_back(&choice);
        }
        if (written.size() == 1) {
            s.bound.insert_or_assign(input->symbol, InputValue::make_text(*written.front()));
        } else if (written.size() > 1) {
            s.doubt("several values of " + input->symbol + " are written");
        }
    }
}

}  // namespace ov::binding
