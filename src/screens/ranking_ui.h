#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The statistics pop-up: the player's lifetime counters. A banner advert shows while it is open.
class RankingUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_RANKING";

  // Found by StaticBindUIComponents.
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Text> _CoinText;
  engine::Handle<engine::Text> _ShadowKillerText;
  engine::Handle<engine::Text> _BossText;
  engine::Handle<engine::Text> _ShadowText;
  engine::Handle<engine::Text> _KilledText;

  // Keeps a type the layout gave, unless it is empty or "UI_UNKNOWN".
  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  void UpdateData() override;

 protected:
  void onShowReady() override;
  void onHideReady() override;
};
