/*
 * Runs a shadow from its birth beside the hero to the bonus it leaves behind. While it waits, a
 * recorder already stores the hero's states; once live, each physics step takes one record and
 * copies it onto the node and body sprite, so the backlog built up during the wait is the distance
 * it trails. Hero events switch recording and opacity through the enter and exit hooks. Death
 * takes two steps: a shake in PREPARE_TO_DEAD, whose completion leads to DEAD, where the body
 * vanishes and an effect takes its place.
 */
#include "actors/shadow_actor.h"

#include <optional>

#include "actors/hero_actor.h"
#include "actors/state_recorder.h"
#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tweens.h"
#include "play/sprite_manager.h"
#include "services/audio/audio_controller.h"

namespace {

// The wait ends with the fade-in, so the shadow is opaque exactly when it starts to move.
constexpr float WAIT_TAIL = ShadowActor::FADE_IN_DURATION;
// After a revival the shadow stays half-seen this long before fading in.
constexpr float REVIVE_STAY = 0.5f;
// The dying shake: sideways only.
constexpr engine::Vec3 DEATH_SHAKE_STRENGTH{0.5f, 0.0f, 0.0f};
constexpr int DEATH_SHAKE_VIBRATO = 10;
constexpr float DEATH_SHAKE_RANDOMNESS = 90.0f;
// The drop table, out of 100: gold below 80, a diamond below 95, else a power-up.
constexpr int GOLD_BELOW = 80;
// A roll of 79 gives gold, 80 and 94 a diamond, and 95 reaches the power-up branch.
constexpr int DIAMOND_BELOW = 95;
// The death effect outlives the shadow by a moment.
constexpr float EFFECT_LINGER = 0.02f;

}  // namespace

void ShadowActor::SetBodyRenderer(engine::SpriteRenderer* renderer) {
  _bodyRenderer = renderer;
}

// Only the last underscore splits the name, and the tail keeps it: hero_run_01 becomes hero_run,
// the marker, then _01.
std::string ShadowActor::getShadowSpriteName(std::string_view heroSpriteName) {
  const std::size_t last = heroSpriteName.rfind('_');
  if (last == std::string_view::npos) return {};
  std::string twin(heroSpriteName.substr(0, last));
  twin += "_影子";
  twin += heroSpriteName.substr(last);
  return twin;
}

void ShadowActor::InitActor() {
  MobActor::InitActor();
  findRecorder();
}

void ShadowActor::findRecorder() {
  // Looked up again when following starts, so a recorder added to the node after InitActor is
  // still found.
  if (!_recorder) _recorder = GetComponent<StateRecorder>();
}

void ShadowActor::setRecording(bool on) {
  if (_recorder) _recorder->StartRecord(on);
}

void ShadowActor::StartFollowHero(HeroActor* hero, float delay) {
  MobActor::StartFollowHero(hero, delay);
  if (hero != nullptr) copyHeroState(hero->CurrentState());
  // With a delay of 3, the body holds 0.35 alpha for 2.5 seconds and fades for 0.5, ending
  // together with the delayed call below. This needs a delay of at least 0.5.
  changeAplha(IDLE_ALPHA, delay - WAIT_TAIL, 1.0f, FADE_IN_DURATION);
  ComponentExtension::StartDelayedCall(
      *this, [this] { goAliveAfterWait(); }, delay);
  findRecorder();
  if (_recorder) {
    _recorder->SetTargetHero(hero);
    _recorder->StartRecord(true);
  }
}

// Only a shadow still waiting turns live: one killed during its wait keeps dying.
void ShadowActor::goAliveAfterWait() {
  if (!isInState(STATE_BORN)) return;
  GoAlive();
  VekControlCenter::Instance().FireEvent(ShadowActorEvents::EVENT_AWAKE, static_cast<Actor*>(this));
}

void ShadowActor::OnEnterBornState() {
  MobActor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_SHADOW_BORN_07);
}

void ShadowActor::OnEnterAliveState() {
  MobActor::OnEnterAliveState();
  restartContacts();
}

void ShadowActor::move(float /*deltaTime*/) {
  StateRecorder* recorder = _recorder.Get();
  if (recorder == nullptr) return;
  // Taking exactly one record per step keeps the lag constant; with none available the shadow
  // holds its last pose.
  if (std::optional<HeroStateRecord> record = recorder->PopRecord()) copyHeroState(record->State);
}

void ShadowActor::copyHeroState(const HeroState& state) {
  engine::Node& node = GetNode();
  // The z scale stays as it is: a zero there would make the node's children unplaceable.
  node.SetLocalScale({state.Scale.x, state.Scale.y, node.LocalScale().z});
  node.SetPosition({state.Position.x, state.Position.y, 0.0f});
  engine::SpriteRenderer* body = _bodyRenderer.Get();
  // Position and scale are already applied here, so a state without a sprite still moves the
  // shadow and leaves its previous sprite showing.
  if (state.BodySprite.Empty() || body == nullptr) return;
  body->SetSprite(bodyTwinOf(state.BodySprite));
}

engine::SpriteName ShadowActor::bodyTwinOf(engine::SpriteName heroSprite) {
  // Each sprite id has one possible slot: ids 3 and 11 both map to slot 3, and the later one
  // replaces the earlier. The hero comparison below tells them apart, and the epoch comparison
  // rejects twins kept before the manager's memory changed.
  KnownTwin& slot = _knownTwins[heroSprite.Id() % _knownTwins.size()];
  if (slot.epoch == SpriteManager::TwinsEpoch() && slot.hero == heroSprite) return slot.twin;
  // Kept only once the manager remembers it: until then every look-up asks the manager anew.
  if (const SpriteManager* sprites = SpriteManager::Instance()) {
    // The first look-up of a sprite falls through to twinOf, which makes the manager remember it;
    // the second fills the slot here, and the third is answered from the slot.
    if (const std::optional<engine::SpriteName> known = sprites->RememberedTwin(heroSprite)) {
      slot = KnownTwin{heroSprite, *known, SpriteManager::TwinsEpoch()};
      return *known;
    }
  }
  return twinOf(heroSprite);
}

engine::SpriteName ShadowActor::twinOf(engine::SpriteName heroSprite) {
  // Without a sprite manager nothing is kept: one may come with the scene.
  SpriteManager* sprites = SpriteManager::Instance();
  if (sprites == nullptr) return {};
  if (const std::optional<engine::SpriteName> known = sprites->RememberedTwin(heroSprite)) {
    return *known;
  }
  const std::optional<std::string> twin =
      sprites->GetSprite(getShadowSpriteName(heroSprite.Text()));
  // A missing twin is remembered as an empty name, so the manager is not searched again for the
  // same sprite.
  const engine::SpriteName found = engine::SpriteName::Of(twin.value_or(std::string()));
  sprites->RememberTwin(heroSprite, found);
  return found;
}

void ShadowActor::setBodyAlpha(float alpha) {
  if (!_bodyRenderer) return;
  _bodyRenderer->SetColor(_bodyRenderer->GetColor().WithAlpha(alpha));
}

void ShadowActor::changeAplha(float beginAlpah, float stayDuration, float finalAlpha,
                              float duration) {
  // The old fade must end before the alpha is set, or it would overwrite the new value.
  _alphaTween.Kill();
  setBodyAlpha(beginAlpah);
  if (!_bodyRenderer) return;
  _alphaTween = engine::Tweens::Sequence();
  _alphaTween.AppendInterval(stayDuration)
      .Append(engine::Tweens::Fade(*_bodyRenderer, finalAlpha, duration))
      .SetLink(GetNode());
}

void ShadowActor::OnEnterHeroDeadState() {
  // Replay runs only in ALIVE, so recording pauses with it; otherwise the backlog would grow and
  // the shadow would trail further behind. It stays off until the revival state is left.
  setRecording(false);
}

void ShadowActor::OnEnterHeroReviveState() {
  _alphaTween.Kill();
  setBodyAlpha(IDLE_ALPHA);
}

void ShadowActor::OnExitHeroReviveState() {
  setRecording(true);
  changeAplha(IDLE_ALPHA, REVIVE_STAY, 1.0f, FADE_IN_DURATION);
}

void ShadowActor::OnEnterHeroTransformState() {
  setRecording(false);
}

void ShadowActor::OnExitHeroTransformState() {
  setRecording(true);
}

void ShadowActor::Dead() {
  if (isInState(STATE_PREPARE_TO_DEAD) || isInState(STATE_DEAD)) return;
  switchState(createPrepareToDeadState());
}

void ShadowActor::OnEnterPrepareToDeadState() {
  setRecording(false);
  engine::ShakeSettings shake;
  shake.duration = DEATH_SHAKE_DURATION;
  shake.strength = DEATH_SHAKE_STRENGTH;
  shake.vibrato = DEATH_SHAKE_VIBRATO;
  shake.randomness = DEATH_SHAKE_RANDOMNESS;
  shake.snapping = false;
  // The shake's completion is what carries the shadow on to DEAD.
  engine::Tweens::ShakePosition(GetNode(), shake).OnComplete([this] { ReadyToDead(); });
}

void ShadowActor::ReadyToDead() {
  // Calls the base directly because this class's own Dead returns early in PREPARE_TO_DEAD.
  MobActor::Dead();
}

void ShadowActor::OnEnterDeadState() {
  MobActor::OnEnterDeadState();
  setRecording(false);
  AudioController::Play(SoundEnum::GAMEPLAY_SHADOW_DIE_10);
  // A fade still running would bring the dead body back into sight.
  _alphaTween.Kill();
  if (_bodyRenderer) _bodyRenderer->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  if (_shadowKilledEffect) {
    engine::Node& effect = GetNode().GetEngine().Instantiate(*_shadowKilledEffect);
    effect.SetPosition(GetNode().Position());
    _effectObj = &effect;
  }
}

ActorType ShadowActor::rollBonus() const {
  const int roll = engine::Random::Shared().Range(0, 99);
  if (roll < GOLD_BELOW) return ActorType::PICKUP_BONUS_GOLD;
  if (roll < DIAMOND_BELOW) return ActorType::DIAMOND;
  // A transformed hero is not offered a second power-up.
  const HeroActor* hero = HeroActor::ActiveHero();
  if (hero != nullptr && hero->Life() > 1) {
    engine::Log::Debug("Powerup > 1, change to diamond");
    return ActorType::DIAMOND;
  }
  return ActorType::POWERUP;
}

void ShadowActor::onEnterAnimationDeadDoneState() {
  MobActor::onEnterAnimationDeadDoneState();
  // The push direction is random, so the angle of 0 has no effect.
  spawnBonusAtPosition(rollBonus(), GetNode().Position(), 0.0f, 1.0f, true);
  if (engine::Node* effect = _effectObj.Get()) {
    // Hidden at once, so the effect is not seen during the short delay before it is destroyed.
    effect->SetActive(false);
    effect->GetEngine().Destroy(*effect, EFFECT_LINGER);
  }
}
