/*
 * Genotype text helpers over ASCII letter pairs: one lower-case letter per gene, the three
 * genotypes of a single gene, and a genotype with one gene's pair swapped out.
 */
#include "figures/genotypes.h"

namespace ov::figures {
namespace {

char upper(char c) {
    // ASCII case shift by 32; anything that is not a letter comes back unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

std::string gene_letters(const std::vector<GenePair>& pairs) {
    std::string out;
    // Only the first letter of each pair is used, in lower case.
    for (const GenePair& p : pairs) out += lower(p.first);
    return out;
}

std::array<std::string, 3> gene_genotypes(const GenePair& pair) {
    const auto [a, b] = pair;
    // When both letters are the same, the heterozygous form is built as upper case then lower
    // case. Otherwise the pair is kept as given and in its order, so {'a','A'} gives "aA".
    const std::string heterozygous = a == b ? std::string{upper(a), lower(a)} : std::string{a, b};
    return {std::string{upper(a), upper(a)}, heterozygous, std::string{lower(a), lower(a)}};
}

std::string genotype_with_gene(const std::vector<GenePair>& pairs, std::size_t gene,
                               std::string_view replacement) {
    std::string out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // If the gene index is past the end, nothing is replaced and the genotype comes back
        // unchanged.
        if (i == gene) {
            out += replacement;
        } else {
            out += pairs[i].first;
            out += pairs[i].second;
        }
    }
    return out;
}

}  // namespace ov::figures
