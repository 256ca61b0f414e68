#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/leaderboard_data.h"
#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

// The local leaderboard, one stage at a time: its ten best runs with place, score, hero and date,
// each with a button that watches its replay (not usable when the replay is gone). Previous and
// next go through the stages; it opens on the stage played last.
class LeaderboardUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_LEADERBOARD";

  // One place of the board, set in the layout.
  struct Row {
    engine::Handle<engine::Node> Root;
    engine::Handle<engine::Text> PlaceText;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<engine::Text> HeroText;
    engine::Handle<engine::Text> DateText;
    engine::Handle<engine::Button> WatchButton;
  };

  // Set in the layout.
  std::vector<Row> _Rows;
  std::vector<std::int32_t> _StageIds;
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Button> _PreviousButton;
  engine::Handle<engine::Button> _NextButton;
  engine::Handle<engine::Text> _StageText;
  engine::Handle<engine::Text> _EmptyText;
  engine::Handle<engine::Text> _MessageText;

  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  // Reads the board again and shows the stage played last.
  void UpdateData() override;

  std::int32_t Stage() const;
  const std::vector<LeaderboardEntry>& Shown() const { return _runs; }
  // By index into _StageIds, going round at both ends.
  void ShowStage(int index);
  void Watch(std::size_t row);

 private:
  int _stage = 0;
  std::vector<LeaderboardEntry> _runs;
};
