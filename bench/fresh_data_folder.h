#pragma once

#include <filesystem>
#include <string_view>

// A new empty folder under the system's temp folder, named after `purpose` and unique to this
// call, so benchmark programs run side by side never share (or delete) each other's saved data.
// Throws std::filesystem::filesystem_error when it cannot be made.
std::filesystem::path FreshDataFolder(std::string_view purpose);
