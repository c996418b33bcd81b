#pragma once
// Method calls obj.name(args...): one runtime call per call in a procedure. The receiver's kind
// decides who answers: texts (py/str_methods.h), lists, tuples, dicts and sets (here), patterns
// and matches (the regular-expression module), expressions and polynomials (the symbolic module).
// Numbers, None, functions and mpf values have no methods: `Unsupported` "method .{}".
//
//     OV_TRY(pairs, py_call_method(outputs, "items", {}));
//     OV_TRY(label, py_call_method(new_str(", "), "join", std::array{names}));
//     OV_TRY(limit, py_call_method(options, "get", std::array{new_str("limit"), new_float(1.0)}));
//
// Receiver and arguments are borrowed; every result is new or a copy. A method that changes its
// receiver takes the write borrow only for the change, after every read, and a failing call
// changes nothing. Arguments beyond those a method reads are ignored.
#include <span>
#include <string_view>

#include "py/value.h"

namespace ov {

PyResult py_call_method(const PyValue& receiver, std::string_view name,
                        std::span<const PyValue> args);

// A copy of argument i, or `Type` "{name}() missing an argument".
PyResult method_arg(std::span<const PyValue> args, std::string_view name, std::size_t i);

// The methods of each container kind, as py_call_method dispatches them.
// List: append extend insert pop popleft remove discard add update clear reverse copy index count.
PyResult list_method(const PyValue& list, std::string_view name, std::span<const PyValue> args);
// Tuple: index count.
PyResult tuple_method(const PyValue& tuple, std::string_view name, std::span<const PyValue> args);
// Dict: get pop keys values items copy clear update.
PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args);
// Set: add remove discard pop clear copy union update intersection intersection_update difference
// difference_update symmetric_difference issubset issuperset isdisjoint.
PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args);

}  // namespace ov
