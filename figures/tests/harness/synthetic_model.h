#pragma once
// Small hand-built models for the figure tests: capabilities declared in the test, computed by
// procedures the test writes as lambdas, reached through a native hook. Each thread keeps its own
// procedures, a count of solves, and a fake clock that a solve can move on.
//
//   figtest::procedures()["t_area"] = [](const ov::KeywordMap& in) {
//       return figtest::outputs({{"A", figtest::number(in, "w") * figtest::number(in, "h")}});
//   };
//   ov::Model model = figtest::make_model({figtest::capability("t_area", {{"w", "length"},
//                                          {"h", "length"}}, {{"A", "area"}}, "A")});
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/request.h"
#include "json/json_value.h"
#include "pack/model.h"
#include "pack/native_hook.h"
#include "py/work.h"
#include "units/parse_unit.h"

namespace figtest {

using Outputs = std::vector<std::pair<std::string, ov::JsonValue>>;
// Nothing means the inputs admit no answer (an input error).
using Procedure = std::function<std::optional<Outputs>(const ov::KeywordMap&)>;

inline std::map<std::string, Procedure, std::less<>>& procedures() {
    static thread_local std::map<std::string, Procedure, std::less<>> table;
    return table;
}

struct Counters {
    std::uint64_t solves = 0;
    std::int64_t now_ns = 0;        // the fake clock
    std::int64_t ns_per_solve = 0;  // how far each solve moves it
};
inline Counters& counters() {
    static thread_local Counters c;
    return c;
}
inline std::int64_t fake_clock() {
    return counters().now_ns;
}
inline void reset_counters(std::int64_t ns_per_solve = 0) {
    counters() = Counters{0, 0, ns_per_solve};
}

inline ov::NativeOutcome hook(std::string_view key, const ov::KeywordMap& inputs) {
    ++counters().solves;
    counters().now_ns += counters().ns_per_solve;
    auto it = procedures().find(key);
    if (it == procedures().end()) return {};
    std::optional<Outputs> out = it->second(inputs);
    if (!out) return {ov::NativeOutcome::Invalid{"no answer for these inputs"}};
    return {ov::NativeOutcome::Computed{std::move(*out), 0.0}};
}

inline double number(const ov::KeywordMap& in, const std::string& name) {
    return in.find(name)->second.as_number();
}
inline const std::string& text(const ov::KeywordMap& in, const std::string& name) {
    return in.find(name)->second.as_text();
}
inline std::optional<Outputs> outputs(Outputs values) {
    return values;
}
// Counts n work steps as the runtime's operations do; false once the thread's limit is passed.
inline bool spend_work(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        if (!ov::work_step()) return false;
    }
    return true;
}

struct In {
    std::string symbol;
    std::string kind = "number";
    std::string meaning = "";
    std::string type = "number";
    std::vector<std::string> choices = {};
    std::optional<double> min = std::nullopt;
    std::optional<double> max = std::nullopt;
    bool required = false;
};
struct Out {
    std::string symbol;
    std::string kind = "number";
    std::string meaning = "";
};

inline ov::Capability capability(std::string key, std::vector<In> inputs, std::vector<Out> outputs,
                                 std::string primary) {
    ov::Capability c;
    c.key = std::move(key);
    c.name = c.key;
    c.primary = std::move(primary);
    c.native = true;
    for (In& in : inputs) {
        ov::InputSpec s;
        s.symbol = in.symbol;
        s.kind = in.kind;
        s.meaning = in.meaning;
        s.type = in.type;
        s.choices = in.choices;
        s.required = in.required;
        if (in.min) s.min = ov::InputBound{*in.min, std::to_string(*in.min)};
        if (in.max) s.max = ov::InputBound{*in.max, std::to_string(*in.max)};
        c.inputs.push_back(std::move(s));
    }
    for (Out& out : outputs) {
        ov::OutputSpec s;
        s.symbol = out.symbol;
        s.kind = out.kind;
        s.meaning = out.meaning;
        c.outputs.push_back(std::move(s));
    }
    return c;
}

inline ov::Model make_model(std::vector<ov::Capability> capabilities) {
    ov::Model m;
    m.model = "synthetic";
    m.procedures = std::move(capabilities);
    for (auto [name, unit] : {std::pair{"length", "m"},
                              {"area", "m^2"},
                              {"time", "s"},
                              {"mass_concentration", "kg/m^3"},
                              {"flow_rate", "m^3/s"}}) {
        ov::Kind k;
        k.name = name;
        k.unit = unit;
        k.dim = ov::parse_unit(unit)->dim;
        m.kinds.emplace(name, k);
    }
    m.native_hook = hook;
    return m;
}

inline ov::RequestInputs texts(std::initializer_list<std::pair<const char*, const char*>> items) {
    ov::RequestInputs inputs;
    for (auto [name, value] : items) inputs.emplace_back(name, ov::InputValue::make_text(value));
    return inputs;
}

}  // namespace figtest
