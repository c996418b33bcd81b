#pragma once
// The shape every procedure of the model has, and the adapter through which the dispatcher calls
// it. A procedure takes one runtime value per declared input, in declaration order, and returns
// the finished output dict or the first error it met:
//
//     PyResult enveng_wind_power_law(const PyValue& u1, const PyValue& z1, const PyValue& z2,
//                                    const PyValue& p);
//
// The dispatcher holds every procedure behind one signature, `ProcedureFn`, which takes the values
// as a slice; `call_with_slice<&proc>` spreads the slice back into the parameters.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "py/value.h"

namespace enveng {

using ProcedureFn = ov::PyResult (*)(std::span<const ov::PyValue> args);

namespace detail {

template <class F>
struct ProcedureArity;

template <class... Params>
struct ProcedureArity<ov::PyResult (*)(Params...)> {
    static_assert((std::is_same_v<Params, const ov::PyValue&> && ...),
                  "a procedure takes each input as const PyValue&");
    static constexpr std::size_t value = sizeof...(Params);
};

}  // namespace detail

// The number of inputs a procedure takes.
template <auto Procedure>
inline constexpr std::size_t procedure_arity = detail::ProcedureArity<decltype(Procedure)>::value;

// Calls the procedure with the slice's values as its parameters. The caller passes exactly
// `procedure_arity<Procedure>` values (the dispatch table is checked for that when it is built).
template <auto Procedure>
ov::PyResult call_with_slice(std::span<const ov::PyValue> args) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Procedure(args[I]...);
    }
    (std::make_index_sequence<procedure_arity<Procedure>>{});
}

// One line of a topic's dispatch list: a written procedure under the key of the capability it
// computes (the key is the procedure's own name).
struct WrittenProcedure {
    std::string_view key;
    ProcedureFn run;
    std::size_t arity;
};

#define ENVENG_PROCEDURE(name)                                                         \
    ::enveng::WrittenProcedure {                                                       \
#name, &::enveng::call_with_slice < &name>, ::enveng::procedure_arity < &name> \
    }

}  // namespace enveng
