/*
 * Builds a name pattern under the temp folder and has mkdtemp choose the name and create the
 * folder in one step.
 */
#include "fresh_data_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

std::filesystem::path FreshDataFolder(std::string_view purpose) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string pattern = base / ("drellin-" + std::string(purpose) + "-XXXXXX");
  // mkdtemp overwrites the six closing X's in place, so on success the pattern itself is the path
  // to return.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot make a benchmark data folder", base,
                                            std::error_code(errno, std::generic_category()));
  }
  return pattern;
}
