/*
 * Builds the hand-made model that the engine tests solve against, and a fake native hook that
 * records what it receives. The hook and the tests share one function-local static HookScript:
 * tests reset it and set its reply, then the hook counts its calls and copies the capability key
 * and keyword inputs into it. test_model fills five kinds, three procedures and two formulas, one
 * of which reuses a procedure's key, and sets fake_hook as the model's native hook.
 */
#include "test_model.h"

namespace ov::test {

HookScript& hook_script() {
    // A function-local static, so every caller, fake_hook included, works on the same script;
    // tests reset it by assigning {} to the returned reference.
    static HookScript script;
    return script;
}

NativeOutcome fake_hook(std::string_view key, const KeywordMap& inputs) {
    HookScript& s = hook_script();
    ++s.calls;
    s.seen_key = std::string(key);
    // Cleared first so seen holds only the last call's inputs; if the keyword map repeats a
    // symbol, std::map::emplace keeps the first value.
    s.seen.clear();
    for (const auto& [symbol, value] : inputs) s.seen.emplace(symbol, value);
    // Returns a copy of the reply the test stored, so every call answers the same until the test
    // changes it.
    return s.reply;
}

namespace {

// Type defaults to "number" and required to true, so most entries give only symbol, kind and
// meaning.
InputSpec input(std::string symbol, std::string kind, std::string meaning,
                std::string type = "number", bool required = true) {
    InputSpec in;
    in.symbol = std::move(symbol);
    in.kind = std::move(kind);
    in.meaning = std::move(meaning);
    in.type = std::move(type);
    in.required = required;
    return in;
}

}  // namespace

Model test_model() {
    Model m;
    m.model = "test";
    m.kinds["mass_concentration"] =
        Kind{"mass_concentration", "kg/m^3", whole_dim({1, -3, 0, 0, 0, 0, 0, 0}), false};
    m.kinds["temperature"] = Kind{"temperature", "K", whole_dim({0, 0, 0, 0, 1, 0, 0, 0}), false};
    // Same dimension vector as temperature; the two kinds differ only in the last flag, which is
    // true here.
    m.kinds["temperature_difference"] =
        Kind{"temperature_difference", "K", whole_dim({0, 0, 0, 0, 1, 0, 0, 0}), true};
    m.kinds["speed"] = Kind{"speed", "m/s", whole_dim({0, 1, -1, 0, 0, 0, 0, 0}), false};
    m.kinds["length"] = Kind{"length", "m", whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};

    Capability mix;
    mix.key = "enveng_mix";
    mix.name = "Mixing";
    mix.method = "y = 2 C";
    mix.primary = "y";
    mix.native = true;
    mix.assumptions = {"complete mixing"};
    mix.structured_example = "solve('enveng_mix', C='3 mg/L', T='293.15 K', n=2, cls='rural', N=3)";
    // Order matters: the lines below and the tests reach inputs by position, with 4 being cls and
    // 5 being N; T passes an empty type, and k has the kind "integer" but the type "number".
    mix.inputs = {input("C", "mass_concentration", "inflow concentration"),
                  input("T", "temperature", "water temperature", ""),
                  input("dT", "temperature_difference", "temperature rise", "number", false),
                  input("n", "number", "count of tanks"),
                  input("cls", "number", "terrain", "choice"),
                  input("N", "number", "number of trays", "integer"),
                  input("v", "speed", "speeds", "vector", false),
                  input("k", "integer", "whole count", "number", false)};
    mix.inputs[4].choices = {"rural", "urban"};
    // N is bounded to 1..100, each bound kept as a number and as its text.
    mix.inputs[5].min = InputBound{1, "1"};
    mix.inputs[5].max = InputBound{100, "100"};
    mix.outputs = {{"ratio", "number", "dilution ratio", nullptr},
                   {"y", "mass_concentration", "outflow concentration", nullptr}};
    m.procedures.push_back(mix);

    Capability empty;
    empty.key = "enveng_empty";
    empty.name = "Nothing";
    empty.native = true;
    empty.structured_example = "solve('enveng_empty')";
    m.procedures.push_back(empty);

    Capability trees;
    trees.key = "enveng_trees";
    trees.name = "Trees";
    trees.method = "a = 2 x";
    trees.primary = "a";
    trees.inputs = {input("x", "length", "size"), input("w", "number", "weights", "vector", false),
                    input("p", "number", "mode", "choice", false)};
    trees.inputs[2].choices = {"on"};
    m.procedures.push_back(trees);

    Relation shadow;  // a formula with a procedure's key: the procedure wins
    shadow.key = "enveng_mix";
    m.formulas.push_back(shadow);
    Relation formula;
    formula.key = "enveng_relation";
    m.formulas.push_back(formula);

    // Any native call made through this model goes to fake_hook and is therefore recorded in
    // hook_script().
    m.native_hook = fake_hook;
    return m;
}

}  // namespace ov::test
