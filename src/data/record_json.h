#pragma once

// Only for the record sources of this folder: it brings in nlohmann/json.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

// Reading the compact JSON of a saved record. Members that are missing keep the record's
// default, unknown members are ignored; a member of the wrong kind or out of its range raises
// DataFormatError.
class RecordJson {
 public:
  using Json = nlohmann::ordered_json;

  static Json ParseObject(std::string_view text, std::string_view record);
  static void Read(const Json& object, std::string_view name, std::int64_t& field);
  static void Read(const Json& object, std::string_view name, std::int32_t& field);
  static void Read(const Json& object, std::string_view name, std::vector<std::int32_t>& field);
  static std::int64_t ToInt64(const Json& number, std::string_view name);
  static std::int32_t ToInt32(const Json& number, std::string_view name);
};
