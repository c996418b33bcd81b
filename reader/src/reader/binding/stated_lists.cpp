// Stages 2 and 3 of the binding: lists the question states, written in brackets or as a run of
// numbers ("values 3, 4 and 5"), placed on the capability's list inputs.
#include <algorithm>

#include "reader/binding/binding_state.h"

namespace ov::binding {
namespace {

constexpr std::size_t kMinRunMembers = 3;
constexpr float kListMargin = 1.25f;

bool is_separator_word(const QuestionToken& token) {
    return token.kind == TokenKind::Word && token.lower == "and";
}

bool takes_lists(const Capability& capability) {
    return std::any_of(capability.inputs.begin(), capability.inputs.end(),
                       [](const InputSpec& in) { return input_class(in) == InputClass::List; });
}

bool is_tuple(const QuestionToken& token) {
    return token.kind == TokenKind::List && token.text.starts_with("(");
}

// A run of unclaimed numbers joined by ",", "and" or ", and", starting at `first`; a member
// reached through "and" is the last, and is not taken when a "," follows it. Returns the
// members' positions.
std::vector<std::size_t> number_run(const BindingState& s, std::size_t first) {
    std::vector<std::size_t> members{first};
    while (members.size() < kMaxListItems) {
        std::size_t next = members.back() + 1;
        bool through_and = false;
        if (next < s.token_count() && s.token(next).text == ",") {
            ++next;
            if (next < s.token_count() && is_separator_word(s.token(next))) {
                ++next;
                through_and = true;
            }
        } else if (next < s.token_count() && is_separator_word(s.token(next))) {
            ++next;
            through_and = true;
        } else {
            break;
        }
        if (next >= s.token_count() || s.token(next).kind != TokenKind::Number ||
            s.is_claimed(next))
            break;
        if (through_and) {
            const bool comma_follows = next + 1 < s.token_count() && s.token(next + 1).text == ",";
            if (!comma_follows) members.push_back(next);
            break;
        }
        members.push_back(next);
    }
    return members;
}

// 1 for a flat or empty list, one more for each level of first members that are lists; 0 for
// anything that is not a list.
std::size_t list_depth(const JsonValue& value) {
    if (!value.is_array()) return 0;
    std::size_t depth = 1;
    for (const JsonValue* v = &value; v->size() > 0 && v->item(0)->is_array(); v = v->item(0))
        ++depth;
    return depth;
}

// A vector takes a flat list, a matrix or a list of edges a list of lists.
bool fits(const InputSpec& input, std::size_t depth) {
    return input_type(input) == "vector" ? depth == 1 : depth == 2;
}

// Stage 3b: each list, in order, on the next list input from the running position that fits it;
// an optional input that does not fit is passed over, a required one stops the search.
void place_in_order(BindingState& s, std::vector<StatedList> lists,
                    const std::vector<const InputSpec*>& inputs) {
    std::size_t p = 0;
    for (StatedList& stated : lists) {
        const std::size_t depth = list_depth(stated.list);
        std::size_t k = p;
        bool found = false;
        for (; k < inputs.size(); ++k) {
            if (fits(*inputs[k], depth)) {
                found = true;
                break;
            }
            if (inputs[k]->required) break;
        }
        if (found) {
            s.bound.insert_or_assign(inputs[k]->symbol,
                                     InputValue::make_json(std::move(stated.list)));
            p = k + 1;
        } else {
            ++s.reading.unread;
            p = k;
        }
    }
}

}  // namespace

void read_stated_lists(BindingState& s) {
    const bool lists_wanted = takes_lists(s.capability);
    const std::size_t tuples =
        static_cast<std::size_t>(std::count_if(s.tokens.begin(), s.tokens.end(), is_tuple));
    for (std::size_t i = 0; i < s.token_count(); ++i) {
        if (s.is_claimed(i)) continue;
        const QuestionToken& token = s.token(i);
        if (token.kind == TokenKind::List) {
            if (is_tuple(token) && tuples > 1)
                s.doubt("points written as pairs are read only by a documented form");
            if (std::optional<JsonValue> list = read_list_text(token.text)) {
                s.lists.push_back({i, std::move(*list)});
            } else {
                s.doubt("a list that is not a list of numbers");
            }
            s.claim(i);
        } else if (token.kind == TokenKind::Number && lists_wanted) {
            const std::vector<std::size_t> run = number_run(s, i);
            if (run.size() >= kMinRunMembers) {
                JsonArray numbers;
                for (std::size_t m : run) {
                    numbers.emplace_back(s.token(m).number);  // not finite: null
                    s.claim(m);
                }
                s.lists.push_back({i, JsonValue(std::move(numbers))});
            }
            i = run.back();
        }
    }
}

void place_stated_lists(BindingState& s) {
    std::vector<StatedList> lists = std::move(s.lists);
    s.lists.clear();
    const std::vector<const InputSpec*> inputs = unbound_list_inputs(s.capability, s.bound);
    if (lists.size() >= 2 && inputs.size() >= 2) {
        // Several lists for several inputs: the words before each list decide.
        ScoreMatrix matrix;
        bool some_score = false;
        for (const StatedList& stated : lists) {
            const std::size_t depth = list_depth(stated.list);
            const std::vector<ContextWord> context = context_words(s.tokens, stated.position, 0);
            std::vector<float>& row = matrix.emplace_back();
            for (const InputSpec* input : inputs) {
                float score = 0.0f;
                if (fits(*input, depth))
                    score = context_score(context, input_words(*input), s.index.term_importance);
                some_score = some_score || score > 0.0f;
                row.push_back(score);
            }
        }
        const Assignment assignment = assign_values(matrix, kListMargin);
        if (assignment.pairs.size() == lists.size()) {
            for (const auto& [row, column] : assignment.pairs)
                s.bound.insert_or_assign(inputs.at(column)->symbol,
                                         InputValue::make_json(std::move(lists.at(row).list)));
            return;
        }
        if (some_score) s.doubt("which list is which is not clear from the words before them");
    }
    place_in_order(s, std::move(lists), inputs);
}

}  // namespace ov::binding
