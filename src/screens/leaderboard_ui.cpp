/*
 * Shows the board of one stage at a time and starts the replay of a chosen run. _stage is a
 * position in _StageIds, not a stage id, and _runs is this screen's own copy of that stage's
 * entries. ShowStage replaces both together, and Watch reads _runs, so a row's button plays the
 * run that the row displays.
 */
#include "screens/leaderboard_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/game_application.h"
#include "app/replay_director.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/run_texts.h"
#include "services/localization/texts.h"
#include "ui/ui_utils.h"

namespace {

void setText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

void setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

std::filesystem::path replayOf(const LeaderboardEntry& run) {
  const ReplayDirector* director = ReplayDirector::Instance();
  // An empty path means that there is nothing to play: no director, no file kept with the run, or
  // no board folder. Both callers test for it.
  if (director == nullptr || run.Replay.empty() || director->BoardFolder().empty()) return {};
  return director->BoardFolder() / run.Replay;
}

}  // namespace

void LeaderboardUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  bindControl(_CloseButton, "CloseButton");
  bindControl(_PreviousButton, "PreviousButton");
  bindControl(_NextButton, "NextButton");
  bindControl(_StageText, "StageText");
  bindControl(_EmptyText, "EmptyText");
  bindControl(_MessageText, "MessageText");
}

void LeaderboardUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _PreviousButton.Get(), [this] { ShowStage(_stage - 1); }, SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _NextButton.Get(), [this] { ShowStage(_stage + 1); }, SoundEnum::UI_DEFAULT_CLICK_01);
  for (std::size_t row = 0; row < _Rows.size(); ++row) {
    // The handler keeps the row's position, not a run, so it stays right when another stage fills
    // the rows.
    UIUtils::BindButtonEvent(
        _Rows[row].WatchButton.Get(), [this, row] { Watch(row); }, SoundEnum::UI_PLAY_GAME_02);
  }
}

void LeaderboardUI::UpdateData() {
  UIBase::UpdateData();
  const GameApplication* app = GameApplication::Instance();
  const auto last = app != nullptr ? std::find(_StageIds.begin(), _StageIds.end(), app->SelectLevel)
                                   : _StageIds.end();
  // Stage 0 of the list opens when there is no application or the selected level is not in the
  // list.
  ShowStage(last != _StageIds.end() ? static_cast<int>(last - _StageIds.begin()) : 0);
}

std::int32_t LeaderboardUI::Stage() const {
  return _StageIds.empty() ? 0 : _StageIds[static_cast<std::size_t>(_stage)];
}

void LeaderboardUI::ShowStage(int index) {
  // At least 1, because the remainder below would otherwise divide by zero when no stages are set.
  const int stages = std::max(1, static_cast<int>(_StageIds.size()));
  // In C++ the remainder of a negative number is negative, so the count is added once more. With 5
  // stages, -1 gives -1, then 4; index 5 gives 0.
  _stage = ((index % stages) + stages) % stages;
  const GameApplication* app = GameApplication::Instance();
  _runs = app != nullptr ? app->CurrentAccount().Leaderboard().Of(Stage())
                         : std::vector<LeaderboardEntry>{};
  setText(_StageText, RunTexts::StageName(Stage()));
  // Clears the complaint left by a replay that would not play.
  setText(_MessageText, "");
  for (std::size_t row = 0; row < _Rows.size(); ++row) {
    const Row& slot = _Rows[row];
    // Rows beyond the runs are hidden, and runs beyond the rows are not shown.
    const bool filled = row < _runs.size();
    setShown(slot.Root.Get(), filled);
    if (!filled) continue;
    const LeaderboardEntry& run = _runs[row];
    setText(slot.PlaceText, fmt::format("{}", row + 1));
    setText(slot.ScoreText, fmt::format("{}", run.Score));
    setText(slot.HeroText, RunTexts::HeroName(run.Hero));
    setText(slot.DateText, run.Date);
    std::error_code failure;
    const std::filesystem::path replay = replayOf(run);
    if (engine::Button* watch = slot.WatchButton.Get()) {
      // With the error code, a failing file check returns false and does not throw, so the button
      // is merely disabled.
      watch->SetInteractable(!replay.empty() && std::filesystem::exists(replay, failure));
    }
  }
  setShown(_EmptyText.Get() != nullptr ? &_EmptyText->GetNode() : nullptr, _runs.empty());
}

void LeaderboardUI::Watch(std::size_t row) {
  ReplayDirector* director = ReplayDirector::Instance();
  if (row >= _runs.size() || director == nullptr) return;
  std::string error;
  const std::filesystem::path replay = replayOf(_runs[row]);
  // The empty path is tested first, so WatchFile is not called with one.
  if (replay.empty() || !director->WatchFile(replay, error)) {
    // WatchFile did not run in this case, so the reason has to be filled in here.
    if (replay.empty()) error = Texts::Get("leaderboard.no_replay");
    engine::Log::Warning("The leaderboard's replay {} cannot be played: {}", replay.string(),
                         error);
    setText(_MessageText, Texts::Format("replays.unplayable", error));
  }
}
