/*
 * Keeps integers and texts by key in memory and moves them to and from one JSON file. Open reads
 * the file through readFile, the setters and deletes change the map and mark it dirty, and flush
 * writes the whole map back. Save, Close and the destructor share flush and differ in whether
 * problems are logged. An empty file path means no store is open, and the write-blocked flag stops
 * flush from replacing a file that could not be read or moved.
 */
#include "engine/prefs/player_prefs.h"

#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/prefs/atomic_file_writer.h"

namespace engine {
namespace {

// File shape: {"format":1,"entries":{"<key>":{"int":5},"<other key>":{"text":"..."}}}
constexpr int FORMAT_VERSION = 1;

// Serialising throws on invalid UTF-8, so a trial run is the test. The setters refuse such text up
// front, which keeps one bad entry from making the dump of the whole store throw in flush.
bool IsValidUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

}  // namespace

// After Close the path is empty, so this flush returns at once.
PlayerPrefs::~PlayerPrefs() {
  flush(false);
}

PlayerPrefs& PlayerPrefs::Shared() {
  static PlayerPrefs& shared = []() -> PlayerPrefs& {
    static PlayerPrefs instance;
    // A reset saves and empties the store but keeps the object, so references from Shared stay
    // valid and Open can be called again.
    ProcessState::OnReset([] { instance.Close(); });
    return instance;
  }();
  return shared;
}

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
  // Comes first so that pending changes reach the old file before the entries are cleared. Entries
  // set before a first Open have no file and are dropped.
  if (!_filePath.empty()) Close();
  _entries.clear();
  _dirty = false;
  _writeBlocked = false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("Stored preferences: cannot create the folder {}: {}", folder.string(),
               error.message());
    return false;
  }
  // Set only once the folder exists. After a failure above, the path stays empty and the store
  // works in memory only.
  _filePath = folder / FILE_NAME;
  return readFile();
}

void PlayerPrefs::Close() {
  // Closing a store that was never opened has nothing to save.
  if (!_filePath.empty()) flush(true);
  _entries.clear();
  _filePath.clear();
  _dirty = false;
  _writeBlocked = false;
}

bool PlayerPrefs::HasKey(std::string_view key) const {
  // The map's transparent comparison looks the view up directly, without building a string.
  return _entries.find(key) != _entries.end();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = _entries.find(key);
  if (found != _entries.end()) {
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
  }
  return std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
  if (!IsValidUtf8(key)) {
    Log::Error("Stored preferences: refused a key that is not valid UTF-8");
    return false;
  }
  // A key holds one value of one type, so an integer replaces a text stored under the same key.
  // Storing an equal value still marks the store dirty.
  _entries.insert_or_assign(std::string(key), Entry{value});
  _dirty = true;
  return true;
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
    Log::Error("Stored preferences: refused a key or text that is not valid UTF-8");
    return false;
  }
  _entries.insert_or_assign(std::string(key), Entry{std::string(value)});
  _dirty = true;
  return true;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return;
  _entries.erase(found);
  _dirty = true;
}

void PlayerPrefs::DeleteAll() {
  if (_entries.empty()) return;
  _entries.clear();
  _dirty = true;
}

bool PlayerPrefs::Save() {
  return flush(true);
}

// The checks run in order: no file, then blocked, then unchanged. A blocked store therefore fails
// even with nothing pending, while an open, unchanged one succeeds without touching the disk.
bool PlayerPrefs::flush(bool report) {
  if (_filePath.empty()) {
    if (report) Log::Error("Stored preferences: no store file is open, nothing saved");
    return false;
  }
  if (_writeBlocked) {
    if (report) {
      Log::Error("Stored preferences: {} is unreadable and could not be moved aside; not saving",
                 _filePath.string());
    }
    return false;
  }
  if (!_dirty) return true;
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  // The map is sorted by key, so equal stores give identical files whatever order the keys were
  // set in.
  for (const auto& [key, entry] : _entries) {
    if (const int* number = std::get_if<int>(&entry)) {
      entries[key] = {{"int", *number}};
    } else {
      entries[key] = {{"text", std::get<std::string>(entry)}};
    }
  }
  const nlohmann::ordered_json file = {{"format", FORMAT_VERSION}, {"entries", entries}};
  std::string error;
  // The folder may have been removed while the game ran; the store makes it again.
  std::error_code ignored;
  std::filesystem::create_directories(_filePath.parent_path(), ignored);
  if (!AtomicFileWriter::Write(_filePath, file.dump(), error)) {
    if (report) Log::Error("Stored preferences: saving failed: {}", error);
    return false;
  }
  // Cleared only after a successful write, so a failed save is tried again by the next flush.
  _dirty = false;
  return true;
}

bool PlayerPrefs::readFile() {
  std::error_code error;
  // A missing file is the normal first run and counts as success. An error means it is unknown
  // whether a file is there, so it is treated as unreadable.
  if (!std::filesystem::exists(_filePath, error)) {
    if (error) {
      keepUnreadableFileAside(error.message());
      return false;
    }
    return true;
  }
  std::ifstream in(_filePath, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  if (!in.good() && !in.eof()) {
    keepUnreadableFileAside("the file cannot be read");
    return false;
  }
  // With exceptions off, a syntax error comes back as a discarded value. An empty file ends up
  // here too.
  const nlohmann::json file = nlohmann::json::parse(content.str(), nullptr, false);
  if (file.is_discarded()) {
    keepUnreadableFileAside("not valid JSON");
    return false;
  }
  // The type checks come before the read, so a format of 1.0 or "1" is refused rather than
  // converted.
  const bool knownFormat = file.is_object() && file.contains("format") &&
                           file["format"].is_number_integer() &&
                           file["format"].get<std::int64_t>() == FORMAT_VERSION;
  if (!knownFormat || !file.contains("entries") || !file["entries"].is_object()) {
    keepUnreadableFileAside("not a stored preferences file of format 1");
    return false;
  }
  for (const auto& [key, entry] : file["entries"].items()) {
    // Exactly one member is required, so an entry with both a text and an integer is refused.
    if (entry.is_object() && entry.size() == 1 && entry.contains("text") &&
        entry["text"].is_string()) {
      _entries.emplace(key, Entry{entry["text"].get<std::string>()});
      continue;
    }
    if (entry.is_object() && entry.size() == 1 && entry.contains("int") &&
        entry["int"].is_number_integer()) {
      const auto number = entry["int"].get<std::int64_t>();
      // A large unsigned value can wrap when read as signed: 18446744073709551615 becomes -1 and
      // would pass the range check below. Comparing it as unsigned first catches that.
      const bool unsignedTooBig = entry["int"].is_number_unsigned() &&
                                  entry["int"].get<std::uint64_t>() >
                                      static_cast<std::uint64_t>(std::numeric_limits<int>::max());
      if (!unsignedTooBig && number >= std::numeric_limits<int>::min() &&
          number <= std::numeric_limits<int>::max()) {
        _entries.emplace(key, Entry{static_cast<int>(number)});
        continue;
      }
    }
    // One bad entry rejects the whole file. Those already read are dropped, so the store is empty
    // rather than half filled.
    _entries.clear();
    keepUnreadableFileAside(
        fmt::format("the entry \"{}\" is neither a 32-bit integer nor a text", key));
    return false;
  }
  return true;
}

void PlayerPrefs::keepUnreadableFileAside(std::string_view reason) {
  const std::string stamp = UtcStamp();
  std::filesystem::path aside;
  std::error_code error;
  // Two unreadable files within one second would share a name, so the second gets "-2" after the
  // stamp, the next "-3".
  for (int attempt = 1;; ++attempt) {
    aside = _filePath;
    aside += ".unreadable-" + stamp + (attempt > 1 ? fmt::format("-{}", attempt) : "");
    if (!std::filesystem::exists(aside, error)) break;
  }
  std::filesystem::rename(_filePath, aside, error);
  if (error) {
    // Stays set until the next Open or Close, so flush cannot replace the file left in place.
    _writeBlocked = true;
    Log::Error(
        "Stored preferences: {} is unreadable ({}) and cannot be moved aside ({}); the game runs "
        "with an empty store that will not be saved",
        _filePath.string(), reason, error.message());
    return;
  }
  Log::Error(
      "Stored preferences: {} is unreadable ({}); kept it as {} and started with an empty "
      "store",
      _filePath.string(), reason, aside.string());
}

}  // namespace engine
