#pragma once

#include <string_view>

struct SDL_Window;

namespace engine {

// The game's icon below the assets folder: the window's, as the desktop's launcher shows it.
inline constexpr std::string_view WINDOW_ICON = "icons/drellin-256.png";

// Gives the window the game's icon from the assets. A missing or unreadable icon is a warning in
// the log; the window works on without one.
void SetWindowIcon(SDL_Window* window);

}  // namespace engine
