#include "check_budget.h"

#include <map>

namespace packgen {
namespace {

// The position of the check to give up first: the last element check of the list with the most
// element checks beyond its first (the later list on a tie); without one, the last check.
std::size_t check_to_remove(const std::vector<QuestionCheck>& checks) {
    std::map<std::size_t, std::size_t> elements;  // statement -> element checks
    for (const QuestionCheck& c : checks)
        if (c.element) ++elements[c.statement];
    std::size_t list = 0, most = 1;
    bool found = false;
    for (auto [statement, count] : elements)
        if (count >= most && count > 1) {
            list = statement;
            most = count;
            found = true;
        }
    if (!found) return checks.size() - 1;
    for (std::size_t i = checks.size(); i-- > 0;)
        if (checks[i].element && checks[i].statement == list) return i;
    return checks.size() - 1;
}

}  // namespace

void limit_checks(std::vector<QuestionCheck>& checks, std::size_t limit) {
    while (checks.size() > limit)
        checks.erase(checks.begin() + static_cast<std::ptrdiff_t>(check_to_remove(checks)));
}

std::size_t fit_checks_to_total(const std::vector<std::vector<QuestionCheck>*>& cuttable,
                                std::size_t fixed, std::size_t total) {
    std::size_t have = fixed;
    for (const auto* checks : cuttable) have += checks->size();
    while (have > total) {
        std::vector<QuestionCheck>* most = nullptr;
        for (auto* checks : cuttable)
            if (!checks->empty() && (most == nullptr || checks->size() >= most->size()))
                most = checks;
        if (most == nullptr) break;
        limit_checks(*most, most->size() - 1);
        --have;
    }
    return have;
}

}  // namespace packgen
