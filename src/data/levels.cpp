/*
 * Converts the stage scores to and from a JSON object with a "Data" array, keeping their order
 * both ways.
 */
#include "data/levels.h"

#include "data/data_format_error.h"
#include "data/record_json.h"

std::string Levels::ToJson() const {
  RecordJson::Json data = RecordJson::Json::array();
  for (const LevelData& level : Data) {
    data.push_back({{"Level", level.Level}, {"BestScore", level.BestScore}});
  }
  const RecordJson::Json json = {{"Data", data}};
  return json.dump();
}

Levels Levels::FromJson(std::string_view json) {
  const RecordJson::Json object = RecordJson::ParseObject(json, "stage scores");
  Levels levels;
  const auto data = object.find("Data");
  // A missing list gives an empty record, while one of the wrong kind raises.
  if (data == object.end()) return levels;
  if (!data->is_array()) throw DataFormatError("\"Data\" is not a list");
  for (const RecordJson::Json& element : *data) {
    if (!element.is_object()) throw DataFormatError("an element of \"Data\" is not an object");
    // Made anew for each element, so a missing member reads as 0 and not as the previous element's
    // value.
    LevelData level;
    RecordJson::Read(element, "Level", level.Level);
    RecordJson::Read(element, "BestScore", level.BestScore);
    levels.Data.push_back(level);
  }
  return levels;
}
