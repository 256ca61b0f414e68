/*
 * Drives the hero through its life. While it is ALIVE, each update judges the ground first, then
 * reads the pad, then feeds the animator, so a landing gives the jumps back before the same step's
 * press is looked at. Contacts with mobs take a life and end in death or in a return to the own
 * form. Revival and transformation are extra actor states whose entry and exit fire bus events and
 * leave the hero invincible for a while. Parts are tested before use, because any of them may be
 * missing.
 */
#include "actors/hero_actor.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "actors/foot.h"
#include "actors/game_pad.h"
#include "actors/move_behaviour.h"
#include "bus/component_extension.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "play/camera_shake.h"
#include "play/data_config.h"
#include "play/game_counter.h"
#include "play/sprite_manager.h"
#include "play/stage_links.h"
#include "services/audio/audio_controller.h"
#include "services/settings/play_rules.h"

namespace {

// The hero the player chose for battle; 0 when no saved data is loaded.
std::int32_t HeroInBattle() {
  const auto& heroInBattle = StageLinks::Current().HeroInBattle;
  return heroInBattle ? heroInBattle() : 0;
}

// Does nothing when there is no main camera or the camera carries no ICameraShake.
void ShakeMainCamera(float strength) {
  engine::Camera* camera = engine::Camera::Main();
  ICameraShake* control = camera != nullptr ? camera->GetComponent<ICameraShake>() : nullptr;
  if (control != nullptr) control->ShakeCamera(strength);
}

}  // namespace

HeroActor* HeroActor::ActiveHero() {
  // A search runs only while the handle tests false, so the hero once found stays the answer for
  // as long as its handle holds. With no engine running the result is null.
  static engine::Handle<HeroActor> instance;
  if (!instance) {
    engine::Engine* current = engine::Engine::CurrentOrNull();
    instance = current != nullptr ? current->FindFirstActive<HeroActor>() : nullptr;
  }
  return instance.Get();
}

void HeroActor::SetParts(const Parts& parts) {
  _bodyRenderer = parts.bodyRenderer;
  _bodyAnimator = parts.bodyAnimator;
  _tranformEffectAnimator = parts.transformEffectAnimator;
  _foot = parts.foot;
}

bool HeroActor::IsAlive() const {
  const ActorState* state = currentState();
  return state != nullptr && state->IsReady() && state->IsState(STATE_ALIVE);
}

void HeroActor::setLife(std::int32_t life) {
  // Only the top is capped: with MAX_LIFE at 2, a life of 3 becomes 2, while 0 passes through and
  // is what hitByMob takes for death.
  _life = std::min(life, MAX_LIFE);
}

void HeroActor::InitActor() {
  Actor::InitActor();
  _life = 1;
  _isInvincible = false;
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  _moveBehaviour = GetComponent<MoveBehaviour>();

  // Without a config the default HeroData supplies the id. Both ids start equal, and equal ids are
  // how hitByMob, PowerUp and the hurt look tell that the hero is in its own form.
  const DataConfig* config = DataConfig::Instance();
  const HeroData heroData = config != nullptr ? config->GetHeroData(HeroInBattle()) : HeroData{};
  _startHeroId = heroData.HeroId;
  _currentHeroId = heroData.HeroId;

  if (engine::Animator* animator = _bodyAnimator.Get()) {
    // The template's controller must be saved before it is cleared, as heroAnimator falls back on
    // it. The hero's own controller is set by a delayed call, which tests the animator again
    // because it may be gone by then.
    _templateAnimator = animator->Controller();
    animator->SetController(nullptr);
    ComponentExtension::StartDelayedCall(
        *this,
        [this] {
          if (_bodyAnimator) _bodyAnimator->SetController(heroAnimator(_startHeroId));
        },
        0.0f);
  }
}

std::shared_ptr<const engine::RuntimeAnimatorController> HeroActor::heroAnimator(
    std::int32_t heroId) const {
  // A missing sprite manager is treated like a missing animation: the warning is logged and the
  // template's controller returned, which is null if the template had none.
  const SpriteManager* sprites = SpriteManager::Instance();
  auto controller = sprites != nullptr ? sprites->GetHeroAnimator(heroId) : nullptr;
  if (controller) return controller;
  engine::Log::Warning("Hero {0}: no body animation in the sprite manager, keeping the hero's own",
                       heroId);
  return _templateAnimator;
}

void HeroActor::OnEnterBornState() {
  Actor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_HERO_BORN_14);
}

// The end of the born animation is what makes the hero alive here, so the body's controller has to
// have a state that reports it.
void HeroActor::onExitAnimationBornState() {
  GoAlive();
}

void HeroActor::UpdateAliveState(float deltaTime) {
  updateGround(deltaTime);
  readPad(deltaTime);
  updateAnimatorParameters();
}

void HeroActor::updateGround(float deltaTime) {
  const float verticalSpeed = _rigidbody ? _rigidbody->Velocity().y : 0.0f;
  // Without a rigidbody the speed reads 0, so the hero never counts as rising and the foot alone
  // decides.
  const bool rising = verticalSpeed >= RISING_SPEED;
  // A hero jumping up through a platform has its foot in it for a moment without standing on
  // it: that is no landing, and it gives back no jumps.
  const bool footOnGround = _foot && _foot->OnGround() && !rising;
  if (!footOnGround) {
    // The rise of a jump holds the fall time at 0, so it measures the fall alone: three falling
    // steps of 0.02 s make 0.06.
    _dropTime = rising ? 0.0f : _dropTime + deltaTime;
  } else if (!_onGround) {
    // Runs only in the step that goes from air to ground. The fall time is handed over before it
    // is cleared, and later steps on the ground do not touch the jump counter.
    land(_dropTime);
    _dropTime = 0.0f;
    _jumpCounter = 0;
  }
  // Written last, because the test for a landing above needs the previous step's answer.
  _onGround = footOnGround;
}

// The strength grows with the fall: 0.4 s shakes with 0.1. Unlike the life cycle events, the
// landing event carries the fall time as its body, not the hero.
void HeroActor::land(float dropTime) {
  engine::Log::Debug("Drop time: {0}", dropTime);
  ShakeMainCamera(dropTime * 0.25f);
  AudioController::Play(SoundEnum::GAMEPLAY_HERO_LAND_15);
  VekControlCenter::Instance().FireEvent(EVENT_LAND, dropTime);
}

void HeroActor::readPad(float deltaTime) {
  GamePad* pad = GamePad::Instance();
  if (pad == nullptr) return;
  const float dir = pad->GetCommand(GamePad::COMMAND_TYPE::MOVE);
  // In the air without input the hero keeps its speed; on the ground it stops.
  if ((dir != 0.0f || _onGround) && _moveBehaviour) _moveBehaviour->Move(dir);
  // Without input the hero keeps the facing it had.
  if (dir != 0.0f) flip(dir < 0.0f);

  const bool forgiving = PlayRules::Current().forgivingJumps;
  const bool pressed = pad->GetCommand(GamePad::COMMAND_TYPE::JUMP) > 0.0f;
  // Read before the timer runs down, so a buffer with any time left at the start of a step still
  // counts in that step.
  const bool kept = forgiving && _jumpBuffer > 0.0f;
  _jumpBuffer = std::max(0.0f, _jumpBuffer - deltaTime);
  // A kept press without a new one waits while the hero is in the air, so it can become a ground
  // jump but never an air jump.
  if (!pressed && !(kept && _onGround)) return;
  // A counter of 0 in the air means that the hero left the ground without jumping. After a ground
  // jump it is 1, which rules this case out and leaves the air jump.
  const bool offTheLedge =
      forgiving && !_onGround && _jumpCounter == 0 && _dropTime <= PlayRules::COYOTE_SECONDS;
  if (_onGround || offTheLedge) {
    // Both cases count as the ground jump, so the air jump is still to come.
    _jumpCounter = 1;
  } else if (_jumpCounter < 2) {
    // Also a hero that walked off a ledge: one air jump, no more.
    _jumpCounter = 2;
    if (_bodyAnimator && _bodyAnimator->IsInitialized()) {
      _bodyAnimator->SetTrigger(ANIMATOR_STATE_PAR_DOUBLE_JUMP);
    }
  } else {
    // Not consumed: a press made after the air jump and held through the landing jumps on the
    // first step on the ground; forgiving, a tap does so too for a moment.
    if (forgiving && pressed) _jumpBuffer = PlayRules::BUFFER_SECONDS;
    return;
  }
  // Reached only when a jump is made. Clearing the buffer keeps an earlier press from causing
  // another jump on the next landing.
  _jumpBuffer = 0.0f;
  if (_moveBehaviour) _moveBehaviour->Jump();
  pad->ConsumeJumpCmd();
}

void HeroActor::updateAnimatorParameters() {
  engine::Animator* animator = _bodyAnimator.Get();
  if (animator == nullptr || !animator->IsInitialized()) return;
  animator->SetBool(ANIMATOR_STATE_PAR_IN_AIR, !_onGround);
  // The sign is dropped: running left at -3 reports 3, and the facing comes from flip.
  const float horizontalSpeed = _rigidbody ? std::abs(_rigidbody->Velocity().x) : 0.0f;
  animator->SetFloat(ANIMATOR_STATE_PAR_X_SPEED, horizontalSpeed);
  // The looks only: rising or falling, and hurt.
  animator->SetFloat(ANIMATOR_STATE_PAR_Y_SPEED, _rigidbody ? _rigidbody->Velocity().y : 0.0f);
  // Reads the field and not IsInvincible(), so a hero set never to be hurt does not look hurt all
  // the time.
  animator->SetBool(ANIMATOR_STATE_PAR_HURT, _isInvincible && _currentHeroId == _startHeroId);
}

HeroState HeroActor::CurrentState() const {
  const engine::Node& node = GetNode();
  const engine::Vec3 position = node.Position();
  const engine::Vec3 scale = node.LocalScale();
  return HeroState{{position.x, position.y},
                   {scale.x, scale.y},
                   _bodyRenderer ? _bodyRenderer->SpriteId() : engine::SpriteName()};
}

void HeroActor::SetSpeedScale(float v) {
  if (_moveBehaviour) _moveBehaviour->SetSpeedScale(v);
  // The body has three speeds, while the movement gets the factor itself: 1.5 plays at 2, 0.7 at
  // 0.5, and exactly 1 stays 1.
  if (_bodyAnimator) _bodyAnimator->SetSpeed(v > 1.0f ? 2.0f : (v < 1.0f ? 0.5f : v));
}

void HeroActor::OnSpeedCurse(Actor& curse) {
  if (!_CursePosition) return;
  engine::Node& curseNode = curse.GetNode();
  curseNode.SetParent(_CursePosition.Get(), false);
  // Set after the new parent, since it is relative to it: zero puts the curse right on
  // _CursePosition.
  curseNode.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void HeroActor::OnTriggerEnter2D(engine::Collider2D& other) {
  Actor* actor = other.GetNode().GetComponent<Actor>();
  if (actor == nullptr) return;
  // Entries whose actor is gone are dropped first, so destroyed actors do not pile up in the list.
  std::erase_if(_touchingActors, [](const auto& entry) { return !entry.first; });
  auto found = std::find_if(_touchingActors.begin(), _touchingActors.end(),
                            [actor](const auto& entry) { return entry.first == actor; });
  // With body and foot both in the same mob the count goes from 1 to 2, and the base class hears
  // only of the first contact.
  if (found != _touchingActors.end()) {
    ++found->second;
    return;
  }
  _touchingActors.emplace_back(actor, 1);
  Actor::OnTriggerEnter2D(other);
}

void HeroActor::OnTriggerExit2D(engine::Collider2D& other) {
  Actor* actor = other.GetNode().GetComponent<Actor>();
  // Only the matching entry is counted down: 2 becomes 1 and stays, 1 becomes 0 and is erased, so
  // the next touch counts as a new one. Entries of vanished actors go at the same time.
  std::erase_if(_touchingActors, [actor](auto& entry) {
    return !entry.first || (entry.first == actor && --entry.second <= 0);
  });
}

void HeroActor::InteractWithAnotherActor(Actor& other) {
  switch (other.Type()) {
    case ActorType::SHADOW:
    case ActorType::FLY_MOB:
    case ActorType::MOB_MINION:
    case ActorType::MOB:
      hitByMob(other);
      break;
    default:
      // Pickups react to the hero themselves.
      break;
  }
}

void HeroActor::hitByMob(Actor& mob) {
  const ActorState* mobState = mob.CurrentActorState();
  const bool mobIsLive = mobState != nullptr && mobState->IsState(STATE_ALIVE);
  // Both sides must be in ALIVE. A mob frozen by the hero's death or transformation is in another
  // state, so touching it costs nothing.
  if (!mobIsLive || !IsAlive() || IsInvincible()) return;
  // The life is taken before the event and the outcome decided after it, so an observer that asks
  // for Life() gets the new count. A hero in another form with 2 lives drops to 1 and returns to
  // its own form; one with 1 life dies in whatever form it has.
  setLife(_life - 1);
  engine::Log::Warning("[{1:.4f}] LIFE: {0}", _life, engine::Time::realtimeSinceStartup());
  VekControlCenter::Instance().FireEvent(EVENT_HIT, static_cast<Actor*>(this));
  if (_life <= 0) {
    Dead();
  } else if (_currentHeroId != _startHeroId) {
    // Back to the own form, invincible for a while.
    _currentHeroId = _startHeroId;
    switchState(createTransformState());
  }
}

void HeroActor::OnEnterDeadState() {
  Actor::OnEnterDeadState();
  if (engine::Animator* animator = _bodyAnimator.Get()) {
    // Game time stops on the hero's death; the death animation still plays.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
    // An air jump pressed in the step of the hit would leave its trigger pending, and the jump's
    // any-state transition would then take the hero out of its death before it could end.
    animator->ResetTrigger(ANIMATOR_STATE_PAR_DOUBLE_JUMP);
    animator->SetTrigger(ANIMATOR_STATE_PAR_DEAD);
  }
  AudioController::Play(SoundEnum::GAMEPLAY_HERO_DIE_05);
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->AddHeroKilled();
}

void HeroActor::onEnterAnimationDeadDoneState() {
  onDeadDone();
}

void HeroActor::onDeadDone() {
  // The time mode is put back before the event is fired. A revival started by an observer sets
  // unscaled time again, and a reset after the event would undo that.
  if (_bodyAnimator) _bodyAnimator->SetUpdateMode(engine::AnimatorUpdateMode::NORMAL);
  VekControlCenter::Instance().FireEvent(EVENT_DEAD_DONE, std::any(static_cast<Actor*>(this)));
}

void HeroActor::Revive() {
  // The life is added before the state changes, so observers of the revive event find the new
  // count: 0 after a death becomes 1.
  setLife(_life + 1);
  switchState(createReviveState());
}

std::unique_ptr<ActorState> HeroActor::createReviveState() {
  auto state = createActorState(std::string(STATE_REVIVE));
  // The handlers are virtual, so a subclass changes them by overriding. The state keeps a bare
  // this and must not outlive the hero.
  state->OnEnter = [this] { OnEnterReviveState(); };
  state->OnExit = [this] { OnExitReviveState(); };
  return state;
}

void HeroActor::OnEnterReviveState() {
  if (engine::Animator* animator = _bodyAnimator.Get()) {
    // Lets the revival play even while game time stands still, as the death animation does.
    // OnExitReviveState puts normal time back.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
    animator->SetTrigger(ANIMATOR_STATE_PAR_REVIVE);
  }
  AudioController::Play(SoundEnum::GAMEPLAY_HERO_BORN_14);
  VekControlCenter::Instance().FireEvent(EVENT_REVIVE, std::any(static_cast<Actor*>(this)));
}

void HeroActor::onExitAnimationReviveState() {
  // Only the revival's own animation ends it.
  const ActorState* state = currentState();
  if (state != nullptr && state->IsState(STATE_REVIVE)) GoAlive();
}

void HeroActor::OnExitReviveState() {
  if (_bodyAnimator) _bodyAnimator->SetUpdateMode(engine::AnimatorUpdateMode::NORMAL);
  // Comes before the event, because mobs return to ALIVE on it and can hurt again from then on.
  beInvincibleForAWhile();
  VekControlCenter::Instance().FireEvent(EVENT_REVIVE_DONE, std::any(static_cast<Actor*>(this)));
}

// Each window clears the flag when its own call fires; a later window does not extend an
// earlier one.
void HeroActor::beInvincibleForAWhile() {
  _isInvincible = true;
  ComponentExtension::StartDelayedCall(
      *this, [this] { _isInvincible = false; }, INVINCIBLE_DURATION);
}

void HeroActor::PowerUp(std::int32_t heroId) {
  if (heroId == _currentHeroId) return;
  // Compared before the form is overwritten, so only leaving the own form brings a life: 1 becomes
  // 2, and a further form taken after that adds none.
  if (_currentHeroId == _startHeroId) setLife(_life + 1);
  _currentHeroId = heroId;
  switchState(createTransformState());
}

void HeroActor::ChangeTo(std::int32_t heroId) {
  if (heroId == _currentHeroId) return;
  // The id changes at once, but the body shows the new form only when the delayed call of
  // TRANSFORM runs.
  _currentHeroId = heroId;
  switchState(createTransformState());
}

void HeroActor::HeroTransform() {
  // With the id unchanged, the delayed call sets the controller of the same form again.
  switchState(createTransformState());
}

std::unique_ptr<ActorState> HeroActor::createTransformState() {
  auto state = createActorState(std::string(STATE_TRANSFORM));
  state->OnEnter = [this] { OnEnterTransformState(); };
  state->OnExit = [this] { OnExitTransformState(); };
  return state;
}

void HeroActor::OnEnterTransformState() {
  if (_tranformEffectAnimator && _tranformEffectAnimator->IsInitialized()) {
    _tranformEffectAnimator->Play(ANIMATOR_STATE_SMOKE);
  }
  AudioController::Play(SoundEnum::GAMEPLAY_HERO_BORN_14);
  VekControlCenter::Instance().FireEvent(EVENT_TRANSFORM, std::any(static_cast<Actor*>(this)));
  _isInvincible = true;
  // Each entry takes a new number and its call keeps a copy. If a second transformation starts
  // within the 0.1 s, the first call holds 1, finds 2 and returns, and the second one finishes.
  const std::uint32_t serial = ++_transformSerial;
  ComponentExtension::StartDelayedCall(
      *this,
      [this, serial] {
        // A later transformation, or a revival, took over meanwhile: that one finishes.
        const ActorState* state = currentState();
        if (serial != _transformSerial || state == nullptr || !state->IsState(STATE_TRANSFORM)) {
          return;
        }
        // The new form is shown before the hero leaves TRANSFORM, so it is already in place when
        // the done event is fired.
        showCurrentForm();
        GoAlive();
      },
      TRANSFORM_DELAY);
}

void HeroActor::showCurrentForm() {
  engine::Animator* animator = _bodyAnimator.Get();
  if (animator == nullptr) return;
  animator->SetController(heroAnimator(_currentHeroId));
  // Goes straight to the run, whatever state the new controller would start in.
  if (animator->IsInitialized()) animator->Play(ANIMATOR_STATE_RUN);
}

void HeroActor::OnExitTransformState() {
  // Starts the timed window that ends the invincibility set on entry, before the event wakes the
  // mobs.
  beInvincibleForAWhile();
  VekControlCenter::Instance().FireEvent(EVENT_TRANSFORM_DONE, std::any(static_cast<Actor*>(this)));
}

void HeroActor::onEnterAnimationTransformState() {
  // Only logged: the delayed call ends the transformation, not the animation.
  engine::Log::Debug("Transform begin: {0:.4f}", engine::Time::realtimeSinceStartup());
}

void HeroActor::onExitAnimationTransformState() {
  engine::Log::Debug("Transform done: {0:.4f}", engine::Time::realtimeSinceStartup());
}
