// The declared texts whose meaning the engine branches on are read into tags once, by load_pack;
// the texts stay as declared for messages.
#include <gtest/gtest.h>

#include "pack/load_pack.h"

namespace ov {
namespace {

// DeclaredType, DeclaredKind and DeclaredOp each turn a declared text into a tag. Type matching is
// exact: the empty text counts as Number, while "Number" and unknown words fall to Other.
TEST(DeclaredTexts, TypesKindsAndOperatorsAreTaggedWhenTheyAreRead) {
    struct TypeCase {
        const char* text;
        InputType type;
    };
    const TypeCase types[] = {
        {"", InputType::Number},       {"number", InputType::Number},
        {"Number", InputType::Other},  {"integer", InputType::Integer},
        {"text", InputType::Text},     {"boolean", InputType::Boolean},
        {"choice", InputType::Choice}, {"vector", InputType::Vector},
        {"matrix", InputType::Matrix}, {"edges", InputType::Edges},
        {"widget", InputType::Other},
    };
    for (const TypeCase& c : types) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(DeclaredType(c.text) == c.type);
    }
    // A kind text such as "length" becomes Named.
    EXPECT_TRUE(DeclaredKind("number") == KindName::Number);
    EXPECT_TRUE(DeclaredKind("integer") == KindName::Integer);
    EXPECT_TRUE(DeclaredKind("length") == KindName::Named);
    struct OpCase {
        const char* text;
        ConditionOp op;
    };
    // "==" is not an operator here and, like the empty text, becomes Never.
    const OpCase ops[] = {
        {">", ConditionOp::Greater},       {"<", ConditionOp::Less},
        {">=", ConditionOp::GreaterEqual}, {"<=", ConditionOp::LessEqual},
        {"!=", ConditionOp::NotEqual},     {"==", ConditionOp::Never},
        {"", ConditionOp::Never},
    };
    for (const OpCase& c : ops) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(DeclaredOp(c.text) == c.op);
    }

    // An input's kind and type are tagged separately, so an integer kind with a vector type is
    // accepted. A condition's op text is tagged in the same load.
    Checked<Model> r = load_pack(R"({"kinds": {}, "relations": [], "procedures": [{"key": "k",
        "inputs": [{"symbol": "n", "kind": "integer", "type": "vector"}],
        "outputs": [{"symbol": "y", "kind": "number"}],
        "conditions": [{"text": "n > 1", "diff": {"n": 1}, "op": ">="}]}]})");
    ASSERT_TRUE(r) << r.message();
    const Capability& c = r->procedures[0];
    EXPECT_TRUE(c.inputs[0].kind == KindName::Integer);
    EXPECT_TRUE(c.inputs[0].type == InputType::Vector);
    EXPECT_EQ(c.inputs[0].type.text(), "vector");
    EXPECT_TRUE(c.outputs[0].kind == KindName::Number);
    EXPECT_TRUE(c.conditions[0].op == ConditionOp::GreaterEqual);
}

}  // namespace
}  // namespace ov
