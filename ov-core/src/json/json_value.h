#pragma once
// The engine's JSON value: null, bool, number (kept as its exact decimal text), string, array, and
// object (members in insertion order, each key once).
//
// Building:
//   JsonValue answer = JsonValue::object({{"outcome", "SOLVED"}, {"value", 2.5}, {"unit", ""}});
//   answer.set("values", JsonValue::array({1, 2.0, nullptr}));  // adds, or replaces in place
//   JsonValue n = JsonValue::number_text("2.50");                // exact text, written as is
// Reading (pointers are null when absent or of another kind, so optional fields read simply):
//   if (const JsonValue* key = request.find("key"); key && key->is_string()) use(key->as_string());
//   for (const JsonMember& m : request.as_object()) ...;  const JsonValue* first = list.item(0);
//   std::optional<std::int64_t> i = v.as_int64();    double d = v.as_double();
// Reading and writing text: json_read.h and json_write.h.
//
// A double becomes a number in the JSON float text form (json_float_text); NaN and infinities have
// no JSON number and become null. Copies are deep. Copying, comparison and writing use explicit
// stacks, and destruction does beyond a small depth, so no tree depth can overflow the call
// stack. Asking a value for a payload of another kind (as_string() of a number) is a broken
// invariant: a fatal stop.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

enum class JsonKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

class JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;

// Members in insertion order, each key at most once; look-up is by a hash index once the object
// has more than a few members.
class JsonObject {
  public:
    using const_iterator = std::vector<JsonMember>::const_iterator;

    JsonObject() = default;

    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    const JsonMember& member(std::size_t i) const;  // i < size()
    JsonValue& value_at(std::size_t i);             // i < size()

    const JsonValue* find(std::string_view key) const;
    JsonValue* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Room for n members, for a reader that knows how many follow.
    void reserve(std::size_t n);

    // Adds the member at the end; a key already present keeps its position and takes the value.
    JsonValue& set(std::string key, JsonValue value);
    // Removes the member; the others keep their order. False when the key is absent.
    bool erase(std::string_view key);

  private:
    friend class JsonValue;
    std::ptrdiff_t position(std::string_view key) const;
    void rebuild_index();
    void index_last();

    std::vector<JsonMember> members_;
    std::vector<std::uint32_t> slots_;  // open addressing: member position + 1, 0 = empty
};

class JsonValue {
  public:
    JsonValue() noexcept : kind_(JsonKind::Null), bool_(false) {}
    JsonValue(std::nullptr_t) noexcept : JsonValue() {}
    JsonValue(bool b) noexcept : kind_(JsonKind::Bool), bool_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T n)
        : JsonValue(NumberTag{}, integer_text(n)) {}
    JsonValue(double x);
    JsonValue(const char* s) : JsonValue(std::string(s)) {}
    JsonValue(std::string_view s) : JsonValue(std::string(s)) {}
    JsonValue(std::string s);
    JsonValue(JsonArray items);
    JsonValue(JsonObject members);

    static JsonValue array(std::initializer_list<JsonValue> items = {});
    // Members in the order given; a repeated key keeps its first position and its last value.
    static JsonValue object(std::initializer_list<std::pair<std::string, JsonValue>> members = {});
    // A number from its decimal text, kept exactly ("2.50" stays 2.50). The text must be a JSON
    // number; anything else is a fatal stop.
    static JsonValue number_text(std::string text);

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    JsonKind kind() const { return kind_; }
    bool is_null() const { return kind_ == JsonKind::Null; }
    bool is_bool() const { return kind_ == JsonKind::Bool; }
    bool is_number() const { return kind_ == JsonKind::Number; }
    bool is_string() const { return kind_ == JsonKind::String; }
    bool is_array() const { return kind_ == JsonKind::Array; }
    bool is_object() const { return kind_ == JsonKind::Object; }

    bool as_bool() const;
    const std::string& number_text() const;
    const std::string& as_string() const;
    const JsonArray& as_array() const;
    JsonArray& as_array();
    const JsonObject& as_object() const;
    JsonObject& as_object();

    // A number whose text is a decimal integer that fits in 64 bits ("5", "-0"; not "5.0", "1e3").
    std::optional<std::int64_t> as_int64() const;
    // A number's value, correctly rounded; a text beyond the double range reads as an infinity.
    double as_double() const;

    // Array and object helpers: element count (0 for other kinds); an array's item (null past the
    // end or when not an array); an object's member (null when absent or not an object).
    std::size_t size() const;
    const JsonValue* item(std::size_t i) const;
    const JsonValue* find(std::string_view key) const;
    JsonValue* find(std::string_view key);
    JsonValue& push_back(JsonValue v);                 // arrays only
    JsonValue& set(std::string key, JsonValue value);  // objects only, as JsonObject::set
    bool erase(std::string_view key);                  // objects only, as JsonObject::erase

    // Structural equality: same kinds, number texts, strings, items, and members in the same
    // order.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

  private:
    template <std::integral T>
    static std::string integer_text(T n) {
        if constexpr (std::is_signed_v<T>) return signed_text(static_cast<long long>(n));
        return unsigned_text(static_cast<unsigned long long>(n));
    }
    static std::string signed_text(long long n);
    static std::string unsigned_text(unsigned long long n);
    struct NumberTag {};
    JsonValue(NumberTag, std::string text);

    void destroy() noexcept;
    void release_children() noexcept;
    void copy_from(const JsonValue& src);
    void steal(JsonValue& src) noexcept;

    JsonKind kind_;
    union {
        bool bool_;
        std::string text_;  // Number and String
        JsonArray items_;
        JsonObject object_;
    };
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

// Defined here, where JsonMember is complete: the vector's members need its element type.
inline std::size_t JsonObject::size() const {
    return members_.size();
}
inline bool JsonObject::empty() const {
    return members_.empty();
}
inline JsonObject::const_iterator JsonObject::begin() const {
    return members_.begin();
}
inline JsonObject::const_iterator JsonObject::end() const {
    return members_.end();
}
inline const JsonMember& JsonObject::member(std::size_t i) const {
    return members_[i];
}
inline JsonValue& JsonObject::value_at(std::size_t i) {
    return members_[i].value;
}
inline void JsonObject::reserve(std::size_t n) {
    members_.reserve(n);
}

}  // namespace ov
