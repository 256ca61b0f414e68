/*
 * Draws the scenes' sprites in two steps. The first gathers the enabled, named and not fully
 * transparent renderers with their draw keys and sorts them back to front. The second projects
 * each position, works out a window rectangle from size, scale and pivot, and appends a copy to
 * the painter's list. Names are resolved along the way, so drawing is also what sets an atlas
 * decoding.
 */
#include "engine/render/world_pass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/screen_painter.h"
#include "engine/render/sprite_sort.h"
#include "engine/render/sprite_textures.h"

namespace engine {
namespace {

// An unknown world sprite shows as a square of this many pixels at 100 pixels per unit.
constexpr float PLACEHOLDER_PIXELS = 64.0f;

// ALPHA leaves the switch for the final return, which also serves a value outside the enum.
SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::ADDITIVE:
      return SDL_BLENDMODE_ADD;
    case BlendMode::MULTIPLY:
      return SDL_BLENDMODE_MOD;
    case BlendMode::ALPHA:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

Color Multiplied(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

const Camera* DrawWorld(Engine& engine, ScreenPainter& painter, SpriteTextures& sprites,
                        const Camera* through) {
  const Camera* camera = through != nullptr ? through : engine.FindFirstActive<Camera>();
  if (camera == nullptr) return nullptr;
  const Letterbox& letterbox = painter.CurrentLetterbox();
  // The background is made opaque so that nothing drawn earlier in the viewport shows through.
  painter.FillWindowRect(letterbox.viewport, camera->BackgroundColor().WithAlpha(1.0f));
  const Vec3 eye = camera->GetNode().Position();
  const Vec2 viewportSize{letterbox.viewport.width, letterbox.viewport.height};

  struct Item {
    SpriteDrawKey key;
    SpriteRenderer* sprite;
    Vec3 position;
  };
  std::vector<Item> items;
  for (Node* root : engine.RootNodes()) {
    for (SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>(false)) {
      if (!sprite->Enabled() || sprite->GetColor().a <= 0.0f || sprite->Sprite().empty()) {
        continue;
      }
      const Vec3 position = sprite->GetNode().Position();
      // Distance is measured along z only, not as a straight line from the eye. The item count
      // before the push serves as the sequence number; it settles ties, since std::sort does not
      // keep the order of equal items.
      items.push_back(
          {{sprite->RenderQueue(), sprite->SortingOrder(), position.z - eye.z, items.size()},
           sprite,
           position});
    }
  }
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
  for (const Item& item : items) {
    const auto projection = Camera::Project(eye, item.position, viewportSize);
    if (!projection) continue;
    const Vec3 scale = item.sprite->GetNode().LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) continue;
    const Material* material = item.sprite->SharedMaterial().get();
    const Color color = material != nullptr ? Multiplied(item.sprite->GetColor(), material->Tint())
                                            : item.sprite->GetColor();
    // The size is needed for the visibility test below, so even a sprite outside the viewport is
    // resolved and may start its atlas decoding.
    const auto resolved = sprites.Resolve(item.sprite->Sprite());
    const SpriteInfo info =
        resolved ? resolved->info : SpriteInfo{PLACEHOLDER_PIXELS, PLACEHOLDER_PIXELS};
    // For example, 64 pixels at 100 per unit with scale 2 and a projection of 50 pixels per unit
    // give 0.64 * 2 * 50 = 64 window pixels. The scale's sign is left out here and becomes a flip.
    const float width =
        info.width / info.pixelsPerUnit * std::abs(scale.x) * projection->pixelsPerUnit;
    const float height =
        info.height / info.pixelsPerUnit * std::abs(scale.y) * projection->pixelsPerUnit;
    const bool flipX = scale.x < 0.0f;
    const bool flipY = scale.y < 0.0f;
    // Flipping mirrors the image inside its rectangle, so the pivot is mirrored too: 0.25 becomes
    // 0.75 and the same spot of the image stays on the node.
    const float pivotX = flipX ? 1.0f - info.pivot.x : info.pivot.x;
    const float pivotY = flipY ? 1.0f - info.pivot.y : info.pivot.y;
    // The pivot counts from the bottom while window y grows downwards, hence 1 - pivotY. A pivot
    // of 0 puts the top edge a full height above the node's point.
    const SDL_FRect area{letterbox.viewport.x + projection->screen.x - pivotX * width,
                         letterbox.viewport.y + projection->screen.y - (1.0f - pivotY) * height,
                         width, height};
    // Wholly outside the viewport it would draw nothing.
    const Rect& view = letterbox.viewport;
    if (area.x >= view.x + view.width || area.y >= view.y + view.height ||
        area.x + area.w <= view.x || area.y + area.h <= view.y) {
      continue;
    }
    if (!resolved) {
      painter.FillWindowRect({area.x, area.y, area.w, area.h},
                             PLACEHOLDER_COLOR.WithAlpha(color.a));
      continue;
    }
    // The atlas is still decoding; drawing nothing avoids a flash of placeholders.
    if (resolved->texture == nullptr) continue;
    const SDL_BlendMode blend =
        material != nullptr ? ToSdl(material->Blend()) : SDL_BLENDMODE_BLEND;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    painter.List().CopyExtended(resolved->texture, resolved->source, area, engine::ToSdl(color),
                                blend, static_cast<SDL_RendererFlip>(flip));
  }
  return camera;
}

}  // namespace engine
