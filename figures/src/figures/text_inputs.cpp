#include "figures/text_inputs.h"

#include "engine/unicode_text.h"
#include "figures/resolve_inputs.h"

namespace ov::figures {
namespace {

bool letters_and_spaces(const std::string& text) {
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); ++chars) {
        const char32_t c = next_code_point(text, pos);
        if (c != U' ' && !is_alphabetic(c)) return false;
    }
    return chars >= 3 && chars <= 400;
}

}  // namespace

std::vector<NamedText> letter_text_inputs(const FigureContext& context, std::size_t limit) {
    std::vector<NamedText> out;
    for (const auto& [name, value] : context.inputs) {
        if (out.size() >= limit) break;
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "text") continue;
        std::optional<std::string> text = input_text_form(value);
        if (!text || !letters_and_spaces(*text)) continue;
        out.push_back({name, std::move(*text)});
    }
    return out;
}

std::vector<std::size_t> prefix_lengths(std::size_t length, std::size_t wanted) {
    std::vector<std::size_t> out;
    if (wanted >= length) {
        for (std::size_t k = 1; k <= length; ++k) out.push_back(k);
        return out;
    }
    if (wanted < 2) return {length};
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::size_t k = i * (length - 1) / (wanted - 1) + 1;
        if (out.empty() || out.back() != k) out.push_back(k);
    }
    return out;
}

std::string first_chars(const std::string& text, std::size_t length) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < length && pos < text.size(); ++i) next_code_point(text, pos);
    return text.substr(0, pos);
}

}  // namespace ov::figures
