/*
 * Picks out the user inputs declared "text" that a figure can use, and cuts texts into prefixes.
 * text_inputs gathers every declared text input with a text form. letter_text_inputs,
 * formula_inputs and genotype_inputs narrow that to letter-only texts, boolean formulas and
 * genotypes. The remaining helpers split lists and measure prefixes in code points, not bytes.
 */
#include "figures/text_inputs.h"

#include "text/unicode_text.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/xml_escape.h"

namespace ov::figures {
namespace {

bool letters_and_spaces(const std::string& text) {
    std::size_t chars = 0;
    // chars counts code points, so a multibyte letter counts once. An empty text gives 0 and
    // fails.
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
        // The limit is checked before each input, so a limit of 0 returns nothing.
        if (out.size() >= limit) break;
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "text") continue;
        std::optional<std::string> text = input_text_form(value);
        if (!text || !letters_and_spaces(*text)) continue;
        out.push_back({name, std::move(*text)});
    }
    return out;
}

std::vector<NamedText> text_inputs(const FigureContext& context) {
    std::vector<NamedText> out;
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || desc->type != "text") continue;
        if (std::optional<std::string> text = input_text_form(value))
            out.push_back({name, std::move(*text)});
    }
    return out;
}

std::vector<FormulaInput> formula_inputs(const std::vector<NamedText>& texts, std::size_t limit) {
    std::vector<FormulaInput> out;
    for (const NamedText& t : texts) {
        if (out.size() >= limit) break;
        if (std::optional<BoolFormula> f = read_bool_formula(t.text)) {
            out.push_back({t.name, t.text, std::move(f->uses)});
        }
    }
    return out;
}

std::vector<GenotypeInput> genotype_inputs(const FigureContext& context) {
    std::vector<GenotypeInput> out;
    for (const NamedText& t : text_inputs(context)) {
        const std::string text(trim_white_space(t.text));
        // Byte length is enough here because only ASCII letters pass below. (a | 0x20) is the same
        // for 'A' and 'a', so each pair must be one letter in either case. The first bad pair
        // stops the loop.
        if (text.size() < 2 || text.size() > 16 || text.size() % 2 != 0) continue;
        std::vector<GenePair> pairs;
        bool genotype = true;
        for (std::size_t i = 0; i < text.size() && genotype; i += 2) {
            const char a = text[i];
            const char b = text[i + 1];
            auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
            genotype = letter(a) && letter(b) && (a | 0x20) == (b | 0x20);
            pairs.emplace_back(a, b);
        }
        if (genotype) out.push_back({t.name, text, std::move(pairs)});
    }
    return out;
}

std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths,
                                       const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t k : lengths) out.push_back(keep_tail(first_chars(text, k), 6));
    return out;
}

std::vector<std::string> list_items(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Running i up to size lets the last piece end at the text's end. In "a,,b" the empty piece
    // between the commas is skipped.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
        const std::string_view piece = trim_white_space(text.substr(start, i - start));
        if (!piece.empty()) out.emplace_back(piece);
        start = i + 1;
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
        // The first k is 1 and the last is length, since i = wanted - 1 gives length - 1 + 1.
        // Integer division spaces the values in between.
        const std::size_t k = i * (length - 1) / (wanted - 1) + 1;
        if (out.empty() || out.back() != k) out.push_back(k);
    }
    return out;
}

std::string first_chars(const std::string& text, std::size_t length) {
    std::size_t pos = 0;
    // Stepping by code points keeps a multibyte character whole. A length past the end returns the
    // whole text.
    for (std::size_t i = 0; i < length && pos < text.size(); ++i) next_code_point(text, pos);
    return text.substr(0, pos);
}

}  // namespace ov::figures
