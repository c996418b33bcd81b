/*
 * JsonValue is a tagged union: kind_ says which of bool_, text_, items_ or object_ is live,
 * constructors start that member with placement new, and destroy ends it and leaves the value
 * Null. Moves go through steal, which leaves the source Null. Copying, comparing and freeing work
 * from flat work lists, or past a depth limit when freeing, so a deeply nested tree never exhausts
 * the call stack. Typed accessors stop the program on the wrong kind, while item, find and
 * as_int64 return nothing instead.
 */
#include "json/json_value.h"

#include <charconv>
#include <cmath>
#include <new>

#include "json/json_number.h"
#include "lib/fatal.h"
#include "num/int_to_text.h"
#include "num/json_float_text.h"
#include "num/read_decimal.h"

namespace ov {
namespace {

// names is indexed by the kind's integer value, so its order has to follow the order of JsonKind's
// enumerators.
[[noreturn]] void misuse(JsonKind actual, const char* wanted) {
    static const char* const names[] = {"null", "bool", "number", "string", "array", "object"};
    fatal_stop(std::string("a JSON ") + names[static_cast<int>(actual)] + " was used as " + wanted);
}

// size() is nonzero only for a non-empty array or object, so scalars and empty containers never
// count as children that need flattening.
bool has_container_children(const JsonArray& items) {
    for (const JsonValue& v : items)
        if (v.size() != 0) return true;
    return false;
}

bool has_container_children(const JsonObject& object) {
    for (const JsonMember& m : object)
        if (m.value.size() != 0) return true;
    return false;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

std::string JsonValue::signed_text(long long n) {
    return int_to_text(n);
}

std::string JsonValue::unsigned_text(unsigned long long n) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

// Skips the grammar check; only number_text, after validating, and copy_from, with an already
// valid text, call it.
JsonValue::JsonValue(NumberTag, std::string text) : kind_(JsonKind::Number) {
    new (&text_) std::string(std::move(text));
}

// A NaN or an infinity has no JSON text, so the value stays the Null that the delegated default
// constructor made.
JsonValue::JsonValue(double x) : JsonValue() {
    if (std::isfinite(x)) {
        kind_ = JsonKind::Number;
        new (&text_) std::string(json_float_text(x));
    }
}

JsonValue::JsonValue(std::string s) : kind_(JsonKind::String) {
    new (&text_) std::string(std::move(s));
}

JsonValue::JsonValue(JsonArray items) : kind_(JsonKind::Array) {
    new (&items_) JsonArray(std::move(items));
}

JsonValue::JsonValue(JsonObject members) : kind_(JsonKind::Object) {
    new (&object_) JsonObject(std::move(members));
}

JsonValue JsonValue::array(std::initializer_list<JsonValue> items) {
    return JsonArray(items);
}

// Goes through set, so a repeated key keeps its first position and takes the last value:
// {"a",1},{"b",2},{"a",3} gives a:3 then b:2.
JsonValue JsonValue::object(std::initializer_list<std::pair<std::string, JsonValue>> members) {
    JsonObject object;
    for (const auto& [key, value] : members) object.set(key, value);
    return object;
}

// A text outside the grammar, such as "1." or "01", stops the program instead of building a bad
// number.
JsonValue JsonValue::number_text(std::string text) {
    if (!is_json_number_text(text)) fatal_stop("not a JSON number text: " + text);
    return JsonValue(NumberTag{}, std::move(text));
}

// ---- copy, move, destruction ----------------------------------------------------------------

JsonValue::JsonValue(const JsonValue& other) : JsonValue() {
    copy_from(other);
}

JsonValue::JsonValue(JsonValue&& other) noexcept : JsonValue() {
    steal(other);
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    // The copy is made before the old payload is released, so `other` may be part of this tree,
    // and a throwing copy leaves this value unchanged.
    if (this != &other) {
        JsonValue copy(other);
        destroy();
        steal(copy);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this != &other) {
        // `other` may live inside this tree: detach it before releasing the old payload.
        JsonValue taken;
        taken.steal(other);
        destroy();
        steal(taken);
    }
    return *this;
}

JsonValue::~JsonValue() {
    destroy();
}

// Moves the payload of src into this (which holds no payload) and leaves src null.
void JsonValue::steal(JsonValue& src) noexcept {
    kind_ = src.kind_;
    switch (src.kind_) {
        case JsonKind::Null:
            break;
        case JsonKind::Bool:
            bool_ = src.bool_;
            break;
        case JsonKind::Number:
        case JsonKind::String:
            new (&text_) std::string(std::move(src.text_));
            break;
        case JsonKind::Array:
            new (&items_) JsonArray(std::move(src.items_));
            break;
        case JsonKind::Object:
            new (&object_) JsonObject(std::move(src.object_));
            break;
    }
    // The moved-from member still needs its destructor; destroy also sets src back to Null, so its
    // own later destruction frees nothing twice.
    src.destroy();
}

namespace {

// How many containers are being freed by plain recursion on this thread. Up to the limit a
// container frees its children through their destructors, which is quickest; beyond it the rest
// of the tree is freed from a flat work list, so no depth reaches the call stack's end.
constexpr int kRecursiveFreeDepth = 64;
// Each thread counts its own frees, so trees freed at the same time on different threads do not
// share the limit.
constinit thread_local int free_depth = 0;

}  // namespace

void JsonValue::destroy() noexcept {
    switch (kind_) {
        case JsonKind::Null:
        case JsonKind::Bool:
            break;
        case JsonKind::Number:
        case JsonKind::String:
            text_.~basic_string();
            break;
        case JsonKind::Array:
        case JsonKind::Object:
            // At 64 nested frees the children are flattened first, so the member destructor below
            // meets only scalars and empty containers and the recursion stops here; a chain of
            // 1000 nested arrays recurses 64 levels and frees the rest from the list.
            if (free_depth >= kRecursiveFreeDepth) release_children();
            ++free_depth;
            if (kind_ == JsonKind::Array) {
                items_.~JsonArray();
            } else {
                object_.~JsonObject();
            }
            --free_depth;
            break;
    }
    // Resetting to Null makes a second destroy harmless and leaves the value ready for steal.
    kind_ = JsonKind::Null;
    bool_ = false;
}

// Takes the nested containers out of this value and frees them from a flat work list, so that
// freeing a deep tree never recurses: every value freed here has no nested container left.
void JsonValue::release_children() noexcept {
    const bool nested =
        kind_ == JsonKind::Array ? has_container_children(items_) : has_container_children(object_);
    // Without nested non-empty containers the normal destructor goes only one level deeper, so
    // there is nothing to flatten.
    if (!nested) return;
    std::vector<JsonValue> pending;
    // Moved-out children become Null in their parent, and empty containers are left in place
    // because freeing them needs no deeper call.
    auto take_children = [&pending](JsonValue& v) {
        if (v.kind_ == JsonKind::Array) {
            for (JsonValue& item : v.items_)
                if (item.size() != 0) pending.push_back(std::move(item));
        } else if (v.kind_ == JsonKind::Object) {
            for (JsonMember& m : v.object_.members_)
                if (m.value.size() != 0) pending.push_back(std::move(m.value));
        }
    };
    take_children(*this);
    while (!pending.empty()) {
        // v's own nested children go on the list before v is destroyed at the end of the
        // iteration, so its destructor frees only flat data.
        JsonValue v = std::move(pending.back());
        pending.pop_back();
        take_children(v);
    }
}

// Deep copy with a work list of (source, destination) pairs instead of recursion.
void JsonValue::copy_from(const JsonValue& root) {
    // This value starts Null, as the copy constructor delegates to the default one, and every
    // destination pointer on the list points into storage that does not move afterwards.
    std::vector<std::pair<const JsonValue*, JsonValue*>> work{{&root, this}};
    while (!work.empty()) {
        auto [src, dst] = work.back();
        work.pop_back();
        switch (src->kind_) {
            case JsonKind::Null:
                break;
            case JsonKind::Bool:
                *dst = JsonValue(src->bool_);
                break;
            case JsonKind::Number:
                *dst = JsonValue(NumberTag{}, src->text_);
                break;
            case JsonKind::String:
                *dst = JsonValue(src->text_);
                break;
            case JsonKind::Array: {
                *dst = JsonValue(JsonArray(src->items_.size()));
                for (std::size_t i = 0; i < src->items_.size(); ++i)
                    work.emplace_back(&src->items_[i], &dst->items_[i]);
                break;
            }
            case JsonKind::Object: {
                // Members are first filled with Null values and only receive copies later from the
                // work list, once the object sits in its final place in dst.
                JsonObject object;
                object.members_.reserve(src->object_.members_.size());
                for (const JsonMember& m : src->object_.members_)
                    object.members_.push_back(JsonMember{m.key, JsonValue()});
                // Keys and their order are identical to the source, so the source's index slots
                // are valid here without rehashing.
                object.slots_ = src->object_.slots_;
                *dst = JsonValue(std::move(object));
                for (std::size_t i = 0; i < src->object_.members_.size(); ++i)
                    work.emplace_back(&src->object_.members_[i].value,
                                      &dst->object_.members_[i].value);
                break;
            }
        }
    }
}

// ---- access ---------------------------------------------------------------------------------

bool JsonValue::as_bool() const {
    if (kind_ != JsonKind::Bool) misuse(kind_, "a bool");
    return bool_;
}

const std::string& JsonValue::number_text() const {
    if (kind_ != JsonKind::Number) misuse(kind_, "a number");
    return text_;
}

const std::string& JsonValue::as_string() const {
    if (kind_ != JsonKind::String) misuse(kind_, "a string");
    return text_;
}

const JsonArray& JsonValue::as_array() const {
    if (kind_ != JsonKind::Array) misuse(kind_, "an array");
    return items_;
}

JsonArray& JsonValue::as_array() {
    if (kind_ != JsonKind::Array) misuse(kind_, "an array");
    return items_;
}

const JsonObject& JsonValue::as_object() const {
    if (kind_ != JsonKind::Object) misuse(kind_, "an object");
    return object_;
}

JsonObject& JsonValue::as_object() {
    if (kind_ != JsonKind::Object) misuse(kind_, "an object");
    return object_;
}

// A non-number gives nullopt here rather than stopping the program.
std::optional<std::int64_t> JsonValue::as_int64() const {
    if (kind_ != JsonKind::Number) return std::nullopt;
    return text_to_int64(text_);
}

double JsonValue::as_double() const {
    // A number beyond the double range, such as "1e400", is still a valid text; read_decimal reads
    // it as an infinity.
    if (kind_ != JsonKind::Number) misuse(kind_, "a number");
    // Every JSON number text is in read_decimal's grammar.
    return *read_decimal(text_);
}

// Scalars and empty containers both give 0, which is the test the freeing code uses for "has
// nested work".
std::size_t JsonValue::size() const {
    if (kind_ == JsonKind::Array) return items_.size();
    if (kind_ == JsonKind::Object) return object_.size();
    return 0;
}

const JsonValue* JsonValue::item(std::size_t i) const {
    if (kind_ != JsonKind::Array || i >= items_.size()) return nullptr;
    return &items_[i];
}

const JsonValue* JsonValue::find(std::string_view key) const {
    return kind_ == JsonKind::Object ? object_.find(key) : nullptr;
}

JsonValue* JsonValue::find(std::string_view key) {
    return kind_ == JsonKind::Object ? object_.find(key) : nullptr;
}

// On a value that is not an array this stops the program through as_array.
JsonValue& JsonValue::push_back(JsonValue v) {
    return as_array().emplace_back(std::move(v));
}

// As in JsonObject::set, an existing key keeps its position and only its value is replaced.
JsonValue& JsonValue::set(std::string key, JsonValue value) {
    return as_object().set(std::move(key), std::move(value));
}

bool JsonValue::erase(std::string_view key) {
    return as_object().erase(key);
}

// Numbers compare by text, so "1.0" and "1" differ, and object members compare in order, so
// {"a":1,"b":2} and {"b":2,"a":1} are unequal.
bool operator==(const JsonValue& a, const JsonValue& b) {
    std::vector<std::pair<const JsonValue*, const JsonValue*>> work{{&a, &b}};
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        // The kinds must match before the union members are read, because only the member selected
        // by kind_ is live.
        if (x->kind_ != y->kind_) return false;
        switch (x->kind_) {
            case JsonKind::Null:
                break;
            case JsonKind::Bool:
                if (x->bool_ != y->bool_) return false;
                break;
            case JsonKind::Number:
            case JsonKind::String:
                if (x->text_ != y->text_) return false;
                break;
            case JsonKind::Array:
                if (x->items_.size() != y->items_.size()) return false;
                for (std::size_t i = 0; i < x->items_.size(); ++i)
                    work.emplace_back(&x->items_[i], &y->items_[i]);
                break;
            case JsonKind::Object:
                if (x->object_.size() != y->object_.size()) return false;
                for (std::size_t i = 0; i < x->object_.size(); ++i) {
                    const JsonMember& mx = x->object_.member(i);
                    const JsonMember& my = y->object_.member(i);
                    if (mx.key != my.key) return false;
                    work.emplace_back(&mx.value, &my.value);
                }
                break;
        }
    }
    return true;
}

}  // namespace ov
