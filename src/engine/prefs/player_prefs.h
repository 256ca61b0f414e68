#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored preferences: integers and texts by key, kept as one file in a folder the caller
// gives (the persistent data folder). Changes live in memory until Save() writes the whole store
// atomically (temporary file, sync, rename). A store file that cannot be read is moved aside as
// "<file>.unreadable-<UTC time>", reported in the log, and the store starts empty; it is never
// overwritten.
//
// Normal exit: the application shell calls Shared().Close() when its frame loop ends; the
// destructor also flushes pending changes, without logging.
class PlayerPrefs {
 public:
  static constexpr std::string_view FILE_NAME = "prefs.json";

  PlayerPrefs() = default;
  ~PlayerPrefs();
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;

  // The store of the process.
  static PlayerPrefs& Shared();

  // Flushes the file open so far (if any), then reads FILE_NAME in `folder`, creating the folder
  // when missing. Returns false when the folder cannot be made or the file was unreadable (then
  // the store starts empty). Until a first Open the store lives only in memory.
  bool Open(const std::filesystem::path& folder);
  // Flushes pending changes and forgets the file and the entries.
  void Close();
  // The store file, empty before Open.
  const std::filesystem::path& FilePath() const { return _filePath; }

  bool HasKey(std::string_view key) const;
  // An absent key, or one holding a text, reads as `defaultValue`.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // An absent key, or one holding an integer, reads as `defaultValue`.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // Keys and texts must be valid UTF-8; other input is refused (false) with an error in the log.
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store to its file when anything changed since the last flush. False (with the
  // reason in the log) when there is no file or the write failed; the changes stay pending.
  bool Save();
  bool HasPendingChanges() const { return _dirty; }

 private:
  using Entry = std::variant<int, std::string>;

  bool flush(bool report);
  bool readFile();
  void keepUnreadableFileAside(std::string_view reason);

  std::map<std::string, Entry, std::less<>> _entries;
  std::filesystem::path _filePath;
  bool _dirty = false;
  // Set when an unreadable file could not be moved aside: it must then not be overwritten.
  bool _writeBlocked = false;
};

}  // namespace engine
