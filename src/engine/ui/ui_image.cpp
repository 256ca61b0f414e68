#include "engine/ui/ui_image.h"

#include "engine/core/engine.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool UIImage::SetNativeSize() {
  const Renderer* renderer = GetNode().GetEngine().GetSubsystem<Renderer>();
  if (renderer == nullptr) return false;
  const std::optional<SpriteInfo> sprite = renderer->FindSprite(ShownSprite());
  if (!sprite) return false;
  auto* layout = GetComponent<RectTransform>();
  if (layout == nullptr) {
    // Made as the node was laid out without one: filling its parent, pivot at the centre.
    layout = &GetNode().AddComponent<RectTransform>();
    layout->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  }
  // The anchors stay: the size delta makes up the difference to the anchors' span.
  const Node* parent = GetNode().Parent();
  const Vec2 parentSize =
      parent != nullptr ? RectTransform::FrameOf(*parent).size : Canvas::ReferenceFrame().size;
  const Vec2 span = layout->AnchorMax() - layout->AnchorMin();
  layout->SetSizeDelta(
      {sprite->width - span.x * parentSize.x, sprite->height - span.y * parentSize.y});
  return true;
}

void UIImage::Draw(RenderContext& context, const Rect& rect, float groupAlpha) const {
  const Color color = _color.WithAlpha(_color.a * groupAlpha);
  if (color.a <= 0.0f) return;
  const std::string& sprite = ShownSprite();
  if (sprite.empty()) {
    context.DrawRect(rect, color);
  } else {
    context.DrawSprite(sprite, rect, color, _sliced);
  }
}

}  // namespace engine
