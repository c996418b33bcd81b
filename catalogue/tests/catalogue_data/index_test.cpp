// The catalogue index: the carried model's one entry, its seven topics and their capabilities in
// display order, each listed under its pack name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_files.h"

namespace catalogue_data {
namespace {

// Keys are stored without their prefix; the test adds "enveng_" back before comparing with the
// index.
struct TopicOrder {
    const char* name;
    std::vector<std::string> keys;  // without the "enveng_" prefix, in display order
};

// The display order of every topic: capabilities by title, ignoring case.
// clang-format off
const TopicOrder kTopics[] = {
    {"Air pollution",
     {"box_model", "briggs_dispersion_coefficients", "briggs_plume_rise",
      "briggs_stable_plume_rise", "cyclone_lapple", "esp_efficiency", "esp_area",
      "mass_concentration_to_ppm", "ppm_to_mass_concentration", "gaussian_plume_concentration",
      "plume_concentration_stability", "plume_mixing_lid", "settling_chamber_efficiency",
      "ground_centerline_concentration", "holland_plume_rise", "max_ground_concentration_ratio",
      "max_ground_concentration_briggs", "stability_class", "stack_plume_ground_concentration",
      "so2_emission", "wind_power_law"}},
    {"Gas transfer",
     {"henry_law_equilibrium", "henry_constant_conversion", "two_film_transfer",
      "air_stripping_tower", "henry_temperature_dependence"}},
    {"Noise",
     {"decibel_addition", "day_night_level", "equivalent_sound_level", "occupational_noise_dose",
      "noise_distance_attenuation", "sound_power_to_pressure", "background_noise_correction"}},
    {"Solid waste",
     {"dulong_heating_value", "landfill_life", "landfill_gas_generation",
      "waste_moisture_content", "solid_waste_generation"}},
    {"Wastewater",
     {"activated_sludge_cstr_design", "aeration_do_curve", "field_oxygen_transfer",
      "food_to_microorganism_ratio", "hrt_organic_loading", "kla_regression",
      "anaerobic_methane_yield", "minimum_srt", "monod_growth_rate", "kla_two_point",
      "aeration_oxygen_requirement", "return_sludge_ratio", "sludge_thickening",
      "sludge_volume_index", "solids_retention_time", "nrc_trickling_filter", "sludge_volume",
      "sludge_production"}},
    {"Water quality",
     {"bod_exerted", "bod_dilution_test", "bod_rate_fit", "mixing_two_streams", "lake_transient",
      "streeter_phelps_critical_point", "oxygen_sag_distance", "do_saturation",
      "river_first_order_decay", "mixing_several_streams", "pollutant_load", "lake_steady_state",
      "reaeration_coefficient", "streeter_phelps_deficit", "rate_constant_temperature",
      "theoretical_oxygen_demand", "ultimate_bod"}},
    {"Water treatment",
     {"freundlich_carbon_dose", "langmuir_carbon_dose", "chlorine_dose_feed",
      "filter_clean_bed_headloss", "chick_watson", "disinfection_ct", "backwash_bed_expansion",
      "filtration_rate", "ideal_basin_removal", "hypochlorous_acid_fraction", "freundlich_fit",
      "detention_time", "langmuir_fit", "ct_log_inactivation", "log_removal",
      "velocity_gradient", "membrane_mass_balance", "chick_law", "osmotic_pressure",
      "mixing_power", "sedimentation_basin_sizing", "stokes_settling_velocity",
      "overflow_rate_circular", "terminal_settling_velocity", "water_hardness",
      "weir_loading_rate"}},
};
// clang-format on

std::string lower(std::string text) {
    // Lowers only ASCII capitals; every other byte is left as it is, so non-ASCII letters still
    // compare by their byte values.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The index's single entry; the other tests take it on trust after HoldsTheCarriedModelOnly checks
// the array length.
const ov::JsonValue& entry() {
    return *index_doc().item(0);
}

// A size of 6 allows no member besides the five checked here and topics.
TEST(CatalogueIndex, HoldsTheCarriedModelOnly) {
    ASSERT_TRUE(index_doc().is_array());
    ASSERT_EQ(index_doc().size(), 1u);
    const ov::JsonValue& e = entry();
    EXPECT_EQ(e.find("id")->as_string(), "environmental_engineering");
    EXPECT_EQ(e.find("display")->as_string(), "Environmental Engineering");
    EXPECT_EQ(e.find("field")->as_string(), "Engineering");
    EXPECT_EQ(e.find("version")->as_string(), "1.0.0");
    EXPECT_FALSE(e.find("summary")->as_string().empty());
    EXPECT_EQ(e.size(), 6u) << "id, display, field, summary, version and topics only";
}

// Walks the index topics alongside kTopics by position. Each topic object holds only name and
// caps, each triple has three elements, and every kind is "procedure". The per-topic counts must
// add up to 99.
TEST(CatalogueIndex, TopicsAndCapabilitiesInDisplayOrder) {
    const ov::JsonValue& topics = *entry().find("topics");
    ASSERT_EQ(topics.size(), std::size(kTopics));
    std::size_t count = 0;
    for (std::size_t t = 0; t < topics.size(); ++t) {
        const ov::JsonValue& topic = *topics.item(t);
        SCOPED_TRACE(kTopics[t].name);
        EXPECT_EQ(topic.find("name")->as_string(), kTopics[t].name);
        EXPECT_EQ(topic.size(), 2u);
        const ov::JsonValue& caps = *topic.find("caps");
        ASSERT_EQ(caps.size(), kTopics[t].keys.size());
        for (std::size_t i = 0; i < caps.size(); ++i) {
            const ov::JsonValue& triple = *caps.item(i);
            ASSERT_EQ(triple.size(), 3u);
            EXPECT_EQ(triple.item(0)->as_string(), "enveng_" + kTopics[t].keys[i]);
            EXPECT_EQ(triple.item(2)->as_string(), "procedure");
        }
        count += caps.size();
    }
    EXPECT_EQ(count, 99u);
}

// The order above is the order of the titles; this holds the titles to it, so a title that was
// written wrong shows up here.
TEST(CatalogueIndex, TitlesSortIntoTheDisplayOrder) {
    // stable_sort keeps titles that compare equal in their written order, so the check fails only
    // when a pair is out of case-insensitive order. For example, "Box model" comes before "briggs
    // ..." because 'o' sorts before 'r' once both are lower case.
    for (const ov::JsonValue& topic : entry().find("topics")->as_array()) {
        SCOPED_TRACE(topic.find("name")->as_string());
        std::vector<std::string> titles;
        for (const ov::JsonValue& triple : topic.find("caps")->as_array())
            titles.push_back(triple.item(1)->as_string());
        std::vector<std::string> sorted = titles;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
        EXPECT_EQ(titles, sorted);
    }
}

// Each index title must be the pack name, and the lowered topic name must equal the pack topic up
// to its first " / ". When a pack topic has no " / ", find returns npos and substr keeps the whole
// text.
TEST(CatalogueIndex, TitlesAreThePackNames) {
    std::size_t seen = 0;
    for (const ov::JsonValue& topic : entry().find("topics")->as_array()) {
        for (const ov::JsonValue& triple : topic.find("caps")->as_array()) {
            const std::string& key = triple.item(0)->as_string();
            const ov::Capability* cap = ov::find_procedure(pack(), key);
            ASSERT_NE(cap, nullptr) << key;
            EXPECT_EQ(triple.item(1)->as_string(), cap->name) << key;
            EXPECT_EQ(lower(topic.find("name")->as_string()),
                      cap->topic.substr(0, cap->topic.find(" / ")))
                << key;
            ++seen;
        }
    }
    // Every key has been found in the pack, so equal counts mean the index names as many
    // capabilities as the pack holds.
    EXPECT_EQ(seen, pack().procedures.size());
}

}  // namespace
}  // namespace catalogue_data
