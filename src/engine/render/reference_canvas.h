#pragma once

namespace engine {

// The shape the game is laid out for. The frame is letterboxed to it, and the screen-space UI and
// touch positions use its pixels (top-left origin, y down) whatever the window's size.
inline constexpr float REFERENCE_WIDTH = 1136.0f;
inline constexpr float REFERENCE_HEIGHT = 640.0f;

}  // namespace engine
