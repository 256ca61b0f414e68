/*
 * Replaces a file's content through plain POSIX calls, because the sync steps need a file
 * descriptor. Write runs WriteTemporary and then Commit, which find the same temporary file by
 * deriving its name from the target. Nothing is kept between calls.
 */
#include "engine/prefs/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

std::string SystemReason(std::string_view what, const std::filesystem::path& path) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

// A write may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the other
// 6. A signal's interruption is retried, and empty content succeeds at once.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path AtomicFileWriter::TemporaryPathFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  // Appended without a separator: prefs.json gives prefs.json.tmp. Staying in the target's folder
  // matters because a rename cannot cross file systems.
  temporary += ".tmp";
  return temporary;
}

bool AtomicFileWriter::Write(const std::filesystem::path& target, std::string_view content,
                             std::string& error) {
  if (WriteTemporary(target, content, error) && Commit(target, error)) return true;
  std::error_code ignored;
  // If only the folder sync failed, the rename has already happened: there is nothing to remove
  // and the target holds the new content.
  std::filesystem::remove(TemporaryPathFor(target), ignored);
  return false;
}

bool AtomicFileWriter::WriteTemporary(const std::filesystem::path& target, std::string_view content,
                                      std::string& error) {
  const std::filesystem::path temporary = TemporaryPathFor(target);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = SystemReason("cannot create", temporary);
    return false;
  }
  bool ok = WriteAll(fd, content);
  // The reason is read from errno at once, before close can change it.
  if (!ok) error = SystemReason("cannot write", temporary);
  if (ok && ::fsync(fd) != 0) {
    error = SystemReason("cannot sync", temporary);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = SystemReason("cannot close", temporary);
    ok = false;
  }
  return ok;
}

bool AtomicFileWriter::Commit(const std::filesystem::path& target, std::string& error) {
  const std::filesystem::path temporary = TemporaryPathFor(target);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = SystemReason("cannot rename over", target);
    return false;
  }
  std::filesystem::path folder = target.parent_path();
  // A bare file name has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = SystemReason("cannot open folder", folder);
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) error = SystemReason("cannot sync folder", folder);
  ::close(fd);
  return synced;
}

}  // namespace engine
