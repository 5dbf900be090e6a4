#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "sdk/json/json_text.h"

// A record is a struct that lists its members, in the order in which they are written:
//
//   static void Members(auto& self, auto&& visit) { visit("url", self.url); ... }

namespace client {

/// What is absent is null, and an enumeration its number.
template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { value.operator*(); }) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return Json(value);
  } else {
    Json object = Json::object();
    T::Members(value, [&](const char* key, const auto& member) { object[key] = ToJson(member); });
    return object;
  }
}

template <class T>
void ReadMember(const char* key, const Json& value, T& member) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) base::Fail("\"{}\" is no boolean", key);
    member = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                 : value.is_number_integer() &&
                                                       std::in_range<T>(value.get<std::int64_t>());
    if (!fits) base::Fail("\"{}\" is no integer of {} bits", key, 8 * sizeof(T));
    member = value.get<T>();
  } else {
    if (!value.is_string() && !value.is_null()) base::Fail("\"{}\" is no string", key);
    member = value.is_null() ? T() : T(value.get<std::string>());
  }
}

/// Nothing for the JSON null. Missing members keep their defaults, and unknown ones are skipped.
/// Throws Error for any other text that is no such record.
template <class Record>
std::optional<Record> ReadRecord(std::string_view text) {
  const Json object = ParseJson(text);
  if (object.is_null()) return std::nullopt;
  if (!object.is_object()) base::Fail("The JSON is no object");

  Record record;
  Record::Members(record, [&](const char* key, auto& member) {
    if (const auto found = object.find(key); found != object.end()) ReadMember(key, *found, member);
  });
  return record;
}

}  // namespace client
