/*
 * Counts features of the assembled pack and compares them with fixed figures. measure walks every
 * capability together with its parallel forms entry, plus the kinds, labels and terms documents,
 * and files each count under a name in one map. Names for input types, topics, question counts and
 * form outcomes are built from the data itself. check_pack_figures compares that map with
 * kExpected and reports data-built names that kExpected lacks. It also checks the capability keys
 * against kExpectedKeys in both directions and checks that every pair in kExpectedOptional is
 * declared not required; describe_pack_figures prints the same map without judging it.
 */
#include "pack_figures.h"

#include <algorithm>
#include <map>
#include <set>

#include "check_budget.h"

namespace packgen {
namespace {

// The capability keys in the pack's order; the dispatcher's table has one row for each.
const char* const kExpectedKeys[] = {
    "enveng_activated_sludge_cstr_design",
    "enveng_aeration_do_curve",
    "enveng_aeration_oxygen_requirement",
    "enveng_air_stripping_tower",
    "enveng_anaerobic_methane_yield",
    "enveng_background_noise_correction",
    "enveng_backwash_bed_expansion",
    "enveng_bod_dilution_test",
    "enveng_bod_exerted",
    "enveng_bod_rate_fit",
    "enveng_box_model",
    "enveng_briggs_dispersion_coefficients",
    "enveng_briggs_plume_rise",
    "enveng_briggs_stable_plume_rise",
    "enveng_chick_law",
    "enveng_chick_watson",
    "enveng_chlorine_dose_feed",
    "enveng_ct_log_inactivation",
    "enveng_cyclone_lapple",
    "enveng_day_night_level",
    "enveng_decibel_addition",
    "enveng_detention_time",
    "enveng_disinfection_ct",
    "enveng_do_saturation",
    "enveng_dulong_heating_value",
    "enveng_equivalent_sound_level",
    "enveng_esp_area",
    "enveng_esp_efficiency",
    "enveng_field_oxygen_transfer",
    "enveng_filter_clean_bed_headloss",
    "enveng_filtration_rate",
    "enveng_food_to_microorganism_ratio",
    "enveng_freundlich_carbon_dose",
    "enveng_freundlich_fit",
    "enveng_gaussian_plume_concentration",
    "enveng_ground_centerline_concentration",
    "enveng_henry_constant_conversion",
    "enveng_henry_law_equilibrium",
    "enveng_henry_temperature_dependence",
    "enveng_holland_plume_rise",
    "enveng_hrt_organic_loading",
    "enveng_hypochlorous_acid_fraction",
    "enveng_ideal_basin_removal",
    "enveng_kla_regression",
    "enveng_kla_two_point",
    "enveng_lake_steady_state",
    "enveng_lake_transient",
    "enveng_landfill_gas_generation",
    "enveng_landfill_life",
    "enveng_langmuir_carbon_dose",
    "enveng_langmuir_fit",
    "enveng_log_removal",
    "enveng_mass_concentration_to_ppm",
    "enveng_max_ground_concentration_briggs",
    "enveng_max_ground_concentration_ratio",
    "enveng_membrane_mass_balance",
    "enveng_minimum_srt",
    "enveng_mixing_power",
    "enveng_mixing_several_streams",
    "enveng_mixing_two_streams",
    "enveng_monod_growth_rate",
    "enveng_noise_distance_attenuation",
    "enveng_nrc_trickling_filter",
    "enveng_occupational_noise_dose",
    "enveng_osmotic_pressure",
    "enveng_overflow_rate_circular",
    "enveng_oxygen_sag_distance",
    "enveng_plume_concentration_stability",
    "enveng_plume_mixing_lid",
    "enveng_pollutant_load",
    "enveng_ppm_to_mass_concentration",
    "enveng_rate_constant_temperature",
    "enveng_reaeration_coefficient",
    "enveng_return_sludge_ratio",
    "enveng_river_first_order_decay",
    "enveng_sedimentation_basin_sizing",
    "enveng_settling_chamber_efficiency",
    "enveng_sludge_production",
    "enveng_sludge_thickening",
    "enveng_sludge_volume",
    "enveng_sludge_volume_index",
    "enveng_so2_emission",
    "enveng_solid_waste_generation",
    "enveng_solids_retention_time",
    "enveng_sound_power_to_pressure",
    "enveng_stability_class",
    "enveng_stack_plume_ground_concentration",
    "enveng_stokes_settling_velocity",
    "enveng_streeter_phelps_critical_point",
    "enveng_streeter_phelps_deficit",
    "enveng_terminal_settling_velocity",
    "enveng_theoretical_oxygen_demand",
    "enveng_two_film_transfer",
    "enveng_ultimate_bod",
    "enveng_velocity_gradient",
    "enveng_waste_moisture_content",
    "enveng_water_hardness",
    "enveng_weir_loading_rate",
    "enveng_wind_power_law",
};

// The nine optional inputs: capability key and symbol.
const std::pair<const char*, const char*> kExpectedOptional[] = {
    {"enveng_bod_dilution_test", "B1"},         {"enveng_bod_dilution_test", "B2"},
    {"enveng_bod_dilution_test", "f"},          {"enveng_field_oxygen_transfer", "Fp"},
    {"enveng_henry_law_equilibrium", "M"},      {"enveng_hypochlorous_acid_fraction", "pKa"},
    {"enveng_hypochlorous_acid_fraction", "T"}, {"enveng_monod_growth_rate", "kd"},
    {"enveng_velocity_gradient", "t"},
};

// Keyed by name, so a figure that never occurred is simply absent; check_pack_figures reads an
// absent name as 0.
struct Figures {
    std::map<std::string, long> counts;  // name -> value, in a fixed naming scheme
};

Figures measure(const PackContent& c) {
    Figures f;
    auto& n = f.counts;
    n["capabilities"] = static_cast<long>(c.caps.size());
    std::set<std::string> subtopics;
    for (std::size_t i = 0; i < c.caps.size(); ++i) {
        const CapabilityDecl& cap = c.caps[i];
        for (const InputDecl& in : cap.inputs) {
            ++n["inputs"];
            ++n["inputs of type " + in.type];
            if (!in.required) ++n["optional inputs"];
            if (in.kind == "number") ++n["inputs of kind number"];
        }
        for (const OutputDecl& out : cap.outputs) {
            ++n["outputs"];
            if (out.kind == "number") ++n["outputs of kind number"];
        }
        // The main topic is the text before the first " / ": "water quality / rivers" counts
        // toward "topic water quality". A topic without " / " gives npos, and substr then keeps
        // the whole text.
        std::size_t slash = cap.topic.find(" / ");
        ++n["topic " + cap.topic.substr(0, slash)];
        // Subtopics are distinct full topic texts, so two capabilities with the same topic count
        // once.
        subtopics.insert(cap.topic);
        const CapabilityForms& forms = c.forms[i];
        // A capability with 5 questions adds one to "capabilities with 5 questions", so each
        // distinct question count becomes its own figure.
        ++n["capabilities with " + std::to_string(forms.questions.size()) + " questions"];
        n["questions"] += static_cast<long>(forms.questions.size());
        for (const Form& form : forms.forms) {
            ++n["forms " + form.outcome];
            n["checks"] += static_cast<long>(form.checks.size());
        }
        // Templates and forms are paired by index, and the loop stops at the shorter list. A
        // template counts once when any symbol its form states names a declared input that is not
        // required; stated symbols that match no input are ignored.
        for (std::size_t t = 0; t < cap.templates.size() && t < forms.forms.size(); ++t) {
            const StatedInputs& stated = forms.forms[t].inputs;
            bool optional = std::any_of(stated.begin(), stated.end(), [&](const auto& s) {
                const InputDecl* in = cap.input(s.first);
                return in != nullptr && !in->required;
            });
            if (optional) ++n["templates stating optional inputs"];
        }
    }
    n["subtopics"] = static_cast<long>(subtopics.size());
    n["kinds"] = static_cast<long>(c.kinds.size());
    n["labels"] = static_cast<long>(c.labels.size());
    n["terms groups"] = static_cast<long>(c.terms.size());
    // These seven names are exactly the groups check_terms allows.
    for (const char* group : {"context", "implied", "kind_tags", "refine", "role_default_tags",
                              "sign", "unsupported"}) {
        // A missing group, or a terms document that is not an object, is recorded as -1 so it
        // differs from a present but empty group, which gives 0 and is what kExpected asks of
        // "terms unsupported".
        const ov::JsonValue* g = c.terms.is_object() ? c.terms.find(group) : nullptr;
        n[std::string("terms ") + group] = g ? static_cast<long>(g->size()) : -1;
    }
    std::set<std::string> tags;
    // Counts distinct tag texts among the context entries; entries without a string tag are
    // skipped, so this figure can be below "terms context".
    if (const ov::JsonValue* context = c.terms.is_object() ? c.terms.find("context") : nullptr)
        if (context->is_array())
            for (const ov::JsonValue& entry : context->as_array())
                if (const ov::JsonValue* tag = entry.find("tag"); tag && tag->is_string())
                    tags.insert(tag->as_string());
    n["terms context tags"] = static_cast<long>(tags.size());
    return f;
}

// Every name must match one that measure builds, letter for letter, since a name measure never
// produces reads as 0 and is reported as a mismatch. The checks figure comes from kPackCheckTotal,
// so it follows that constant.
const std::pair<const char*, long> kExpected[] = {
    {"capabilities", 99},
    {"inputs", 403},
    {"inputs of type number", 367},
    {"inputs of type vector", 18},
    {"inputs of type choice", 14},
    {"inputs of type integer", 3},
    {"inputs of type text", 1},
    {"optional inputs", 9},
    {"inputs of kind number", 95},
    {"outputs", 286},
    {"outputs of kind number", 162},
    {"subtopics", 47},
    {"topic water treatment", 26},
    {"topic air pollution", 21},
    {"topic wastewater", 18},
    {"topic water quality", 17},
    {"topic noise", 7},
    {"topic gas transfer", 5},
    {"topic solid waste", 5},
    {"capabilities with 4 questions", 83},
    {"capabilities with 5 questions", 13},
    {"capabilities with 6 questions", 3},
    {"questions", 415},
    {"forms SOLVED", 214},
    {"forms NEEDS_INPUT", 99},
    {"forms UNRECOGNIZED_FORMAT", 99},
    {"forms INVALID_INPUT", 3},
    {"checks", static_cast<long>(kPackCheckTotal)},
    {"templates stating optional inputs", 7},
    {"kinds", 69},
    {"labels", 317},
    {"terms groups", 7},
    {"terms context", 442},
    {"terms context tags", 57},
    {"terms implied", 20},
    {"terms kind_tags", 6},
    {"terms refine", 46},
    {"terms role_default_tags", 16},
    {"terms sign", 7},
    {"terms unsupported", 0},
};

}  // namespace

std::vector<std::string> check_pack_figures(const PackContent& content) {
    std::vector<std::string> errors;
    Figures f = measure(content);
    std::set<std::string> expected_names;
    for (auto [name, value] : kExpected) {
        expected_names.insert(name);
        // Uses count before at, because at throws on a missing name. Absent figures read as 0, so
        // an expected 0 also passes when nothing was counted.
        long got = f.counts.count(name) ? f.counts.at(name) : 0;
        if (got != value)
            errors.push_back("figures: " + std::string(name) + " is " + std::to_string(got) +
                             ", expected " + std::to_string(value));
    }
    for (const auto& [name, value] : f.counts) {
        // Only the four families whose names come from the data are checked for extras, since a
        // new input type, topic, question count or outcome would otherwise pass unnoticed; fixed
        // names are already covered by the loop above. rfind(prefix, 0) == 0 is a starts-with
        // test.
        bool counted_kind = name.rfind("inputs of type ", 0) == 0 || name.rfind("topic ", 0) == 0 ||
                            name.rfind("capabilities with ", 0) == 0 ||
                            name.rfind("forms ", 0) == 0;
        if (counted_kind && expected_names.count(name) == 0)
            errors.push_back("figures: unexpected " + name + " (" + std::to_string(value) + ")");
    }

    // Sorted so binary_search can look keys up.
    std::vector<std::string> keys;
    for (const CapabilityDecl& cap : content.caps) keys.push_back(cap.key);
    std::sort(keys.begin(), keys.end());
    // binary_search on this unsorted copy works only because kExpectedKeys is written in byte
    // order. A key added out of order could be reported both as missing and as unknown.
    std::vector<std::string> expected(std::begin(kExpectedKeys), std::end(kExpectedKeys));
    for (const std::string& key : expected)
        if (!std::binary_search(keys.begin(), keys.end(), key))
            errors.push_back("figures: no capability " + key);
    for (const std::string& key : keys)
        if (!std::binary_search(expected.begin(), expected.end(), key))
            errors.push_back("figures: " + key + " is not a capability of the model");

    // The (key, symbol) pairs of every input declared not required.
    std::set<std::pair<std::string, std::string>> optional;
    for (const CapabilityDecl& cap : content.caps)
        for (const InputDecl& in : cap.inputs)
            if (!in.required) optional.emplace(cap.key, in.symbol);
    // Checks one way only: a listed pair must be optional, while an extra optional input shows up
    // through the "optional inputs" figure instead.
    for (auto [key, symbol] : kExpectedOptional)
        if (optional.count({key, symbol}) == 0)
            errors.push_back("figures: " + std::string(symbol) + " of " + key + " is not optional");
    return errors;
}

std::vector<std::string> describe_pack_figures(const PackContent& content) {
    Figures f = measure(content);
    std::vector<std::string> lines;
    // Lines come out in byte order of figure name, as the map keeps them, and include -1 for
    // absent term groups.
    for (const auto& [name, value] : f.counts) lines.push_back(name + ": " + std::to_string(value));
    return lines;
}

}  // namespace packgen
