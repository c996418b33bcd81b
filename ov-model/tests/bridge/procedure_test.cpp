// A procedure written against the runtime as the model's procedures are, end to end: typed inputs
// in, a loop over dict.items(), builtins and text methods, an output dict and its JSON text.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "bridge/py_bridge.h"
#include "harness/containers_test_support.h"
#include "json/json_write.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/items.h"
#include "py/iter.h"

namespace ov {
namespace {

using namespace ov::test;

// def mix_streams(names, flows, concs, label_case):
//     streams = {}
//     for k, name in enumerate(names.split(",")):
//         streams[name.strip().replace("_", " ")] = (flows[k], concs[k])
//     q_total = sum(flows)
//     load = 0
//     for name, stream in streams.items():
//         load += stream[0] * stream[1]
//     if not q_total > 0:
//         raise ValueError("the flows must add up to a positive number")
//     out = {"Q_total": q_total, "C_mix_mgL": load / q_total, "C_peak_mgL": max(concs)}
//     out["streams"] = ", ".join(streams)
//     out["n"] = len(streams) if label_case == "count" else None
//     return out
PyResult mix_streams(const PyValue& names, const PyValue& flows, const PyValue& concs,
                     const PyValue& label_case) {
    PyValue streams = new_dict({});
    OV_TRY(pieces, py_call_method(names, "split", std::array{new_str(",")}));
    OV_TRY(numbered, py_enumerate(pieces));
    OV_TRY(it, py_iter(numbered));
    for (PyValue pair = py_iter_next(it); !pair.is_end(); pair = py_iter_next(it)) {
        OV_TRY(k, py_getitem(pair, new_int(0)));
        OV_TRY(piece, py_getitem(pair, new_int(1)));
        OV_TRY(stripped, py_call_method(piece, "strip", {}));
        OV_TRY(name, py_call_method(stripped, "replace", std::array{new_str("_"), new_str(" ")}));
        OV_TRY(q, py_getitem(flows, k));
        OV_TRY(c, py_getitem(concs, k));
        OV_CHECK(py_setitem(streams, name, new_tuple({q, c})));
    }
    OV_TRY(q_total, py_sum(flows));
    PyValue load = new_int(0);
    OV_TRY(items, py_call_method(streams, "items", {}));
    OV_TRY(items_it, py_iter(items));
    for (PyValue item = py_iter_next(items_it); !item.is_end(); item = py_iter_next(items_it)) {
        OV_TRY(stream, py_getitem(item, new_int(1)));
        OV_TRY(q, py_getitem(stream, new_int(0)));
        OV_TRY(c, py_getitem(stream, new_int(1)));
        OV_TRY(qc, py_mul(q, c));
        OV_TRY_ASSIGN(load, py_iadd(load, qc));
    }
    OV_TRY(positive, py_lt(new_int(0), q_total));
    if (!positive) return PyError::Value("the flows must add up to a positive number");
    PyValue out = new_dict({});
    OV_CHECK(py_setitem(out, new_str("Q_total"), q_total));
    OV_TRY(c_mix, py_truediv(load, q_total));
    OV_CHECK(py_setitem(out, new_str("C_mix_mgL"), c_mix));
    OV_TRY(peak, py_max(concs));
    OV_CHECK(py_setitem(out, new_str("C_peak_mgL"), peak));
    OV_TRY(label, py_call_method(new_str(", "), "join", std::array{streams}));
    OV_CHECK(py_setitem(out, new_str("streams"), label));
    PyValue n = new_none();
    if (py_eq(label_case, new_str("count"))) {
        OV_TRY_ASSIGN(n, py_len(streams));
    }
    OV_CHECK(py_setitem(out, new_str("n"), n));
    return out;
}

// The dispatcher's side: declared inputs in order through input_to_py, outputs through py_to_json.
std::string run(const std::map<std::string, TypedInput>& inputs) {
    const PyValue names = input_to_py(inputs.at("names"));
    const PyValue flows = input_to_py(inputs.at("flows"));
    const PyValue concs = input_to_py(inputs.at("concs"));
    const PyValue label_case = input_to_py(inputs.at("label_case"));
    PyResult out = mix_streams(names, flows, concs, label_case);
    if (!out.ok()) return py_error_debug(out.error());
    return write_json(py_to_json(out.value()));
}

TEST(Procedure, TypedInputsToJsonOutputs) {
    const std::int64_t before = live_blocks();
    EXPECT_EQ(run({{"names", TypedInput::make_text("  north_inlet, south_inlet ,east ")},
                   {"flows", TypedInput::make_vector({0.1, 0.2, 0.3})},
                   {"concs", TypedInput::make_vector({12.5, 3.0, 8.25})},
                   {"label_case", TypedInput::make_text("count")}}),
              R"({"Q_total":0.6,"C_mix_mgL":7.208333333333334,"C_peak_mgL":12.5,)"
              R"("streams":"north inlet, south inlet, east","n":3})");
    EXPECT_EQ(live_blocks(), before);  // everything the run made was released
}

TEST(Procedure, ErrorsPassUpUnchanged) {
    EXPECT_EQ(run({{"names", TypedInput::make_text("a,b")},
                   {"flows", TypedInput::make_vector({0.0, -0.0})},
                   {"concs", TypedInput::make_vector({1.0, 2.0})},
                   {"label_case", TypedInput::make_text("")}}),
              R"(Value("the flows must add up to a positive number"))");
    EXPECT_EQ(run({{"names", TypedInput::make_text("a,b,c")},
                   {"flows", TypedInput::make_vector({1.0, 2.0})},
                   {"concs", TypedInput::make_vector({1.0, 2.0})},
                   {"label_case", TypedInput::make_integer(1)}}),
              "Index");
    EXPECT_EQ(run({{"names", TypedInput::make_text("a")},
                   {"flows", TypedInput::make_vector({2.0})},
                   {"concs", TypedInput::make_vector({-0.0})},
                   {"label_case", TypedInput::make_boolean(false)}}),
              R"({"Q_total":2.0,"C_mix_mgL":0.0,"C_peak_mgL":0.0,"streams":"a","n":null})");
}

}  // namespace
}  // namespace ov
