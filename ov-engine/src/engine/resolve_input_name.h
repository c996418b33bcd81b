#pragma once
// Finding the quantity of a relation that a given input name means: its symbol, its kind name in
// any spelling ("Mass Concentration"), "kind/role", a phrase of the model's labels, or its
// description.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct Model;
struct Quantity;

// The symbol meant, or nothing when no quantity or more than one fits.
std::optional<std::string> resolve_input_name(const std::vector<Quantity>& quantities,
                                              const Model& model, std::string_view name);

}  // namespace ov
