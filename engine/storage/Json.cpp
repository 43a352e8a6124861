/*
 * Turns text into values and back. parse() lets rapidjson drive a Builder, which keeps a stack of
 * open containers and gives each finished value to the innermost one, or makes it the root. A
 * value holds a flag or number inline, or shares its text, elements or members through a pointer
 * that is read in content() alone. Reading a wrong kind, key or index yields an empty or missing
 * value, so lookups can be chained without checks.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <rapidjson/reader.h>

#include "engine/base/Object.h"

namespace cardhall {
namespace {

constexpr std::size_t kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class Number>
bool convert(std::string_view digits, Number& number) {
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  return error == std::errc() && end == digits.end();
}

// Turns the parser's events into a value. It stops the parser at kMaxDepth, which bounds every recursion over a value.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  Json result() const { return root_; }

  bool Null() { return add({}); }
  bool Bool(bool flag) { return add(flag); }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) { return add(std::string(text, length)); }
  // Whole numbers are tried first, and each conversion must use up all the digits: 12 becomes an
  // integer, while 1e3 stops at the "e" and becomes the real 1000. An integer too big for 64 bits
  // also becomes a real, and 1e999, which fits neither, reads as missing.
  bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
    if (std::int64_t whole = 0; convert({digits, length}, whole)) return add(whole);
    if (double real = 0; convert({digits, length}, real)) return add(real);
    return add({});
  }
  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    // The member waits with a missing value until add() fills it in.
    open_.back().members.emplace_back(std::string(text, length), Json());
    return true;
  }
  bool StartObject() { return open(); }
  bool StartArray() { return open(); }
  bool EndObject(rapidjson::SizeType /*count*/) { return add(Json::object(close().members)); }
  bool EndArray(rapidjson::SizeType /*count*/) { return add(Json::array(close().elements)); }

 private:
  struct Container {
    Json::Elements elements;
    Json::Members members;
  };

  bool open() {
    open_.emplace_back();
    // Returning false makes the parser give up, so a 65th open container turns the whole text into
    // a missing value.
    return open_.size() <= kMaxDepth;
  }

  Container close() {
    Container container = std::move(open_.back());
    open_.pop_back();
    return container;
  }

  bool add(Json value) {
    // A key precedes every value in an object, so an open container without members can only be an
    // array.
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (Container& parent = open_.back(); parent.members.empty()) {
      parent.elements.push_back(std::move(value));
    } else {
      parent.members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
  Json root_;
};

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') {
      out += {'\\', byte};
    } else if (byte == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(byte) < ' ') {
      out += fmt::format("\\u{:04X}", static_cast<int>(byte));
    } else {
      out += byte;
    }
  }
  out += '"';
}

}  // namespace

template <class T>
const T& Json::content(Kind kind) const {
  // The kind vouches for the cast, as the pointer itself has lost its type. The pointer can be
  // null even when the kind fits, because moving from a value takes its content but leaves its
  // kind.
  return kind_ == kind && content_ ? *static_cast<const T*>(content_.get()) : immortal<T>();
}

Json::Json(std::string text) : Json(Kind::String, make<std::string>(std::move(text))) {}

Json Json::array(Elements elements) { return {Kind::Array, make<Elements>(std::move(elements))}; }

Json Json::object(Members members) { return {Kind::Object, make<Members>(std::move(members))}; }

Json Json::parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Parsing in place writes unescaped strings over its input and needs a terminating null, hence a
  // private copy. Builder copies what it keeps, so nothing refers to this buffer afterwards.
  std::string scratch(text);
  rapidjson::InsituStringStream stream(scratch.data());
  Builder builder;
  // Numbers come as text because rapidjson's own conversion reads outside a table for extreme exponents.
  constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
  return rapidjson::Reader().Parse<kFlags>(stream, builder).IsError() ? Json() : builder.result();
}

std::string Json::dump() const {
  std::string out;
  appendTo(out);
  return out;
}

void Json::appendTo(std::string& out) const {
  const char* separator = "";
  if (isObject()) {
    out += '{';
    for (const auto& [key, value] : members()) {
      // Yields nothing before the first member and a comma before each later one.
      out += std::exchange(separator, ",");
      appendQuoted(out, key);
      out += ':';
      value.appendTo(out);
    }
    out += '}';
  } else if (isArray()) {
    out += '[';
    for (const Json& element : elements()) {
      out += std::exchange(separator, ",");
      element.appendTo(out);
    }
    out += ']';
  } else if (isString()) {
    appendQuoted(out, content<std::string>(Kind::String));
  } else if (isInteger()) {
    out += std::to_string(asInt64());
  } else if (isNumber() && std::isfinite(asDouble())) {
    out += fmt::format("{}", asDouble());
  } else if (isBool()) {
    out += asBool() ? "true" : "false";
  } else {
    // Missing values end up here, and so do infinities and NaN, which JSON cannot express.
    out += "null";
  }
}

bool Json::asBool(bool fallback) const { return isBool() ? whole_ != 0 : fallback; }

int Json::asInt(int fallback) const {
  const std::int64_t number = asInt64(fallback);
  // 3000000000 fits in 64 bits but not in an int, so it gives the fallback.
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
  if (isInteger()) return whole_;
  // Converting a real outside the 64-bit range is undefined, so the size is checked first; NaN
  // fails the comparison too. 2.9 gives 2 and -2.9 gives -2.
  return isNumber() && std::abs(real_) < 0x1p63 ? static_cast<std::int64_t>(real_) : fallback;
}

double Json::asDouble(double fallback) const {
  if (isInteger()) return static_cast<double>(asInt64());
  return isNumber() ? real_ : fallback;
}

std::string Json::asString(std::string_view fallback) const {
  return isString() ? content<std::string>(Kind::String) : std::string(fallback);
}

std::vector<int> Json::asInts() const {
  std::vector<int> numbers;
  // An element that is not a number still takes its place, as 0, so positions match the array.
  for (const Json& element : elements()) numbers.push_back(element.asInt());
  return numbers;
}

const Json& Json::operator[](std::string_view key) const {
  // Members are searched in order, so the first of two equal keys wins.
  for (const auto& [name, value] : members()) {
    if (name == key) return value;
  }
  return immortal<Json>();
}

const Json& Json::operator[](std::size_t index) const {
  return index < elements().size() ? elements()[index] : immortal<Json>();
}

const Json::Elements& Json::elements() const { return content<Elements>(Kind::Array); }

const Json::Members& Json::members() const { return content<Members>(Kind::Object); }

}  // namespace cardhall
