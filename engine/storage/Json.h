// A JSON value that is safe to read whatever it holds: what is absent, or of another type, reads as missing.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cardhall {

// Values never change and share their parts, so a copy is cheap and outlives the document it came from.
//
//   const int port = Json::parse(body)["servers"][0]["port"].asInt();
//   const std::string text = Json::object({{"name", name}, {"bets", Json::array({100, 500})}}).dump();
class Json {
 public:
  using Elements = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  // Missing; also what JSON's null reads as.
  Json() = default;
  Json(std::same_as<bool> auto flag) : kind_(Kind::Bool), whole_(flag) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Json(Integer number)
      : kind_(Kind::Integer), whole_(static_cast<std::int64_t>(number)) {}
  Json(double number) : kind_(Kind::Real), real_(number) {}
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}

  static Json array(Elements elements = {});
  static Json object(Members members = {});
  template <class Range>
  static Json arrayOf(const Range& values) {
    return array(Elements(values.begin(), values.end()));
  }

  // Missing when the text is not one JSON value, or is nested more than 64 deep.
  static Json parse(std::string_view text);
  // Compact, with members in their order.
  std::string dump() const;

  bool isMissing() const { return kind_ == Kind::Missing; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isInteger() const { return kind_ == Kind::Integer; }
  bool isNumber() const { return isInteger() || kind_ == Kind::Real; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool asBool(bool fallback = false) const;
  // A fraction is dropped; a number that does not fit reads as missing.
  int asInt(int fallback = 0) const;
  std::int64_t asInt64(std::int64_t fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;
  // Every element of an array, through asInt().
  std::vector<int> asInts() const;

  // These four refer into this value: copy the result to keep it longer.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;
  const Elements& elements() const;
  const Members& members() const;

 private:
  enum class Kind { Missing, Bool, Integer, Real, String, Array, Object };

  Json(Kind kind, std::shared_ptr<const void> content) : kind_(kind), content_(std::move(content)) {}

  // Empty for a value of another kind.
  template <class T>
  const T& content(Kind kind) const;
  void appendTo(std::string& out) const;

  Kind kind_ = Kind::Missing;
  std::int64_t whole_ = 0;
  double real_ = 0;
  // A std::string, Elements or Members, as the kind says.
  std::shared_ptr<const void> content_;
};

}  // namespace cardhall
