/*
 * Switches two groups of nodes by quality level and announces each change. The player's choice is
 * kept outside the component, so it can be made before a manager exists and applied later through
 * ApplyChosenLevel.
 */
#include "services/quality/quality_manager.h"

#include <algorithm>

#include "bus/vek_control_center.h"
#include "engine/core/node.h"
#include "engine/core/process_state.h"

namespace {

QualityLevel& chosenLevel() {
  // Registered once, on first use, so a process reset forgets the choice.
  static QualityLevel chosen = [] {
    engine::ProcessState::OnReset([] { chosen = QualityLevel::UNKNOWN; });
    return QualityLevel::UNKNOWN;
  }();
  return chosen;
}

void dropGone(std::vector<engine::Handle<engine::Node>>& group) {
  group.erase(std::remove_if(group.begin(), group.end(),
                             [](const engine::Handle<engine::Node>& node) { return !node; }),
              group.end());
}

}  // namespace

void QualityManager::Awake() {
  DestroyExtraObjects(*this);
}

void QualityManager::SetCurrentQualityLevel(QualityLevel level) {
  if (level == _currentQualityLevel) return;
  _currentQualityLevel = level;
  for (const auto& node : _ObjectsToDiableInLowQuality) {
    // Each group is hidden only at its own level: LOW hides the first and shows the second, HIGH
    // does the reverse.
    if (node) node->SetActive(level != QualityLevel::LOW);
  }
  for (const auto& node : _ObjectsToDiableInHighQuality) {
    if (node) node->SetActive(level != QualityLevel::HIGH);
  }
  // Fired after the nodes have been switched, so observers find the scene already in the new
  // state.
  VekControlCenter::Instance().FireEvent(QualityEvents::QUALITY_CHANGE, level);
}

void QualityManager::AddObject(engine::Node& node, QualityLevel offIn) {
  if (offIn != QualityLevel::LOW && offIn != QualityLevel::HIGH) return;
  auto& group =
      offIn == QualityLevel::LOW ? _ObjectsToDiableInLowQuality : _ObjectsToDiableInHighQuality;
  dropGone(group);
  group.emplace_back(&node);
  // Before a level is set the node keeps its own state; the next level change will switch it with
  // its group.
  if (_currentQualityLevel != QualityLevel::UNKNOWN) node.SetActive(_currentQualityLevel != offIn);
}

void QualityManager::AddSceneObject(engine::Node& node, QualityLevel offIn) {
  if (QualityManager* manager = Instance()) manager->AddObject(node, offIn);
}

void QualityManager::SetChosenLevel(QualityLevel level) {
  chosenLevel() = level;
  ApplyChosenLevel();
}

QualityLevel QualityManager::ChosenLevel() {
  return chosenLevel();
}

void QualityManager::ApplyChosenLevel() {
  QualityManager* manager = Instance();
  // While the current level is UNKNOWN the choice stays stored and is not applied, so another call
  // is needed once a level has been set.
  if (manager == nullptr || chosenLevel() == QualityLevel::UNKNOWN ||
      manager->CurrentQualityLevel() == QualityLevel::UNKNOWN) {
    return;
  }
  manager->SetCurrentQualityLevel(chosenLevel());
}
