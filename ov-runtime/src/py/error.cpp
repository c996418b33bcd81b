/*
 * Maps each error kind to its fixed name and builds an error's debug text: the name alone for
 * kinds without a message, else the name with the quoted message in parentheses.
 */
#include "py/error.h"

#include "text/debug_quote.h"

namespace ov {

const char* error_kind_name(PyErrorKind kind) {
    switch (kind) {
        case PyErrorKind::Value:
            return "Value";
        case PyErrorKind::ZeroDivision:
            return "ZeroDivision";
        case PyErrorKind::Overflow:
            return "Overflow";
        case PyErrorKind::Type:
            return "Type";
        case PyErrorKind::Key:
            return "Key";
        case PyErrorKind::Index:
            return "Index";
        case PyErrorKind::Unsupported:
            return "Unsupported";
        case PyErrorKind::Other:
            return "Other";
    }
    // Reached only by a kind byte outside the eight enumerators, which then reads as Other.
    return "Other";
}

PyError unsupported_operand(const char* op) {
    return PyError::Type(std::string("unsupported operand for ") + op);
}

std::string py_error_debug(const PyError& error) {
    std::string out = error_kind_name(error.kind());
    if (error_kind_has_message(error.kind())) {
        out += '(';
        // Escaping keeps a newline or other control character in the message from splitting a
        // diagnostic line.
        append_debug_quoted(out, error.message(), DebugEscapes::Unprintable);
        out += ')';
    }
    return out;
}

}  // namespace ov
