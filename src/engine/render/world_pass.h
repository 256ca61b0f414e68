#pragma once

// The world through the main camera, drawn into the letterbox viewport; private to engine/render.

namespace engine {

class Camera;
class Engine;
class ScreenPainter;
class SpriteTextures;

// Fills the viewport with the camera's background and draws every shown sprite renderer of the
// loaded scenes, by render queue, sorting order and distance, through the given camera or else
// the main one, into the painter's draw list. The camera, or null when there is none (nothing is
// drawn then).
const Camera* DrawWorld(Engine& engine, ScreenPainter& painter, SpriteTextures& sprites,
                        const Camera* through = nullptr);

}  // namespace engine
