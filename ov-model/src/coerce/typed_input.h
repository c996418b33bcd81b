#pragma once
// One input after conversion by its declared type. Number is made only by the number branch
// of solve (an SI value); coerce_input makes the others. The value owns its texts and lists.
//
//   TypedInput t = TypedInput::make_edges({{"A", "B", 4.0}, {"B", "C", std::nullopt}});
//   if (t.tag() == TypedInput::Tag::Edges)
//       for (const Edge& e : t.as_edges()) use(e.u, e.v, e.weight);
// Asking for another form than the value holds is a broken invariant (a fatal stop).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lib/fatal.h"

namespace ov {

// One edge of a graph input: two node names and an optional weight.
struct Edge {
    std::string u;
    std::string v;
    std::optional<double> weight;

    friend bool operator==(const Edge&, const Edge&) = default;
};

// Rows of one length each (coerce_input keeps that so).
using MatrixRows = std::vector<std::vector<double>>;

class TypedInput {
    using Variant = std::variant<double, std::int64_t, std::string, bool, std::vector<double>,
                                 MatrixRows, std::vector<Edge>>;

  public:
    // In this order; the variant index is the tag.
    enum class Tag : std::uint8_t { Number, Integer, Text, Boolean, Vector, Matrix, Edges };

    static TypedInput make_number(double x) { return TypedInput(std::in_place_index<0>, x); }
    static TypedInput make_integer(std::int64_t n) { return TypedInput(std::in_place_index<1>, n); }
    static TypedInput make_text(std::string text) {
        return TypedInput(std::in_place_index<2>, std::move(text));
    }
    static TypedInput make_boolean(bool b) { return TypedInput(std::in_place_index<3>, b); }
    static TypedInput make_vector(std::vector<double> items) {
        return TypedInput(std::in_place_index<4>, std::move(items));
    }
    static TypedInput make_matrix(MatrixRows rows) {
        return TypedInput(std::in_place_index<5>, std::move(rows));
    }
    static TypedInput make_edges(std::vector<Edge> edges) {
        return TypedInput(std::in_place_index<6>, std::move(edges));
    }

    Tag tag() const { return static_cast<Tag>(value_.index()); }

    double as_number() const { return get<0>("Number"); }
    std::int64_t as_integer() const { return get<1>("Integer"); }
    const std::string& as_text() const { return get<2>("Text"); }
    bool as_boolean() const { return get<3>("Boolean"); }
    const std::vector<double>& as_vector() const { return get<4>("Vector"); }
    const MatrixRows& as_matrix() const { return get<5>("Matrix"); }
    const std::vector<Edge>& as_edges() const { return get<6>("Edges"); }

    friend bool operator==(const TypedInput&, const TypedInput&) = default;

  private:
    template <std::size_t I, typename... Args>
    explicit TypedInput(std::in_place_index_t<I> i, Args&&... args)
        : value_(i, std::forward<Args>(args)...) {}

    template <std::size_t I>
    const std::variant_alternative_t<I, Variant>& get(const char* wanted) const {
        if (value_.index() != I) fatal_stop(std::string("a typed input was read as ") + wanted);
        return std::get<I>(value_);
    }

    Variant value_;
};

}  // namespace ov
