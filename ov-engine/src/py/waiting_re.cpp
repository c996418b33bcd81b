// Waiting for the regular-expression module (pyre): it defines these functions and deletes this
// file. Until then no Pattern or Match value can be made, so these are unreachable.
#include "lib/fatal.h"
#include "py/hooks.h"

namespace ov {

namespace {
[[noreturn]] void not_built() {
    fatal_stop("regular expressions are not built yet");
}
}  // namespace

std::string pattern_repr(const PyValue&) {
    not_built();
}
std::string match_repr(const PyValue&) {
    not_built();
}
PyResult match_group(const PyValue&, const PyValue&) {
    not_built();
}
PyResult pattern_method(const PyValue&, std::string_view, std::span<const PyValue>) {
    not_built();
}
PyResult match_method(const PyValue&, std::string_view, std::span<const PyValue>) {
    not_built();
}

}  // namespace ov
