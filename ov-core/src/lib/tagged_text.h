#pragma once
// A declared text together with the tag that says what it means to the program, read once when
// the text is set: code branches on the tag, and messages quote the text as it was declared.
//
//     enum class Shape : std::uint8_t { Round, Square, Other };
//     Shape read_shape(std::string_view text);   // "round" -> Round, ...
//     using ShapeText = TaggedText<Shape, read_shape>;
//
//     ShapeText s = "round";                     // s == Shape::Round, s.text() == "round"
#include <string>
#include <string_view>
#include <utility>

namespace ov {

template <class Tag, Tag (*Read)(std::string_view)>
class TaggedText {
  public:
    TaggedText() : TaggedText(std::string()) {}
    TaggedText(std::string text) : tag_(Read(text)), text_(std::move(text)) {}
    TaggedText(std::string_view text) : TaggedText(std::string(text)) {}
    TaggedText(const char* text) : TaggedText(std::string(text)) {}

    Tag tag() const { return tag_; }
    const std::string& text() const { return text_; }

    bool operator==(Tag tag) const { return tag_ == tag; }
    // The tag follows from the text, so texts alone decide equality.
    friend bool operator==(const TaggedText& a, const TaggedText& b) { return a.text_ == b.text_; }

  private:
    Tag tag_;
    std::string text_;
};

}  // namespace ov
