#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old or the new content, never a
// mix: the content goes to a temporary file that is synced, then renamed over the target, then the
// folder is synced so the rename itself is durable. Each step returns false and fills `error`
// (with the file name and the system's reason) when it fails.
class AtomicFileWriter {
 public:
  // The temporary file used for `target`, next to it in the same folder.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

  // Both steps below, in order. The temporary file is removed when a step fails.
  static bool Write(const std::filesystem::path& target, std::string_view content,
                    std::string& error);

  // First step: writes `content` to the temporary file of `target` and syncs it to disk.
  static bool WriteTemporary(const std::filesystem::path& target, std::string_view content,
                             std::string& error);

  // Second step: renames the temporary file over `target` and syncs the folder.
  static bool Commit(const std::filesystem::path& target, std::string& error);
};

}  // namespace engine
