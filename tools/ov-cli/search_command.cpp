// ov-cli search: each line of standard input is one search, either the query text itself or
// {"query": "...", "limit": N}; each gets one line on standard output, the search result JSON
// as the desktop's search panel receives it.
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "commands.h"
#include "json/json_read.h"
#include "model/loaded_model.h"
#include "reader/search.h"
#include "request_boundary.h"

namespace {

// The limit of the desktop's search panel.
constexpr std::size_t kDefaultLimit = 60;

struct SearchLine {
    std::string query;
    std::optional<std::size_t> limit;  // absent when the line's limit is not a whole number >= 0
};

SearchLine read_search_line(const std::string& line) {
    ov::Checked<ov::JsonValue> json = ov::read_json(line);
    const ov::JsonValue* query = json.ok() ? json.value().find("query") : nullptr;
    if (!query || !query->is_string()) return {line, kDefaultLimit};
    const ov::JsonValue* limit = json.value().find("limit");
    if (!limit) return {query->as_string(), kDefaultLimit};
    const std::optional<std::int64_t> n = limit->is_number() ? limit->as_int64() : std::nullopt;
    if (!n || *n < 0) return {query->as_string(), std::nullopt};
    return {query->as_string(), static_cast<std::size_t>(*n)};
}

}  // namespace

int search_command(int argc, char**) {
    if (argc != 0) {
        std::fputs(
            "usage: ov-cli search < queries (one query text or {\"query\": ..., \"limit\": "
            "N} per line)\n",
            stderr);
        return 2;
    }
    const ov::Model& model = enveng::loaded_model();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply = reply_within_request([&] {
            const SearchLine search = read_search_line(line);
            return search.limit
                       ? ov::search_capabilities(model, search.query, *search.limit)
                       : std::string(R"({"error":"the limit must be a whole number from 0"})");
        });
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
