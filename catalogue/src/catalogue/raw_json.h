#pragma once
// A JSON document read as it is written, for the catalogue's record reader: every member of an
// object is kept in order, a key given twice included, so that a record can refuse a duplicate
// field while a map lets the later entry win. Numbers keep their text.
//
//   Checked<RawJson> raw = read_raw_json(text, 127);
//   if (!raw) return raw.error();  // "... at line 1 column 9", "nesting deeper than 127 levels"
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "lib/checked.h"

namespace ov {

struct RawJsonMember;

struct RawJson {
    JsonKind kind = JsonKind::Null;
    bool boolean = false;
    std::string text;  // a number's text or a string's decoded characters
    std::vector<RawJson> items;
    std::vector<RawJsonMember> members;
};

// A member of its own type, not a std::pair: a pair of a type still incomplete inside its own
// definition does not compile everywhere (clang with libstdc++ refuses it).
struct RawJsonMember {
    std::string key;
    RawJson value;
};

// The whole text must be one JSON value with only white space after it. Arrays and objects may
// nest `max_depth` levels deep, the document's own counting as the first.
Checked<RawJson> read_raw_json(std::string_view text, std::size_t max_depth);

// The engine's JSON value of a raw one; a key given twice keeps its first place and its last value.
JsonValue to_json_value(const RawJson& raw);

}  // namespace ov
