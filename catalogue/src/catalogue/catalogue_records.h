#pragma once
// The records of the two catalogue documents the program carries beside the model data pack: the
// catalogue index (models, their topics and capability titles) and a model's catalogue document
// (what each capability computes, its formula, conditions, outputs and worked example). The
// engine never reads them; the window, the form, the runner, the search and the self-test do.
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ordered_map.h"
#include "json/json_value.h"

namespace ov {

// [key, title, kind] of one capability in the index.
struct CapabilityTriple {
    std::string key;
    std::string title;
    std::string kind;
};

struct IndexTopic {
    std::string name;
    std::vector<CapabilityTriple> caps;
};

struct IndexModel {
    std::string id;
    std::string display;
    std::string field;
    std::string summary;
    std::string version;
    std::vector<IndexTopic> topics;
};

// One run of the formula as styled text: 0 normal, 1 superscript, 2 subscript; any other style is
// drawn as normal text.
struct EqRun {
    std::string text;
    int style = 0;
};

struct Output {
    std::string symbol;
    std::string meaning;
    std::string unit;
};

// A worked example's input: the value text and the unit text.
struct ExampleValue {
    std::string value;
    std::string unit;
};

struct CapData {
    std::string name;
    std::string kind;
    std::string purpose;
    std::vector<EqRun> eq;
    std::optional<JsonValue> math;  // a math tree, kept unchecked
    std::vector<JsonValue> conditions;
    std::vector<std::optional<JsonValue>> cond_math;  // by condition position; none where null
    std::vector<Output> outputs;
    std::string question;
    std::optional<std::string> target;
    OrderedMap<ExampleValue> example;
};

// Explanation templates, tried in this order.
struct Explain {
    std::optional<std::string> standard;
    std::optional<std::string> short_form;  // the document's "short"
};

struct ModelDoc {
    std::string id;
    std::string dist;
    std::string display;
    std::string version;
    OrderedMap<CapData> caps;
    OrderedMap<Explain> explain;
};

}  // namespace ov
