// The oxygen requirement, the DO curve and the field transfer rate through solve: the edges of
// each allowed range, the optional pressure correction and the refusals in check order.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

// Every refusal row below expects one of these prefixes followed by the reason, so a change of
// wording in the procedure's messages has to be made here too.
const std::string kRequirement = "Oxygen requirement of an activated-sludge process: ";
const std::string kCurve = "Dissolved oxygen during aeration and the transfer rate: ";
const std::string kField = "Field (actual) oxygen transfer rate of an aeration system: ";

// The field worked example, without Fp; a row appends its own Fp or replaces CL, T.
std::string field(const std::string& CL, const std::string& T, const std::string& more = "") {
    // CL and T are spliced inside quotes, so they must be quantity texts with units, and more
    // lands after T's closing quote, so it must start with a comma: field("2 mg/L", "25 degC",
    // R"(, "Fp": 0.9)") ends in "T": "25 degC", "Fp": 0.9}, while an empty more leaves Fp out of
    // the request.
    return R"({"SOTR": "100 kg/h", "alpha": 0.6, "beta": 0.95, "theta": 1.024, "CsT": "8.26 mg/L",)"
           R"( "Cs20": "9.09 mg/L", "CL": ")" +
           CL + R"(", "T": ")" + T + "\"" + more + "}";
}

TEST(Aeration, EdgesOfTheAllowedRanges) {
    // f of 1 traced: Q S0 = 2500 kg/day, less Q S = 50 and 1.42 Px = 1136, gives 1314. On the DO
    // curve OTR is KLa (Cs - C), so at t 0 it is 10 (9.1 - 1) = 81 mg/L/h; at 1e6 h, exp(-1e7) is
    // 0 and C equals Cs.
    const SolvedCase cases[] = {
        {"f of exactly 1",
         "enveng_aeration_oxygen_requirement",
         R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "5 mg/L", "f": 1, "Px": "800 kg/day"})",
         {{"O2", 0.0152083333333}, {"O2_kg_per_day", 1314.0}}},
        {"S and Px of 0: O2 = Q S0/f",
         "enveng_aeration_oxygen_requirement",
         R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "0 mg/L", "f": 0.68, "Px": "0 kg/day"})",
         {{"O2", 0.0425517429194}, {"O2_kg_per_day", 3676.47058824}}},
        {"starting at saturation: no transfer",
         "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "9.1 mg/L", "KLa": "10 1/h", "t": "10 min"})",
         {{"C", 0.0091}, {"C_mgL", 9.1}, {"OTR", 0.0}, {"OTR_mg_per_L_h", 0.0}}},
        {"t of 0: C equals C0",
         "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "1 mg/L", "KLa": "10 1/h", "t": "0 min"})",
         {{"C", 0.001}, {"C_mgL", 1.0}, {"OTR", 2.25e-05}, {"OTR_mg_per_L_h", 81.0}}},
        {"the exponential underflows: C reaches Cs",
         "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "1 mg/L", "KLa": "10 1/h", "t": "1e6 h"})",
         {{"C", 0.0091}, {"C_mgL", 9.1}, {"OTR", 0.0}, {"OTR_mg_per_L_h", 0.0}}},
        {"Fp given as 1 equals Fp absent",
         "enveng_field_oxygen_transfer",
         field("2 mg/L", "25 degC", R"(, "Fp": 1)"),
         {{"AOTR", 0.0120702910805}, {"AOTR_kg_per_h", 43.4530478898}, {"ratio", 0.434530478898}}},
        {"Fp 0.9",
         "enveng_field_oxygen_transfer",
         field("2 mg/L", "25 degC", R"(, "Fp": 0.9)"),
         {{"AOTR", 0.0104503907195}, {"AOTR_kg_per_h", 37.6214065902}, {"ratio", 0.376214065902}}},
        {"operating DO of 0",
         "enveng_field_oxygen_transfer",
         field("0 mg/L", "25 degC"),
         {{"AOTR", 0.0161990036102}, {"AOTR_kg_per_h", 58.3164129967}, {"ratio", 0.583164129967}}},
        {"20 degC: the temperature term is 1",
         "enveng_field_oxygen_transfer",
         field("2 mg/L", "293.15 K"),
         {{"AOTR", 0.0107205720572}, {"AOTR_kg_per_h", 38.5940594059}, {"ratio", 0.385940594059}}},
    };
    // The field rows fit ratio = alpha (beta Fp CsT - CL) / Cs20 · theta^(T - 20) and AOTR = ratio
    // · SOTR. At 20 degC, 0.6 (0.95 · 8.26 - 2) / 9.09 = 0.38594. Fp 0.9 scales only the
    // saturation term, which is why its ratio, 0.37621, is not 0.9 times 0.43453.
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Where it can, a row breaks two rules, so the message shows which check runs first: Q of 0 with a
// negative S reports Q, and f of 1.01 with S equal to S0 reports f.
TEST(Aeration, RefusalsInCheckOrder) {
    // A result of exactly 0 is refused, not only a negative one: Q S0 / f = 1.42 kg/s less 1.42 Px
    // = 1.42 kg/s leaves nothing. Beta 1, CsT 2 and CL 2 likewise make beta CsT - CL zero. The
    // alpha 0 row also carries a negative CL and Fp 0, so the positivity check must come first.
    const RefusedCase cases[] = {
        {"zero flow before a negative S", "enveng_aeration_oxygen_requirement",
         R"({"Q": "0 m^3/s", "S0": "1.42 kg/m^3", "S": "-1 mg/L", "f": 1, "Px": "1 kg/s"})",
         "INVALID_INPUT", kRequirement + "Q and S0 must be a positive number."},
        {"negative S before f", "enveng_aeration_oxygen_requirement",
         R"({"Q": "1 m^3/s", "S0": "1.42 kg/m^3", "S": "-1 mg/L", "f": 0, "Px": "1 kg/s"})",
         "INVALID_INPUT", kRequirement + "S and Px must be zero or positive."},
        {"f of 0", "enveng_aeration_oxygen_requirement",
         R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "5 mg/L", "f": 0, "Px": "800 kg/day"})",
         "INVALID_INPUT",
         kRequirement + "the BOD5/BODu ratio f must be a fraction between 0 and 1."},
        {"f above 1 wins over S equal to S0", "enveng_aeration_oxygen_requirement",
         R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "250 mg/L", "f": 1.01,)"
         R"( "Px": "800 kg/day"})",
         "INVALID_INPUT",
         kRequirement + "the BOD5/BODu ratio f must be a fraction between 0 and 1."},
        {"S equal to S0", "enveng_aeration_oxygen_requirement",
         R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "250 mg/L", "f": 0.68,)"
         R"( "Px": "800 kg/day"})",
         "INVALID_INPUT", kRequirement + "the effluent substrate must be below the influent."},
        {"an oxygen requirement of exactly 0", "enveng_aeration_oxygen_requirement",
         R"({"Q": "1 m^3/s", "S0": "1.42 kg/m^3", "S": "0 mg/L", "f": 1, "Px": "1 kg/s"})",
         "INVALID_INPUT",
         kRequirement + "the biomass wasted exceeds the oxygen equivalent of the BOD removed."},
        {"KLa of 0", "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "1 mg/L", "KLa": "0 1/h", "t": "10 min"})", "INVALID_INPUT",
         kCurve + "Cs and KLa must be a positive number."},
        {"negative starting DO", "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "-1 mg/L", "KLa": "10 1/h", "t": "10 min"})", "INVALID_INPUT",
         kCurve + "C0 and t must be zero or positive."},
        {"starting above saturation", "enveng_aeration_do_curve",
         R"({"Cs": "9.1 mg/L", "C0": "9.2 mg/L", "KLa": "10 1/h", "t": "10 min"})", "INVALID_INPUT",
         kCurve + "the starting DO cannot exceed saturation."},
        {"zero alpha first", "enveng_field_oxygen_transfer",
         R"({"SOTR": "100 kg/h", "alpha": 0, "beta": 0.95, "theta": 1.024, "CsT": "8.26 mg/L",)"
         R"( "Cs20": "9.09 mg/L", "CL": "-2 mg/L", "T": "25 degC", "Fp": 0})",
         "INVALID_INPUT",
         kField + "SOTR, alpha, beta, theta, CsT and Cs20 must be a positive number."},
        {"negative CL before Fp", "enveng_field_oxygen_transfer",
         field("-2 mg/L", "25 degC", R"(, "Fp": 0)"), "INVALID_INPUT",
         kField + "CL must be zero or positive."},
        {"Fp of 0", "enveng_field_oxygen_transfer", field("2 mg/L", "25 degC", R"(, "Fp": 0)"),
         "INVALID_INPUT", kField + "the pressure correction Fp must be a positive number."},
        {"a driving term of exactly 0", "enveng_field_oxygen_transfer",
         R"({"SOTR": "100 kg/h", "alpha": 0.6, "beta": 1, "theta": 1.024, "CsT": "2 mg/L",)"
         R"( "Cs20": "9.09 mg/L", "CL": "2 mg/L", "T": "25 degC"})",
         "INVALID_INPUT",
         kField + "the oxygen level is at or above the field saturation: no transfer."},
    };
    // Each row's expected message is the full text, prefix included.
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
