/*
 * Builds the strip as one template: its function puts a canvas on the root node, then adds two
 * children.
 */
#include "content/watch_banner_layout.h"

#include "content/draw_order.h"
#include "content/screen_widgets.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Color BAND_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Vec2 BAND_SIZE{760.0f, 48.0f};

}  // namespace

engine::Template WatchBannerLayout() {
  return {"WatchBanner", [](engine::Node& root) {
            root.AddComponent<engine::Canvas>(DrawOrder::WATCH_BANNER);
            // A band that lets every touch through: the replay, not the viewer, plays.
            W::Mark(W::Widget(root, "Band", {0.5f, 0.0f}, BAND_SIZE, {0.0f, 8.0f}, {0.5f, 0.0f}),
                    BAND_COLOR);
            // Made after the band and given the same size and placement values, so text and band
            // share one area; changing one set means changing both.
            W::Label(
                W::Widget(root, "Caption", {0.5f, 0.0f}, BAND_SIZE, {0.0f, 8.0f}, {0.5f, 0.0f}), "",
                26, W::GOLD);
          }};
}
