/*
 * Turns keys and touches into MOVE, JUMP and DASH values that callers read through GetCommand.
 * Each fixed step clears the old input, reads the keys except on mobile, then the touches, and
 * both raise _jumpCounter for a jump. The jump and dash values are derived from that counter, and
 * the button sprites come last so they show the finished commands. Start measures the two touch
 * areas once, so it has to run before touches are read.
 */
#include "actors/game_pad.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace {

// The area's rectangle on the canvas, in reference pixels like the touches.
engine::Rect BoundsOf(const engine::Handle<engine::RectTransform>& area) {
  return area ? engine::RectTransform::CanvasRectOf(area->GetNode()) : engine::Rect{};
}

void ShowLook(const engine::Handle<engine::UIImage>& image, bool pressed,
              const std::string& normalSprite, const std::string& pressedSprite) {
  if (image) image->SetSprite(pressed ? pressedSprite : normalSprite);
}

}  // namespace

float GamePad::GetCommand(COMMAND_TYPE cmd) const {
  auto found = _commands.find(cmd);
  return found == _commands.end() ? 0.0f : found->second;
}

void GamePad::SetCommand(COMMAND_TYPE cmd, float v) {
  _commands[cmd] = v;
}

void GamePad::Start() {
  _moveButtonBounds = BoundsOf(_MoveButtonArea);
  _jumpButtonBounds = BoundsOf(_JumpButtonArea);
  _jumpPressTime = 0.0f;
  _jumpCounter = 0;
  _jumpCmdFired = false;
  _commands.try_emplace(COMMAND_TYPE::JUMP, 0.0f);
  _commands.try_emplace(COMMAND_TYPE::MOVE, 0.0f);
}

void GamePad::FixedUpdate() {
  // DASH is only created here, not cleared; refreshJumpCommand zeroes it when the press ends.
  _commands.try_emplace(COMMAND_TYPE::DASH, 0.0f);
  SetCommand(COMMAND_TYPE::MOVE, 0.0f);
  SetCommand(COMMAND_TYPE::JUMP, 0.0f);
  if (!engine::Device::IsMobilePlatform()) readKeys();
  readTouches();
  refreshJumpCommand();
  // Cleared only after refreshJumpCommand has used it. A touch still held is counted afresh in the
  // next step, which is what keeps a hold going.
  _jumpCounter = 0;
  refreshButtonLooks();
}

void GamePad::readKeys() {
  const engine::Input& input = engine::Input::Of(GetNode().GetEngine());
  using engine::Key;
  if (input.GetKey(Key::A) || input.GetKey(Key::LEFT)) {
    SetCommand(COMMAND_TYPE::MOVE, -1.0f);
  } else if (input.GetKey(Key::D) || input.GetKey(Key::RIGHT)) {
    SetCommand(COMMAND_TYPE::MOVE, 1.0f);
  }
  // Only the step that sees a key go down counts: holding a key is not holding the jump area.
  if (input.GetKeyDown(Key::W) || input.GetKeyDown(Key::SPACE) || input.GetKeyDown(Key::UP)) {
    ++_jumpCounter;
  }
}

bool GamePad::isPadWidget(const engine::Widget& widget) const {
  const engine::Node& node = widget.GetNode();
  for (const engine::Node* area : {_MoveButtonArea ? &_MoveButtonArea->GetNode() : nullptr,
                                   _JumpButtonArea ? &_JumpButtonArea->GetNode() : nullptr}) {
    // Descendants count as the pad too, so artwork inside an area does not block its touches.
    if (area != nullptr && (&node == area || node.IsChildOf(*area))) return true;
  }
  // Images placed outside both areas are matched by address; an unset one is null and never
  // matches.
  for (const engine::UIImage* image : {_LeftButton.Get(), _RightButton.Get(), _JumpButton.Get()}) {
    if (image == &widget) return true;
  }
  return false;
}

bool GamePad::takenByAnotherWidget(const engine::Touch& touch) const {
  const engine::UISystem* ui = GetNode().GetEngine().GetSubsystem<engine::UISystem>();
  if (ui == nullptr || !ui->IsPointerOnWidget(touch.id)) return false;
  const engine::Widget* hit = ui->Raycast(touch.position);
  // If the raycast names no widget although the pointer is on one, the touch counts as taken.
  return hit == nullptr || !isPadWidget(*hit);
}

void GamePad::readTouches() {
  for (const engine::Touch& touch : engine::Input::Of(GetNode().GetEngine()).Touches()) {
    if (takenByAnotherWidget(touch)) continue;
    if (_moveButtonBounds.Contains(touch.position)) {
      // For an area spanning x from 0 to 200, a touch at 99 moves left and one at 100 moves right.
      // Touches are read after keys, so they override a key's direction, and the last touch in the
      // area wins.
      const bool left = touch.position.x < _moveButtonBounds.Center().x;
      SetCommand(COMMAND_TYPE::MOVE, left ? -1.0f : 1.0f);
    } else if (_jumpButtonBounds.Contains(touch.position) && _jumpCounter <= 0) {
      _jumpCounter = 1;
    }
  }
}

void GamePad::refreshJumpCommand() {
  if (_jumpCounter <= 0) {
    SetCommand(COMMAND_TYPE::JUMP, 0.0f);
    SetCommand(COMMAND_TYPE::DASH, 0.0f);
    _jumpPressTime = 0.0f;
    _jumpCmdFired = false;
    return;
  }
  _jumpPressTime += engine::Time::fixedDeltaTime();
  if (!_jumpCmdFired) SetCommand(COMMAND_TYPE::JUMP, 1.0f);
  // DASH carries the hold time in seconds, not a flag. With a step of 0.02 and a _DashMinTime of
  // 0.05, the third held step reaches 0.06 and DASH becomes 0.06.
  if (_jumpPressTime > _DashMinTime) SetCommand(COMMAND_TYPE::DASH, _jumpPressTime);
}

void GamePad::refreshButtonLooks() {
  const float move = GetCommand(COMMAND_TYPE::MOVE);
  ShowLook(_LeftButton, move < 0.0f, _LeftButtonNormalState, _LeftButtonPressedState);
  ShowLook(_RightButton, move > 0.0f, _RightButtonNormalState, _RightButtonPressedState);
  ShowLook(_JumpButton, GetCommand(COMMAND_TYPE::JUMP) > 0.0f, _JumpButtonNormalState,
           _JumpButtonPressedState);
}
