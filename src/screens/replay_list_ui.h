#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "services/replay/replay_library.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

// The kept replays, newest first, a page of rows at a time: each row the run's date, stage, hero
// and score, a mark on the runs recorded on purpose, and a button that watches it. A replay that
// cannot be played says why on the screen.
class ReplayListUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_REPLAYS";

  // One row of the page, set in the layout.
  struct Row {
    engine::Handle<engine::Node> Root;
    engine::Handle<engine::Text> DateText;
    engine::Handle<engine::Text> StageText;
    engine::Handle<engine::Text> HeroText;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<engine::Node> RecordMark;
    engine::Handle<engine::Button> WatchButton;
  };

  // Set in the layout.
  std::vector<Row> _Rows;
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Button> _PreviousButton;
  engine::Handle<engine::Button> _NextButton;
  engine::Handle<engine::Text> _PageText;
  engine::Handle<engine::Text> _EmptyText;
  engine::Handle<engine::Text> _MessageText;

  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  // Reads the library again and shows its first page.
  void UpdateData() override;

  const std::vector<KeptReplay>& Listed() const { return _replays; }
  int Page() const { return _page; }
  int PageCount() const;
  void ShowPage(int page);
  // Watches the replay of a row of the page shown.
  void Watch(std::size_t row);

 private:
  std::vector<KeptReplay> _replays;
  int _page = 0;
};
