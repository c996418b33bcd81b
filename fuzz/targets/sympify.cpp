// The expression-text reader (sympy's S(text)) on any text. A refusal is one of the reader's
// messages; an expression prints as valid UTF-8, and its print goes through the reader again
// under the same rule. (A print need not read back: E, sympy's name for e, is no name of the
// reader, and a print can exceed the reader's limits.)
#include "fuzz_checks.h"
#include "sym/printer.h"
#include "symparse/reader.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

bool is_reader_message(std::string_view m) {
    return is_listed_message(m,
                             {"division by zero in the expression",
                              "exponents are limited to 64 in size",
                              "the expression is missing or too long",
                              "the expression is too complex", "the expression is undefined"},
                             {"cannot read the expression ", "unsupported syntax in "}) ||
           (m.starts_with("unknown name ") && m.ends_with(" (this capability uses x, y, z, t)"));
}

// Reads the text; returns its print, or nothing after a refusal.
std::optional<std::string> read_and_print(std::string_view text) {
    const Checked<SymExpr> expr = sympify_text(text);
    if (!expr.ok()) {
        require(is_reader_message(expr.message()), "a refusal is one of the reader's messages",
                expr.message());
        return std::nullopt;
    }
    std::string printed = sym_to_text(expr.value());
    require(!printed.empty() && is_valid_utf8(printed), "an expression prints", text);
    return printed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<std::string> printed = read_and_print(bytes_text(data, size))) {
        read_and_print(*printed);
    }
    return 0;
}
