/*
 * Lists the kept replays page by page and plays the chosen one. UpdateData takes a new copy of the
 * library's list and goes back to the first page; turning pages works on that copy alone. ShowPage
 * and Watch compute a replay's index in the same way from page and row, so the two must be changed
 * together.
 */
#include "screens/replay_list_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/replay_director.h"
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

}  // namespace

void ReplayListUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  bindControl(_CloseButton, "CloseButton");
  bindControl(_PreviousButton, "PreviousButton");
  bindControl(_NextButton, "NextButton");
  bindControl(_PageText, "PageText");
  bindControl(_EmptyText, "EmptyText");
  bindControl(_MessageText, "MessageText");
}

void ReplayListUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _PreviousButton.Get(), [this] { ShowPage(_page - 1); }, SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _NextButton.Get(), [this] { ShowPage(_page + 1); }, SoundEnum::UI_DEFAULT_CLICK_01);
  for (std::size_t row = 0; row < _Rows.size(); ++row) {
    // The row is a position on the page; Watch adds the page's offset at the click.
    UIUtils::BindButtonEvent(
        _Rows[row].WatchButton.Get(), [this, row] { Watch(row); }, SoundEnum::UI_PLAY_GAME_02);
  }
}

void ReplayListUI::UpdateData() {
  UIBase::UpdateData();
  const ReplayDirector* director = ReplayDirector::Instance();
  const ReplayLibrary* library = director != nullptr ? director->Library() : nullptr;
  // Without a director or a library the list is empty, and the screen shows its empty text.
  _replays = library != nullptr ? library->List() : std::vector<KeptReplay>{};
  setText(_MessageText, "");
  ShowPage(0);
}

int ReplayListUI::PageCount() const {
  // Counts as one row when the layout has none, which avoids a division by zero.
  const auto rows = std::max<std::size_t>(_Rows.size(), 1);
  // Rounds up: 11 replays on 5 rows give (11 + 4) / 5 = 3 pages. No replays give 0, raised to 1 so
  // that a page always exists.
  return std::max(1, static_cast<int>((_replays.size() + rows - 1) / rows));
}

void ReplayListUI::ShowPage(int page) {
  // Stops at both ends. PageCount is at least 1, so the upper bound is never below 0, as
  // std::clamp requires.
  _page = std::clamp(page, 0, PageCount() - 1);
  const std::size_t first = static_cast<std::size_t>(_page) * _Rows.size();
  for (std::size_t row = 0; row < _Rows.size(); ++row) {
    const Row& slot = _Rows[row];
    // With 11 replays on 5 rows, page 2 starts at 10: row 0 is filled and rows 1 to 4 are hidden.
    const bool filled = first + row < _replays.size();
    setShown(slot.Root.Get(), filled);
    if (!filled) continue;
    const ReplayInfo& run = _replays[first + row].info;
    setText(slot.DateText, run.date);
    setText(slot.StageText, RunTexts::StageName(run.level));
    setText(slot.HeroText, RunTexts::HeroName(run.hero));
    setText(slot.ScoreText, fmt::format("{}", run.score));
    setShown(slot.RecordMark.Get(), run.recordRun);
  }
  setShown(_EmptyText.Get() != nullptr ? &_EmptyText->GetNode() : nullptr, _replays.empty());
  // Pages count from 0 inside and from 1 on the label.
  setText(_PageText, Texts::Format("replays.page", _page + 1, PageCount()));
  if (engine::Button* previous = _PreviousButton.Get()) previous->SetInteractable(_page > 0);
  if (engine::Button* next = _NextButton.Get()) next->SetInteractable(_page + 1 < PageCount());
}

void ReplayListUI::Watch(std::size_t row) {
  const std::size_t index = static_cast<std::size_t>(_page) * _Rows.size() + row;
  ReplayDirector* director = ReplayDirector::Instance();
  // A row past the end of the list has no replay, so the call is ignored.
  if (index >= _replays.size() || director == nullptr) return;
  std::string error;
  // On failure the reason WatchFile gives goes to both the log and the message line, which
  // UpdateData clears.
  if (!director->WatchFile(_replays[index].file, error)) {
    engine::Log::Warning("Replay {} cannot be played: {}", _replays[index].file.string(), error);
    setText(_MessageText, Texts::Format("replays.unplayable", error));
  }
}
