#pragma once
// Formula trees of a model data pack: the right-hand sides and solved forms of relations and the
// optional formula of a declared output. Numbers are doubles; a tree is never simplified.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ov {

// The functions a call node may name. The two LambertW kinds share the name "LambertW" and are
// told apart by the branch argument.
enum class ExprFunction : std::uint8_t {
    Sin = 0,
    Cos = 1,
    Tan = 2,
    Asin = 3,
    Acos = 4,
    Atan = 5,
    Exp = 6,
    Expm1 = 7,
    Log = 8,
    Log1p = 9,
    Abs = 10,
    Sinh = 11,
    Cosh = 12,
    Tanh = 13,
    LambertW = 14,       // principal branch W0
    LambertWLower = 15,  // lower branch W-1
};

// The name that selects a function in the node format ("LambertW" for both branches).
std::string_view expr_function_name(ExprFunction function);
// The function a name selects; "LambertW" gives the principal branch.
std::optional<ExprFunction> expr_function_from_name(std::string_view name);

struct ExprNode;

// An owning pointer to one child node that copies deeply, so that trees are plain values.
class ExprBox {
  public:
    explicit ExprBox(ExprNode node);
    ExprBox(const ExprBox& other);
    ExprBox(ExprBox&&) noexcept = default;
    ExprBox& operator=(const ExprBox& other);
    ExprBox& operator=(ExprBox&&) noexcept = default;
    ~ExprBox();

    const ExprNode& operator*() const { return *node_; }
    const ExprNode* operator->() const { return node_.get(); }

  private:
    std::unique_ptr<ExprNode> node_;
};

struct ExprNode {
    struct Num {
        double value;
    };
    // The value is p / q, divided at evaluation (a zero q gives an infinity or NaN).
    struct Rational {
        double p;
        double q;
    };
    struct Complex {
        double re;
        double im;
    };
    struct Symbol {
        std::string name;
    };
    struct Sum {
        std::vector<ExprNode> terms;
    };
    struct Product {
        std::vector<ExprNode> factors;
    };
    struct Pow {
        ExprBox base;
        ExprBox exponent;
    };
    struct Call {
        ExprFunction function;
        std::vector<ExprNode> args;
    };
    using Variant = std::variant<Num, Rational, Complex, Symbol, Sum, Product, Pow, Call>;

    Variant node;

    template <class T>
    const T* as() const {
        return std::get_if<T>(&node);
    }
};

// Small constructors, mostly for code that builds trees by hand (tests, the engine's own forms).
ExprNode expr_num(double value);
ExprNode expr_rational(double p, double q);
ExprNode expr_complex(double re, double im);
ExprNode expr_symbol(std::string name);
ExprNode expr_sum(std::vector<ExprNode> terms);
ExprNode expr_product(std::vector<ExprNode> factors);
ExprNode expr_pow(ExprNode base, ExprNode exponent);
ExprNode expr_call(ExprFunction function, std::vector<ExprNode> args);

// The values of quantity symbols, in SI units. Looked up by name only; iteration order is unused.
using Bindings = std::map<std::string, double, std::less<>>;

// A complex double; a value whose imaginary part is exactly 0 counts as real.
struct ComplexValue {
    double re;
    double im;
};

// A value together with a bound on its absolute rounding error (0 or more, possibly +inf).
struct BoundedValue {
    ComplexValue value;
    double bound;
};

}  // namespace ov
