// Questions that are not in the pack, written as a user would (values before or after the
// question, other units, a value missing), read against the built-in model: the capability, the
// inputs read and the outcome. A complete reading of a capability whose procedure is still to
// come is answered INTERNAL_ERROR, and SOLVED once it is written.
#include <gtest/gtest.h>

#include <string>

#include "json/json_write.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "reader/ask/ask_question.h"

namespace {

// The outcome a complete reading should get: SOLVED when the dispatch row for the key has a
// procedure, INTERNAL_ERROR when it has none or when no row exists.
std::string computed(const std::string& key) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    return row != nullptr && row->procedure != nullptr ? "SOLVED" : "INTERNAL_ERROR";
}

// Unlike the binding tests, ask_question picks the capability itself from the whole model, so each
// case checks the choice, the inputs, the outcome and the target together.
TEST(FreeQuestions, ReadSensiblyInEveryTopic) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
        const char* outcome;  // "" for the capability's computed outcome
        const char* target;
    };
    // Inputs are compared as written JSON: values with a unit are strings, and bare numbers are
    // doubles such as 300.0 and 0.0. Their order is not the question's own: the wind case writes
    // z2 first, yet expects it after u1 and z1.
    const Case cases[] = {
        {"A tank holds 1000 m^3 and receives a flow of 0.5 m^3/s. What is the detention time?",
         "enveng_detention_time", R"({"V":"1000 m^3","Q":"0.5 m^3/s"})", "", "theta_h"},
        {"A tank holds 1000 m^3. What is its detention time?", "enveng_detention_time",
         R"({"V":"1000 m^3"})", "NEEDS_INPUT", "theta_h"},
        {"Find the wind speed at z2 = 50 m when u1 = 18 km/h at z1 = 10 m with p = 0.2.",
         "enveng_wind_power_law", R"({"u1":"18 km/h","z1":"10 m","z2":"50 m","p":0.2})", "", "u2"},
        {"With Q = 150 m^3/s, A = 4000 m^2 and w = 12 cm/s, what is the collection efficiency of "
         "the precipitator?",
         "enveng_esp_efficiency", R"({"w":"12 cm/s","A":"4000 m^2","Q":"150 m^3/s"})", "", "eta"},
        {"What is the return sludge ratio if X = 3000 mg/L, Xr = 9000 mg/L and Q = 0.5 m^3/s?",
         "enveng_return_sludge_ratio", R"({"X":"3000 mg/L","Xr":"9000 mg/L","Q":"0.5 m^3/s"})", "",
         "R"},
        {"What is the sludge volume index with V30 = 300 and MLSS = 3000 mg/L?",
         "enveng_sludge_volume_index", R"({"V30":300.0,"MLSS":"3000 mg/L"})", "", "SVI"},
        {"What is the mixed concentration when a discharge of Qw = 0.5 m^3/s at Cw = 50 mg/L "
         "joins a river with Qr = 10 m^3/s at Cr = 2 mg/L?",
         "enveng_mixing_two_streams",
         R"({"Qw":"0.5 m^3/s","Cw":"50 mg/L","Qr":"10 m^3/s","Cr":"2 mg/L"})", "", "C"},
        {"What is the combined level of 80, 85 and 90 dB?", "enveng_decibel_addition",
         R"({"L":[80.0,85.0,90.0]})", "", "L_total"},
        {"What is the landfill life with capacity = 2000000 m^3, M = 50000 t/yr, rho = 600 "
         "kg/m^3, cover = 0.25 and g = 0?",
         "enveng_landfill_life",
         R"({"capacity":"2000000 m^3","M":"50000 t/yr","rho":"600 kg/m^3","cover":0.25,"g":0.0})",
         "", "life_years"},
        {"What is the stripping factor of a packed tower with Qw = 0.1 m^3/s, Qa = 3 m^3/s, "
         "H = 0.2, Cin = 100 ug/L, Cout = 5 ug/L and HTU = 1 m?",
         "enveng_air_stripping_tower",
         R"({"Qw":"0.1 m^3/s","Qa":"3 m^3/s","H":0.2,"Cin":"100 ug/L","Cout":"5 ug/L","HTU":"1 m"})",
         "", "R"},
    };
    // SCOPED_TRACE labels each failure with its question.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue reply = ov::ask_question(enveng::loaded_model(), c.question);
        // The whole reply is printed when the capability differs, so the reading chosen instead
        // can be seen.
        EXPECT_EQ(reply.find("capability")->as_string(), c.capability) << ov::write_json(reply);
        EXPECT_EQ(ov::write_json(*reply.find("inputs")), c.inputs);
        // An empty outcome stands for the complete reading's computed outcome; only the detention
        // case that lacks Q states NEEDS_INPUT.
        EXPECT_EQ(reply.find("outcome")->as_string(),
                  *c.outcome ? c.outcome : computed(c.capability));
        EXPECT_EQ(reply.find("target")->as_string(), c.target);
        // Every reply here must record its reading as reader.
        EXPECT_EQ(reply.find("reading")->as_string(), "reader");
    }
}

}  // namespace
