/*
 * Turns a set of source files into the pack text, the dispatch rows and a figures summary. Each
 * file is parsed; the four table files are kept by name, and every other file is read as
 * declarations. The tables are then read and checked, and each capability is validated and gets
 * its forms. Errors are collected in one list and do not stop this pass, so one run reports every
 * broken rule. Checks are cut to the pack total, and the pack is assembled in key order, only
 * while that list stays empty. Any error leaves pack, rows and figures empty.
 */
#include "generate.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "capability_forms.h"
#include "check_budget.h"
#include "dispatch_rows.h"
#include "engine/answer.h"
#include "input_json.h"
#include "json_source.h"
#include "pack_figures.h"
#include "pack_writer.h"
#include "read_declarations.h"
#include "validate_declaration.h"

namespace packgen {
namespace {

// Only these names are tables; a file with any other name is read as declarations.
const char* const kTableFiles[] = {"model.json", "kinds.json", "labels.json", "terms.json"};

bool is_table_file(const std::string& name) {
    return std::find(std::begin(kTableFiles), std::end(kTableFiles), name) != std::end(kTableFiles);
}

// A number value is set from its stored text through number_text; any other value is set as a JSON
// string.
ov::JsonValue stated_inputs_json(const StatedInputs& inputs) {
    ov::JsonValue out = ov::JsonValue::object();
    for (const auto& [symbol, value] : inputs)
        out.set(symbol, value.is_number ? ov::JsonValue::number_text(value.text)
                                        : ov::JsonValue(value.text));
    return out;
}

ov::JsonValue texts_json(const std::vector<std::string>& texts) {
    ov::JsonValue out = ov::JsonValue::array();
    for (const std::string& t : texts) out.push_back(t);
    return out;
}

// The questions come from the derived forms, but the templates come straight from the declaration.
// Outputs carry a null expr, and conditions, equations and keywords are written as empty arrays.
ov::JsonValue procedure_json(const CapabilityDecl& cap, const CapabilityForms& forms) {
    ov::JsonValue inputs = ov::JsonValue::array();
    for (const InputDecl& in : cap.inputs) inputs.push_back(input_json(in));
    ov::JsonValue outputs = ov::JsonValue::array();
    for (const OutputDecl& out : cap.outputs)
        outputs.push_back(ov::JsonValue::object({{"expr", nullptr},
                                                 {"kind", out.kind},
                                                 {"meaning", out.meaning},
                                                 {"symbol", out.symbol}}));
    return ov::JsonValue::object({{"assumptions", texts_json(cap.assumptions)},
                                  {"conditions", ov::JsonValue::array()},
                                  {"equations", ov::JsonValue::array()},
                                  {"inputs", std::move(inputs)},
                                  {"key", cap.key},
                                  {"keywords", ov::JsonValue::array()},
                                  {"method", cap.method},
                                  {"name", cap.name},
                                  {"native", true},
                                  {"outputs", std::move(outputs)},
                                  {"primary", cap.primary},
                                  {"questions", texts_json(forms.questions)},
                                  {"structured_example", forms.structured_example},
                                  {"templates", texts_json(cap.templates)},
                                  {"topic", cap.topic}});
}

// A form that is not SOLVED is written with its outcome and q alone; a SOLVED one also gets its
// checks, inputs and key.
ov::JsonValue form_json(const Form& form) {
    ov::JsonValue v = ov::JsonValue::object({{"outcome", form.outcome}, {"q", form.q}});
    if (form.outcome != ov::kSolved) return v;
    ov::JsonValue checks = ov::JsonValue::array();
    for (const QuestionCheck& check : form.checks)
        checks.push_back(
            ov::JsonValue::object({{"inputs", stated_inputs_json(check.inputs)}, {"q", check.q}}));
    v.set("checks", std::move(checks));
    v.set("inputs", stated_inputs_json(form.inputs));
    v.set("key", form.key);
    return v;
}

// The identity texts of model.json.
void read_identity(const ov::JsonValue& doc, ov::JsonValue& pack,
                   std::vector<std::string>& errors) {
    if (!doc.is_object()) {
        errors.push_back("model.json: not a JSON object");
        return;
    }
    // Each of the three texts is checked on its own, so one run reports every one that is missing
    // or is not a string.
    for (const char* name : {"model", "distribution", "version"}) {
        const ov::JsonValue* v = doc.find(name);
        if (v == nullptr || !v->is_string())
            errors.push_back(std::string("model.json: no text '") + name + "'");
        else
            pack.set(name, *v);
    }
    // The size test catches extra members even when the three texts are present; a missing text
    // plus one extra member gives two errors.
    if (doc.size() != 3)
        errors.push_back("model.json: holds members besides model, distribution, version");
}

// Brings the checks of the forms whose checks are not listed down to what the listed ones leave
// of `total`, in pack order (`order` indexes `caps` sorted by key).
void fit_pack_checks(const std::vector<CapabilityDecl>& caps, std::vector<CapabilityForms>& forms,
                     const std::vector<std::size_t>& order, std::size_t total,
                     std::vector<std::string>& errors) {
    std::size_t fixed = 0;
    std::vector<std::vector<QuestionCheck>*> cuttable;
    // Walking in key order means the cut's tie rule (the later form wins) follows key order. The
    // pointers stay valid because forms is not resized while they are in use.
    for (std::size_t i : order)
        for (Form& form : forms[i].forms) {
            if (caps[i].listed_checks)
                fixed += form.checks.size();
            else
                cuttable.push_back(&form.checks);
        }
    std::size_t reached = fit_checks_to_total(cuttable, fixed, total);
    // The total reached can only be above `total` when the fixed checks alone exceed it.
    if (reached > total)
        errors.push_back("the listed checks alone come to " + std::to_string(fixed) +
                         ", more than the pack's " + std::to_string(total));
}

}  // namespace

SourceSet load_source_dir(const std::filesystem::path& dir, std::vector<std::string>& errors) {
    // Only files ending in ".json" are collected.
    return {source_dir::read_source_dir(dir, ".json", errors)};
}

Generated generate_pack(const SourceSet& sources, const GenerateOptions& options) {
    Generated out;
    std::vector<std::string>& errors = out.errors;
    std::map<std::string, ov::JsonValue> tables;
    std::vector<CapabilityDecl> caps;
    for (const SourceFile& file : sources.files) {
        std::optional<ov::JsonValue> doc = parse_source_json(file.name, file.text, errors);
        // A file that does not parse has already been reported and is skipped.
        if (!doc) continue;
        if (is_table_file(file.name))
            tables[file.name] = std::move(*doc);
        else
            read_declarations(file.name, *doc, caps, errors);
    }
    for (const char* name : kTableFiles)
        if (tables.count(name) == 0) errors.push_back(std::string(name) + ": missing");
    // Returns early here, because the operator[] lookups below would insert empty values for
    // missing tables.
    if (!errors.empty()) return out;

    ov::JsonValue pack = ov::JsonValue::object();
    read_identity(tables["model.json"], pack, errors);
    KindTable kinds = read_kinds(tables["kinds.json"], errors);
    check_labels(tables["labels.json"], kinds, errors);
    check_terms(tables["terms.json"], errors);

    std::vector<CapabilityForms> forms;
    std::set<std::string> keys;
    std::map<std::string, std::string> question_owner;
    for (const CapabilityDecl& cap : caps) {
        // A declaration that fails validation still gets its forms built, so later rules are
        // reported in the same run.
        validate_declaration(cap, kinds, errors);
        if (!keys.insert(cap.key).second)
            errors.push_back(cap.file + ": " + cap.key + ": the key is declared twice");
        forms.push_back(build_capability_forms(cap, kinds, errors));
        for (const Form& form : forms.back().forms) {
            // A question repeated inside one capability is not reported here; only a question also
            // claimed by another key is.
            auto [it, fresh] = question_owner.emplace(form.q, cap.key);
            if (!fresh && it->second != cap.key)
                errors.push_back(cap.file + ": " + cap.key + ": the question \"" + form.q +
                                 "\" is also a question of " + it->second);
            // 12 is the same figure as kFormCheckLimit.
            if (form.checks.size() > 12)
                errors.push_back(cap.file + ": " + cap.key + ": more than 12 checks for \"" +
                                 form.q + "\"");
        }
    }
    // Caps and forms stay in read order and are indexed in parallel; order holds their positions
    // sorted by key.
    std::vector<std::size_t> order(caps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return caps[a].key < caps[b].key; });
    // Checks are cut only when nothing is broken, so the figures and the pack below see the cut
    // counts.
    if (errors.empty()) fit_pack_checks(caps, forms, order, options.total_checks, errors);

    PackContent content{caps, forms, tables["kinds.json"], tables["labels.json"],
                        tables["terms.json"]};
    // Figures are checked only when the option is on and no error has been found so far.
    if (options.check_figures && errors.empty())
        for (std::string& e : check_pack_figures(content)) errors.push_back(std::move(e));
    if (!errors.empty()) return out;
    ov::JsonValue procedures = ov::JsonValue::array();
    ov::JsonValue form_list = ov::JsonValue::array();
    std::vector<const CapabilityDecl*> sorted;
    // Procedures, forms and dispatch rows all follow the same key order, so they agree row for
    // row.
    for (std::size_t i : order) {
        sorted.push_back(&caps[i]);
        procedures.push_back(procedure_json(caps[i], forms[i]));
        for (const Form& form : forms[i].forms) form_list.push_back(form_json(form));
    }
    pack.set("forms", std::move(form_list));
    pack.set("kinds", tables["kinds.json"]);
    pack.set("labels", tables["labels.json"]);
    pack.set("procedures", std::move(procedures));
    // Relations and skipped are always written as empty arrays.
    pack.set("relations", ov::JsonValue::array());
    pack.set("skipped", ov::JsonValue::array());
    pack.set("terms", tables["terms.json"]);

    ov::Checked<std::string> text = write_pack_text(pack);
    // A failure to write the text is reported as an error and leaves the pack empty.
    if (!text) {
        errors.push_back("model-pack.json: " + text.message());
        return out;
    }
    // Appends a line feed, so the pack ends in one.
    out.pack = std::move(text).value() + "\n";
    out.dispatch_rows = write_dispatch_rows(sorted);
    out.figures = describe_pack_figures(content);
    return out;
}

}  // namespace packgen
