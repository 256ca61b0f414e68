/*
 * Parses a record's JSON text and copies its members into typed fields with range checks. A caller
 * first gets the object from ParseObject, then calls Read once per member; the Read overloads look
 * the member up and pass its value through ToInt64 or ToInt32.
 */
#include "data/record_json.h"

#include <fmt/format.h>

#include <limits>

#include "data/data_format_error.h"

RecordJson::Json RecordJson::ParseObject(std::string_view text, std::string_view record) {
  Json parsed;
  try {
    parsed = Json::parse(text);
  } catch (const Json::exception& error) {
    // A syntax fault, or a number no double holds such as 1e400.
    throw DataFormatError(fmt::format("the {} record is not JSON: {}", record, error.what()));
  }
  if (!parsed.is_object()) {
    throw DataFormatError(fmt::format("the {} record is not a JSON object", record));
  }
  return parsed;
}

std::int64_t RecordJson::ToInt64(const Json& number, std::string_view name) {
  // The parser keeps non-negative integers as unsigned, so 9223372036854775808 would turn negative
  // if it were read as signed without this check. A number written as 1.0 is a floating-point
  // value and is refused.
  const bool fits = number.is_number_integer() &&
                    (!number.is_number_unsigned() ||
                     number.get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  if (!fits) throw DataFormatError(fmt::format("\"{}\" is not a 64-bit integer", name));
  return number.get<std::int64_t>();
}

std::int32_t RecordJson::ToInt32(const Json& number, std::string_view name) {
  const bool integer = number.is_number_integer();
  // Each form is compared in its own signedness: 2147483648 fails the unsigned test, while
  // -2147483648 passes the signed one.
  const bool fits =
      integer &&
      (number.is_number_unsigned()
           ? number.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
           : number.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                 number.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
  if (!fits) throw DataFormatError(fmt::format("\"{}\" is not a 32-bit integer", name));
  return static_cast<std::int32_t>(number.get<std::int64_t>());
}

void RecordJson::Read(const Json& object, std::string_view name, std::int64_t& field) {
  const auto found = object.find(name);
  if (found != object.end()) field = ToInt64(*found, name);
}

void RecordJson::Read(const Json& object, std::string_view name, std::int32_t& field) {
  const auto found = object.find(name);
  if (found != object.end()) field = ToInt32(*found, name);
}

void RecordJson::Read(const Json& object, std::string_view name, std::vector<std::int32_t>& field) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  if (!found->is_array()) throw DataFormatError(fmt::format("\"{}\" is not a list", name));
  // Collected aside, so an element that raises leaves the field as it was. A good list replaces
  // the field's contents and does not add to them.
  std::vector<std::int32_t> values;
  for (const Json& element : *found) values.push_back(ToInt32(element, name));
  field = std::move(values);
}
