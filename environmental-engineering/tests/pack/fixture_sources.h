#pragma once
// A small, valid set of pack sources: two capabilities that between them use every input type,
// bounds, lengths, an optional input, a percentage, a unit the engine spells otherwise ("d") and an
// extra question. Tests break one rule at a time by replacing a piece of one file's text.
#include <optional>
#include <string>

#include "packgen/generate.h"

namespace pack_test {

inline packgen::SourceSet fixture_sources() {
    packgen::SourceSet s;
    s.files.push_back(
        {"model.json", R"json({"model": "m", "distribution": "d", "version": "1"})json"});
    s.files.push_back({"kinds.json", R"json({
  "length": {"unit": "m", "dim": ["0", "1", "0", "0", "0", "0", "0", "0"], "difference": false},
  "mass_flow_rate": {"unit": "kg/s", "dim": ["1", "0", "-1", "0", "0", "0", "0", "0"], "difference": false},
  "time": {"unit": "s", "dim": ["0", "0", "1", "0", "0", "0", "0", "0"], "difference": false}
})json"});
    s.files.push_back({"labels.json", R"json({"distance": ["length", "plain"]})json"});
    s.files.push_back({"terms.json", R"json({"context": [{"phrase": "moon", "tag": "non_earth"}],
  "implied": [], "kind_tags": {}, "refine": [], "role_default_tags": [], "sign": [], "unsupported": []})json"});
    s.files.push_back({"air.json", R"json([
  {
    "key": "enveng_so2_emission",
    "name": "Sulfur dioxide emission from fuel sulfur",
    "topic": "air pollution / emissions",
    "method": "E = m_fuel S (M_SO2/M_S)(1 - eta)",
    "primary": "E",
    "assumptions": ["all fuel sulfur oxidised to SO2"],
    "inputs": [
      {"symbol": "m_fuel", "kind": "mass_flow_rate", "type": "number", "meaning": "fuel burning rate"},
      {"symbol": "S", "kind": "number", "type": "number", "meaning": "sulfur fraction"},
      {"symbol": "eta", "kind": "number", "type": "number", "meaning": "control efficiency"}
    ],
    "outputs": [
      {"symbol": "E", "kind": "mass_flow_rate", "meaning": "controlled SO2 emission rate"},
      {"symbol": "E_kg_per_day", "kind": "number", "meaning": "in kg per day"}
    ],
    "templates": [
      "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 0.02, eta = 0.9",
      "SO2 emission from fuel sulfur: m_fuel = 9 t/h, S = 0.008, eta = 0"
    ],
    "extra_questions": [
      {"q": "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 2%, eta = 90%", "outcome": "SOLVED"},
      {"q": "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 0, eta = 0.9", "outcome": "INVALID_INPUT"}
    ],
    "structured_example": "solve('enveng_so2_emission', m_fuel='10 kg/s', S=0.02, eta=0.9)"
  }
])json"});
    s.files.push_back({"mixed.json", R"json([
  {
    "key": "enveng_fixture_mix",
    "name": "Fixture with every kind of input",
    "topic": "water quality / mixing",
    "method": "x = f(L, N, cls, v, T)",
    "primary": "x",
    "assumptions": ["none"],
    "inputs": [
      {"symbol": "L", "kind": "length", "type": "number", "meaning": "reach length"},
      {"symbol": "N", "kind": "number", "type": "integer", "min": 1, "max": 10, "meaning": "count"},
      {"symbol": "cls", "kind": "number", "type": "choice", "choices": ["a", "b"], "meaning": "class"},
      {"symbol": "v", "kind": "number", "type": "vector", "min_length": 2, "max_length": 5, "meaning": "values"},
      {"symbol": "T", "kind": "time", "type": "number", "required": false, "meaning": "time"}
    ],
    "outputs": [{"symbol": "x", "kind": "length", "meaning": "result"}],
    "templates": [
      "Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.5], T = 10 d",
      "Fixture mix: L = 5 m, N = 1, cls = B, v = [4, 5, 6]"
    ],
    "structured_example": "solve('enveng_fixture_mix', L='2000 m', N=3, cls='a', v=[1.0, 2.5], T='864000 s')"
  }
])json"});
    return s;
}

// The fixture with the first `from` in the file `file` replaced by `to`; nothing when the file
// does not hold `from`. An empty `file` removes nothing and changes nothing.
inline std::optional<packgen::SourceSet> changed_fixture(const std::string& file,
                                                         const std::string& from,
                                                         const std::string& to) {
    packgen::SourceSet s = fixture_sources();
    if (file.empty()) return s;
    for (packgen::SourceFile& f : s.files) {
        if (f.name != file) continue;
        std::size_t at = f.text.find(from);
        if (at == std::string::npos) return std::nullopt;
        f.text.replace(at, from.size(), to);
        return s;
    }
    return std::nullopt;
}

// The fixture without one of its files.
inline packgen::SourceSet fixture_without(const std::string& file) {
    packgen::SourceSet s = fixture_sources();
    std::erase_if(s.files, [&](const packgen::SourceFile& f) { return f.name == file; });
    return s;
}

// The pack of these sources without the whole-model figure checks, which a fixture of two
// capabilities cannot pass.
inline packgen::Generated generate_partial(const packgen::SourceSet& s) {
    packgen::GenerateOptions options;
    options.check_figures = false;
    return packgen::generate_pack(s, options);
}

}  // namespace pack_test
