#include "actors/fly_mob.h"

#include "actors/hero_actor.h"
#include "actors/skill.h"
#include "bus/component_extension.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "play/game_counter.h"
#include "play/stage_links.h"
#include "services/audio/audio_controller.h"

namespace {

// Below this distance the boss sits on the hero and keeps its place.
constexpr float MIN_DISTANCE = 1e-5f;
// Of the death draw from 0 to 9, values below this remove two shadows, the rest one.
constexpr int TWO_SHADOWS_BELOW = 4;
constexpr int BURST_MIN = 5;
constexpr int BURST_MAX = 6;
// Bonus draw from 0 to 100: gold below the first bound, a diamond below the second, above it a
// power-up (or a diamond).
constexpr float GOLD_BELOW = 80.0f;
constexpr float DIAMOND_BELOW = 90.0f;
// A power-up only helps a hero with fewer lives than this.
constexpr int POWERUP_LIFE_BELOW = 2;
// Each bonus of the burst leans this much further out than the one before, sides alternating.
constexpr float BURST_ANGLE_STEP = 7.5f;
constexpr float BURST_FORCE_MIN = 1.5f;
constexpr float BURST_FORCE_MAX = 2.0f;

// The direction from one point to another, or zero when they meet.
engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float length = d.Length();
  return length < MIN_DISTANCE ? engine::Vec3{} : d / length;
}

}  // namespace

void FlyMob::OnEnterBornState() {
  MobActor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_GHOST_BORN_03);
  if (AudioController* audio = AudioController::Instance()) _saveBGM = audio->CurrentBGM();
  if (const auto& playSpecialBGM = StageLinks::Current().PlaySpecialBGM) playSpecialBGM();
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->AddBoss();
}

void FlyMob::onEnterAliveStateFirstTime() {
  // Born where the hero took the treasure: a hero still inside it when it turns live is touched
  // now, as a touch only counts when it begins while the boss is live.
  restartContacts();
  const int skillCount = static_cast<int>(_Skills.size());
  const int chosen = engine::Random::Shared().Range(0, skillCount);
  StartFollowHero(HeroActor::ActiveHero(), 0.0f);
  if (chosen < skillCount) {
    const BossSkillConfig& skill = _Skills[static_cast<std::size_t>(chosen)];
    _moveRate = skill.MoveRate;
    castSkill(chosen, skill.CastCount, skill.Interval);
  } else {
    _moveRate = 1.0f;
  }
}

void FlyMob::castSkill(int skillIndex, int times, float interval) {
  _skillToCast = skillIndex;
  for (int i = 0; i < times; ++i) {
    // The first cast at once; the rest wait on this component, in game time.
    const float delay = i == 0 ? -1.0f : static_cast<float>(i) * interval;
    ComponentExtension::StartDelayedCall(
        *this, [this] { castSkillOnce(); }, delay);
  }
}

void FlyMob::castSkillOnce() {
  // A dying boss keeps its death animation: a cast falling due then would cut it off, and the
  // boss would never reach "DeadDone" (no bonus burst, node never freed).
  if (isInState(STATE_DEAD)) return;
  engine::Animator* animator = bodyAnimator();
  if (animator != nullptr && animator->IsInitialized()) {
    animator->Play(ANIMATION_STATE_CAST_KILL);
  }
}

void FlyMob::OnExitAnimationState(engine::Animator* animator, std::string_view stateName) {
  if (stateName == ANIMATION_STATE_CAST_KILL) {
    onCastSkill();
    return;
  }
  MobActor::OnExitAnimationState(animator, stateName);
}

void FlyMob::onCastSkill() {
  engine::Log::Debug("Cast Skill");
  if (_skillToCast < 0 || static_cast<std::size_t>(_skillToCast) >= _Skills.size()) return;
  const BossSkillConfig& config = _Skills[static_cast<std::size_t>(_skillToCast)];
  if (!config.SkillTemplate) return;
  engine::Engine& engine = GetNode().GetEngine();
  engine::Node& instance = engine.Instantiate(*config.SkillTemplate);
  Skill* skill = instance.GetComponent<Skill>();
  if (skill == nullptr) {
    engine.Destroy(instance);
    return;
  }
  instance.SetActive(true);
  skill->Cast(this, TargetHero(), castPosition());
}

engine::Vec3 FlyMob::castPosition() const {
  const engine::Node* cast = _CastPosition.Get();
  return cast != nullptr ? cast->Position() : GetNode().Position();
}

void FlyMob::move(float deltaTime) {
  const HeroActor* hero = TargetHero();
  if (hero == nullptr) return;
  engine::Node& node = GetNode();
  const engine::Vec3 d = Direction(node.Position(), hero->GetNode().Position());
  node.SetPosition(node.Position() + d * (_MovingSpeed * deltaTime * _moveRate));
  flip(d.x < 0.0f);
}

void FlyMob::LateUpdate() {
  faceHero();
}

void FlyMob::faceHero() {
  const HeroActor* hero = TargetHero();
  if (hero == nullptr) return;
  flip(Direction(GetNode().Position(), hero->GetNode().Position()).x < 0.0f);
}

void FlyMob::OnEnterDeadState() {
  MobActor::OnEnterDeadState();
  GameCounter* counter = GameCounter::CurrentGame();
  if (counter != nullptr) counter->AddBossKills(1);
  AudioController::Play(SoundEnum::GAMEPLAY_GHOST_DIE_04);
  if (_saveBGM != MusicEnum::NONE) {
    if (AudioController* audio = AudioController::Instance())
      audio->PlayMusic(_saveBGM, true, 1.0f);
  }
  const int shadows = engine::Random::Shared().Range(0, 9) < TWO_SHADOWS_BELOW ? 2 : 1;
  if (counter == nullptr) return;
  for (int i = 0; i < shadows; ++i) counter->RemoveLastShadow();
}

void FlyMob::onEnterAnimationDeadDoneState() {
  spawnBonus(engine::Random::Shared().Range(BURST_MIN, BURST_MAX));
  VekControlCenter::Instance().FireEvent(FlyMobEvents::EVENT_DEAD_DONE, static_cast<Actor*>(this));
  MobActor::onEnterAnimationDeadDoneState();
}

void FlyMob::spawnBonus(int count) {
  engine::Random& random = engine::Random::Shared();
  const HeroActor* hero = HeroActor::ActiveHero();
  int powerups = 0;
  for (int i = 0; i < count; ++i) {
    const float r = random.Range(0.0f, 100.0f);
    ActorType type = ActorType::PICKUP_BONUS_GOLD;
    if (r >= DIAMOND_BELOW) {
      ++powerups;
      if (powerups == 1 && hero != nullptr && hero->Life() < POWERUP_LIFE_BELOW) {
        type = ActorType::POWERUP;
      } else {
        type = ActorType::DIAMOND;
        engine::Log::Debug("Powerup > 1, change to diamond");
      }
    } else if (r >= GOLD_BELOW) {
      type = ActorType::DIAMOND;
    }
    engine::Log::Debug("Rate: {:.2f}", r);
    const float side = i % 2 == 1 ? 1.0f : -1.0f;
    const float angle = static_cast<float>(i) * BURST_ANGLE_STEP * side;
    const float force = random.Range(BURST_FORCE_MIN, BURST_FORCE_MAX);
    spawnBonusAtPosition(type, GetNode().Position(), angle, force, false);
  }
}
