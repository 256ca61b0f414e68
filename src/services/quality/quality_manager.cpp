#include "services/quality/quality_manager.h"

#include "bus/vek_control_center.h"

void QualityManager::Awake() {
  DestroyExtraObjects(*this);
}

void QualityManager::SetCurrentQualityLevel(QualityLevel level) {
  if (level == _currentQualityLevel) return;
  _currentQualityLevel = level;
  for (const auto& node : _ObjectsToDiableInLowQuality) {
    if (node) node->SetActive(level != QualityLevel::LOW);
  }
  for (const auto& node : _ObjectsToDiableInHighQuality) {
    if (node) node->SetActive(level != QualityLevel::HIGH);
  }
  VekControlCenter::Instance().FireEvent(QualityEvents::QUALITY_CHANGE, level);
}
