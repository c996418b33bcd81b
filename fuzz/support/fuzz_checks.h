#pragma once
// What the fuzz targets assert beyond "no crash". A broken property prints what broke, with the
// text it was about, and aborts, so that libFuzzer keeps the input as a crash.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "json/json_value.h"

namespace ov::fuzz {

// The fuzzer's bytes as a text.
inline std::string_view bytes_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void broken(std::string_view property, std::string_view detail);

inline void require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds) broken(property, detail);
}

// A refusal that is one of a reader's fixed messages, or starts as one of its messages with a
// varying end starts.
inline bool is_listed_message(std::string_view message,
                              std::initializer_list<std::string_view> fixed,
                              std::initializer_list<std::string_view> prefixes) {
    for (std::string_view f : fixed) {
        if (message == f) return true;
    }
    for (std::string_view p : prefixes) {
        if (message.starts_with(p)) return true;
    }
    return false;
}

// A reply that the program hands on: valid UTF-8, one JSON document, which it returns.
JsonValue require_json_reply(std::string_view reply);

// The outcome of an Answer JSON or the UNRECOGNIZED_FORMAT reply: one of the engine's codes, with
// the keys each outcome carries.
void require_answer_shape(const JsonValue& answer, std::string_view reply);

}  // namespace ov::fuzz
