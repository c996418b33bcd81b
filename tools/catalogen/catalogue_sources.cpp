/*
 * Parses the catalogue's text sources into model identity texts and per-capability authored
 * entries. read_fields splits a file into lines, joins continuation lines onto the field above,
 * tags "@ key" lines and records each field's starting line for messages. read_model_file and
 * read_topic_file then sort those fields into their slots, and read_catalogue_sources sends the
 * file named exactly model.txt to the first and every other file to the second. Faults never stop
 * reading: each becomes one line in the shared errors list.
 */
#include "catalogue_sources.h"

#include <algorithm>
#include <set>

namespace catalogen {
namespace {

struct Field {
    std::string name;
    std::string value;
    std::size_t line;  // 1-based, where the field starts
};

// The fields of one file, continuation lines joined; "@ key" lines come as the field "@".
std::vector<Field> read_fields(const SourceFile& file, std::vector<std::string>& errors) {
    std::vector<Field> fields;
    std::size_t line_no = 0;
    std::size_t start = 0;
    // The <= makes the text after the last line feed one more line; a text ending in a line feed
    // yields a final empty line, which is skipped, and line_no counts every line, comments and
    // blanks included.
    while (start <= file.text.size()) {
        std::size_t end = file.text.find('\n', start);
        if (end == std::string::npos) end = file.text.size();
        std::string line = file.text.substr(start, end - start);
        start = end + 1;
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto where = [&] { return file.name + ":" + std::to_string(line_no) + ": "; };
        // A "#" only starts a comment in the first column; an indented "  #" line is taken as a
        // continuation.
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("  ", 0) == 0) {
            std::size_t text = line.find_first_not_of(' ');
            // eq is never continued because its spaces belong to the runs, and an "@ key" line has
            // no value to extend.
            if (fields.empty() || fields.back().name == "@" || fields.back().name == "eq") {
                errors.push_back(where() + "a continuation line with nothing to continue");
                continue;
            }
            fields.back().value += " " + line.substr(text);
            continue;
        }
        if (line.rfind("@ ", 0) == 0) {
            fields.push_back({"@", line.substr(2), line_no});
            continue;
        }
        std::size_t colon = line.find(": ");
        // The separator is colon plus space, so "eq:x" is rejected, and a line starting with ": "
        // has no field name.
        if (colon == std::string::npos || colon == 0) {
            errors.push_back(where() + "expected 'field: value'");
            continue;
        }
        fields.push_back({line.substr(0, colon), line.substr(colon + 2), line_no});
    }
    return fields;
}

void read_model_file(const SourceFile& file, ModelTexts& model, std::vector<std::string>& errors) {
    std::set<std::string> seen;
    for (Field& f : read_fields(file, errors)) {
        auto where = file.name + ":" + std::to_string(f.line) + ": ";
        std::string* slot = f.name == "display"   ? &model.display
                            : f.name == "field"   ? &model.field
                            : f.name == "version" ? &model.version
                            : f.name == "summary" ? &model.summary
                                                  : nullptr;
        if (slot == nullptr) {
            errors.push_back(where + "unknown field '" + f.name + "'");
        } else if (!seen.insert(f.name).second) {
            errors.push_back(where + "'" + f.name + "' given twice");
        } else {
            *slot = std::move(f.value);
        }
    }
    // Missing fields are named without a line number since no line holds them.
    for (const char* name : {"display", "field", "version", "summary"})
        if (!seen.count(name)) errors.push_back(file.name + ": no '" + name + "'");
}

void read_topic_file(const SourceFile& file, std::vector<AuthoredEntry>& entries,
                     std::vector<std::string>& errors) {
    AuthoredEntry* entry = nullptr;
    std::set<std::string> seen;
    // Checks the block just closed for its three required fields; cond and example never enter
    // `seen`, so they may repeat or be absent.
    auto finish = [&] {
        if (entry == nullptr) return;
        for (const char* name : {"purpose", "eq", "math"})
            if (!seen.count(name))
                errors.push_back(file.name + ": " + entry->key + ": no '" + name + "'");
    };
    for (Field& f : read_fields(file, errors)) {
        auto where = file.name + ":" + std::to_string(f.line) + ": ";
        if (f.name == "@") {
            finish();
            AuthoredEntry& added = entries.emplace_back();
            added.file = file.name;
            added.key = f.value;
            // Only the newest entry is pointed at; the pointer is retaken after each emplace_back
            // because growing the vector can move its elements.
            entry = &added;
            seen.clear();
            continue;
        }
        if (entry == nullptr) {
            errors.push_back(where + "a field before the first '@ key'");
            continue;
        }
        if (f.name == "example") {
            std::size_t eq = f.value.find(" = ");
            // The value splits at the first " = ": "x = 1" gives ("x", "1"), while " = 1" and "x =
            // " lack a symbol or a value and are rejected.
            if (eq == std::string::npos || eq == 0 || eq + 3 == f.value.size())
                errors.push_back(where + "expected 'example: symbol = value'");
            else
                entry->example.emplace_back(f.value.substr(0, eq), f.value.substr(eq + 3));
            continue;
        }
        if (f.name == "cond") {
            if (f.value == "-")
                entry->cond.push_back(std::nullopt);
            else
                entry->cond.push_back(std::move(f.value));
            continue;
        }
        std::string* slot = f.name == "purpose" ? &entry->purpose
                            : f.name == "eq"    ? &entry->eq
                            : f.name == "math"  ? &entry->math
                                                : nullptr;
        if (slot == nullptr) {
            errors.push_back(where + "unknown field '" + f.name + "'");
        } else if (!seen.insert(f.name).second) {
            errors.push_back(where + "'" + f.name + "' given twice");
        } else {
            *slot = std::move(f.value);
        }
    }
    // Closes the last block of the file, which no later "@" line closes.
    finish();
}

}  // namespace

CatalogueSources read_catalogue_sources(const std::vector<SourceFile>& files,
                                        std::vector<std::string>& errors) {
    CatalogueSources sources;
    bool model_seen = false;
    for (const SourceFile& file : files) {
        if (file.name == "model.txt") {
            read_model_file(file, sources.model, errors);
            model_seen = true;
        } else {
            read_topic_file(file, sources.entries, errors);
        }
    }
    // Topic files are read even without model.txt; only its absence is reported.
    if (!model_seen) errors.push_back("model.txt: missing");
    return sources;
}

}  // namespace catalogen
