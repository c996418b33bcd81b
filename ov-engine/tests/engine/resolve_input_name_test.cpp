/*
 * Tests resolve_input_name, which maps a name a user wrote to the symbol of one quantity. It tries
 * the exact symbol, the kind name, a kind/role pair, a model label and the description. When a
 * spelling fits no quantity, or fits several, the result is empty.
 */
#include "engine/resolve_input_name.h"

#include <gtest/gtest.h>

#include "pack/model.h"

namespace ov {
namespace {

// Builds a quantity with only the four fields the resolver reads in these cases.
Quantity quantity(std::string symbol, std::string kind, std::string role, std::string desc) {
    Quantity q;
    q.symbol = std::move(symbol);
    q.kind = std::move(kind);
    q.role = std::move(role);
    q.desc = std::move(desc);
    return q;
}

TEST(ResolveInputName, FindsTheQuantityByEachSpelling) {
    Model model;
    model.labels["absolute pressure"] = Label{"pressure", "absolute"};
    model.labels["gauge reading"] = Label{"pressure", "gauge"};
    model.labels["distance"] = Label{"length", "plain"};
    const std::vector<Quantity> qs = {
        quantity("C", "mass_concentration", "plain", "Concentration in the tank"),
        quantity("L0", "length", "initial", "initial length"),
        quantity("L1", "length", "final", "final length"),
        quantity("P", "pressure", "absolute", ""),
        quantity("Pg", "pressure", "plain", ""),
    };
    struct Case {
        const char* name;
        std::optional<std::string> symbol;
    };
    // Kind names and descriptions match regardless of case, with spaces and underscores treated
    // alike and outer white space ignored. Symbols match only exactly, so "c" finds nothing. An
    // empty role after the slash means plain.
    const Case cases[] = {
        {"C", "C"},
        {"Mass Concentration", "C"},
        {"mass_concentration", "C"},
        {"  mass concentration ", "C"},
        {"length/initial", "L0"},
        {"length/", std::nullopt},  // no length with the role plain
        {"pressure/", "Pg"},
        {"Pressure/absolute", std::nullopt},  // the kind part is not normalised
        {"absolute pressure", "P"},
        {"gauge reading", std::nullopt},  // no role gauge, and two pressures
        {"length", std::nullopt},         // two lengths, no label, no description
        {"distance", std::nullopt},       // a label that no role decides
        {"concentration in the TANK", "C"},
        {"Final Length", "L1"},
        {"c", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolve_input_name(qs, model, c.name), c.symbol);
    }
}

}  // namespace
}  // namespace ov
