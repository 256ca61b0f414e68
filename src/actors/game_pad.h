#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "bus/singleton_component.h"
#include "engine/core/object.h"
#include "engine/render/rect.h"

namespace engine {
class RectTransform;
class UIImage;
class Widget;
struct Touch;
}  // namespace engine

// The player's controls turned into three numbers the hero reads every physics step: MOVE (-1
// left, 0, +1 right), JUMP (1 while a jump press waits to be used) and DASH (how long the jump
// area has been held, once that is past _DashMinTime). Touches count inside the on-screen move
// and jump areas; off phones the keys count too (A / left arrow, D / right arrow; W, space or up
// arrow to jump; a game controller drives the same keys). Touches that another UI widget took
// (the pause button, say) are not the pad's. A lifted touch still counts in the step that sees
// it end, so a tap shorter than a physics step is not lost.
class GamePad : public SingletonComponent<GamePad> {
 public:
  enum class COMMAND_TYPE : std::int32_t { MOVE = 0, JUMP = 1, DASH = 2 };

  // The areas must be laid out before the pad's first frame: touches are compared against the
  // rectangles taken then, so moving the areas later changes nothing.
  engine::Handle<engine::RectTransform> _MoveButtonArea;
  engine::Handle<engine::RectTransform> _JumpButtonArea;
  engine::Handle<engine::UIImage> _LeftButton;
  engine::Handle<engine::UIImage> _RightButton;
  engine::Handle<engine::UIImage> _JumpButton;
  std::string _LeftButtonNormalState;
  std::string _LeftButtonPressedState;
  std::string _RightButtonNormalState;
  std::string _RightButtonPressedState;
  std::string _JumpButtonNormalState;
  std::string _JumpButtonPressedState;
  // Seconds the jump area must be held before DASH reports.
  float _DashMinTime = 0.1f;

  // A command never set reads 0.
  float GetCommand(COMMAND_TYPE cmd) const;
  void SetCommand(COMMAND_TYPE cmd, float v);
  // The current press has made its jump: JUMP stays 0 until the jump area is let go and
  // pressed again.
  void ConsumeJumpCmd() { _jumpCmdFired = true; }

  // Where touches count, in reference pixels (taken on the pad's first frame).
  engine::Rect MoveButtonBounds() const { return _moveButtonBounds; }
  engine::Rect JumpButtonBounds() const { return _jumpButtonBounds; }

  void Start() override;
  void FixedUpdate() override;

 private:
  // The pad's own images and areas may catch pointers; any other widget keeps its touches.
  bool isPadWidget(const engine::Widget& widget) const;
  bool takenByAnotherWidget(const engine::Touch& touch) const;
  void readKeys();
  void readTouches();
  void refreshJumpCommand();
  void refreshButtonLooks();

  float _jumpPressTime = 0.0f;
  std::int32_t _jumpCounter = 0;
  bool _jumpCmdFired = false;
  std::map<COMMAND_TYPE, float> _commands;
  engine::Rect _moveButtonBounds;
  engine::Rect _jumpButtonBounds;
};
