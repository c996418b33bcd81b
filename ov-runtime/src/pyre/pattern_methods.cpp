// The methods of a Pattern value and its repr.
#include <string>

#include "py/convert.h"
#include "py/text.h"
#include "pyre/match.h"

namespace ov {

// Names are checked before arguments, so an unknown method is Unsupported whatever it was given;
// sub takes (repl, string) while the other methods take the string first, which decides where the
// subject is read from.
PyResult pattern_method(const PyValue& pattern, std::string_view name,
                        std::span<const PyValue> args) {
    const bool sub = name == "sub";
    const bool match = name == "match";
    const bool search = name == "search";
    const bool split = name == "split";
    const bool findall = name == "findall";
    if (!(sub || match || search || split || findall)) {
        return PyError::Unsupported("re." + std::string(name));
    }
    const std::size_t required = sub ? 2 : 1;
    if (args.size() < required) return PyError::Type(std::string(name) + "()");
    const PyValue& subject = sub ? args[1] : args[0];
    if (!subject.is(PyKind::Str)) return PyError::Type("a str is required");
    if (sub) return re_sub(pattern, args[0], subject);  // a further argument (a count) is ignored

    std::int64_t number = 0;  // pos, or maxsplit for split
    if (args.size() > 1) {
        OV_TRY_ASSIGN(number, py_index(args[1]));
    }
    // For split the number is a maxsplit, where 0 or less means no limit; findall, match and
    // search read it as a start position counted in characters and turned into a byte offset.
    if (split) return re_exec(pattern, subject.as_str(), number);
    if (findall) return re_findall(pattern, subject.as_str(), number);
    return re_match(pattern, match ? MatchMode::Match : MatchMode::Search, subject, number);
}

// Shows the source text as the caller wrote it, before translation, and leaves out the flags.
std::string pattern_repr(const PyValue& pattern) {
    return "re.compile(" + str_repr(pattern_of(pattern).source) + ")";
}

}  // namespace ov
