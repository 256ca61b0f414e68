/*
 * Checks the run's visual effects and the arrows at the edges of the view. Bus events and taken
 * coins reach GameEffects, which starts bursts in the particle pool, a screen flash and a short
 * freeze of game time. The camera kick and the edge markers are tested by themselves, the markers
 * against a camera and actors placed in and out of its view. Time scale, random generator,
 * preferences and bus are shared, so several tests check or restore what they touch.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "actors/mob_actor.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "pickup_world.h"
#include "services/settings/player_settings.h"
#include "world/effects/camera_kick.h"
#include "world/effects/edge_markers.h"
#include "world/effects/effect_styles.h"
#include "world/effects/game_effects.h"
#include "world/effects/hit_stop.h"
#include "world/effects/particle_pool.h"
#include "world/effects/screen_flash.h"
#include "world/pickups/pickup_actor.h"

namespace {

// The run's effects on a headless stage: the pool, the freeze-frame and the flash behind the
// observer, as the game scene wires them.
class EffectsTest : public PickupWorld {
 protected:
  void SetUp() override {
    PickupWorld::SetUp();
    engine::Node& node = engine.CreateNode("Effects");
    pool = &node.AddComponent<ParticlePool>();
    stop = &node.AddComponent<HitStop>();
    engine::Node& canvas = engine.CreateNode("Canvas");
    flash = &canvas.AddComponent<ScreenFlash>();
    flash->_Veil = &canvas.CreateChild("Veil").AddComponent<engine::UIImage>();
    effects = &node.AddComponent<GameEffects>();
    // The observer reaches its three helpers through these fields, so they are set before any
    // event is fired.
    effects->_Particles = pool;
    effects->_HitStop = stop;
    effects->_Flash = flash;
  }
  // Tests here freeze, pause or slow the game, and the time scale is static, so it is put back to
  // normal speed.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // A trigger pickup at the point, born at the next step.
  PickupActor& AddCoin(engine::Vec2 at) {
    engine::Node& node = engine.CreateNode("Coin");
    node.SetPosition({at.x, at.y, 0.0f});
    auto& trigger = node.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(0.25f);
    trigger.SetTrigger(true);
    auto& coin = node.AddComponent<PickupActor>();
    coin.SetType(ActorType::PICKUP);
    return coin;
  }
  static void Fire(std::string_view name, Actor& actor) {
    // The event's body is held as std::any, which gives a value back only as the exact type put
    // in, so it must go in as an Actor pointer and not as one to a derived class.
    VekControlCenter::Instance().FireEvent(name, static_cast<Actor*>(&actor));
  }
  // Every sprite of the pool that still draws.
  std::size_t DrawnParticles() const {
    std::size_t drawn = 0;
    // Counted from the sprites and not from the pool's own count, so a particle that was freed but
    // still draws is noticed.
    for (const auto* sprite : pool->GetNode().GetComponentsInChildren<engine::SpriteRenderer>()) {
      drawn += sprite->Enabled() ? 1 : 0;
    }
    return drawn;
  }

  ParticlePool* pool = nullptr;
  HitStop* stop = nullptr;
  ScreenFlash* flash = nullptr;
  GameEffects* effects = nullptr;
};

TEST_F(EffectsTest, ATakenCoinBurstsAndTheSparksEndAndFreeThemselvesWithoutTheGamesDraws) {
  AddHero({0.0f, 0.0f});
  PickupActor& taken = AddCoin({0.0f, 0.0f});
  PickupActor& missed = AddCoin({4.0f, 0.0f});
  Steps();
  const std::uint64_t drawsBefore = engine::Random::Shared().Draws();
  // The coin is made live by hand. It lies on the hero, so the next steps have it taken; the other
  // coin, 4 units away, is never touched.
  taken.OnEnterAnimationState(nullptr, "Alive");
  Steps(2);
  const auto sparks = static_cast<std::size_t>(EffectStyles::CoinSparks().count);
  EXPECT_EQ(pool->LiveCount(), sparks);
  EXPECT_EQ(DrawnParticles(), sparks);

  // A pickup that goes without the hero taking it leaves quietly.
  missed.Dead();
  Steps();
  EXPECT_EQ(pool->LiveCount(), sparks);

  // A second outlasts the sparks, so both counts must be back at zero.
  Seconds(1.0);
  EXPECT_EQ(pool->LiveCount(), 0u);
  EXPECT_EQ(DrawnParticles(), 0u) << "a spent particle hides";
  EXPECT_EQ(engine::Random::Shared().Draws(), drawsBefore)
      << "the effects draw from a generator of their own";

  // Spent particles are free again: a full pool keeps serving bursts.
  for (int i = 0; i < 40; ++i) {
    pool->Burst(EffectStyles::PrizeSparks(), {});
    Seconds(1.0);
  }
  EXPECT_EQ(pool->LiveCount(), 0u);
  // With no time between them, these forty bursts ask for more particles than the pool has, and
  // the live count must stop exactly at its capacity.
  for (int i = 0; i < 40; ++i) pool->Burst(EffectStyles::PrizeSparks(), {});
  EXPECT_EQ(pool->LiveCount(), ParticlePool::CAPACITY) << "a full pool skips the rest";
}

TEST_F(EffectsTest, EachMomentOnTheBusRaisesItsBurst) {
  AddHero({0.0f, 0.0f});
  Steps();
  // Expected numbers are read from the styles, so retuning a burst doesn't break the table. The
  // cast matches the type of the pool's count.
  const auto count = [](const BurstStyle& style) { return static_cast<std::size_t>(style.count); };
  const struct {
    std::string_view event;
    ActorType actor;
    std::size_t particles;
  } cases[] = {
      {ShadowActorEvents::EVENT_AWAKE, ActorType::SHADOW, count(EffectStyles::WakeShimmer())},
      {ActorEvents::EVENT_DEAD, ActorType::SHADOW, count(EffectStyles::DeathShards())},
      {ActorEvents::EVENT_DEAD, ActorType::MOB_MINION, count(EffectStyles::DeathShards())},
      {FlyMobEvents::EVENT_DEAD, ActorType::FLY_MOB, count(EffectStyles::DeathShards())},
      // The boss's traps and signs go without shards.
      {ActorEvents::EVENT_DEAD, ActorType::UNKNOWN, 0},
      {HeroActorEvents::EVENT_HIT, ActorType::HERO, count(EffectStyles::HitStars())},
      // A pickup's death bursts only when the hero took it.
      {PickupActorEvents::EVENT_DEAD, ActorType::PICKUP, 0},
  };
  for (const auto& c : cases) {
    engine::Node& node = engine.CreateNode("Actor");
    auto& actor = node.AddComponent<Actor>();
    actor.SetType(c.actor);
    // Cleared before each event, so the count belongs to this case alone; no frame runs in
    // between, so no particle can expire either.
    pool->Clear();
    Fire(c.event, actor);
    EXPECT_EQ(pool->LiveCount(), c.particles)
        << c.event << " of type " << static_cast<int>(c.actor);
  }
  // Landing carries the length of the fall in seconds. A short drop of 0.05 s raises no dust, one
  // of 0.6 s does; both pairs need the same types for the loop to accept them.
  for (const auto& [fall, dust] :
       {std::pair{0.05f, std::size_t{0}}, std::pair{0.6f, count(EffectStyles::LandingDust())}}) {
    pool->Clear();
    VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_LAND, fall);
    EXPECT_EQ(pool->LiveCount(), dust) << "a fall of " << fall << " s";
  }
}

TEST_F(EffectsTest, ASurvivedHitFlashesAndFreezesGameTimeForItsFramesOnly) {
  HeroActor& hero = AddHero({0.0f, 0.0f});
  Steps();
  // The flash and the freeze are for a hit the hero survives, so the test first makes sure there
  // is life left.
  ASSERT_GT(hero.Life(), 0);
  Fire(HeroActorEvents::EVENT_HIT, hero);
  EXPECT_TRUE(flash->IsShowing());
  EXPECT_TRUE(flash->_Veil->GetNode().ActiveSelf());

  int frozen = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const double before = engine::Time::time();
    Steps();
    // A frame counts as frozen when game time reads the same after it as before, which needs no
    // look inside HitStop.
    frozen += engine::Time::time() == before ? 1 : 0;
  }
  EXPECT_EQ(frozen, GameEffects::HIT_STOP_FRAMES);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Seconds(1.0);
  EXPECT_FALSE(flash->IsShowing());
  EXPECT_FALSE(flash->_Veil->GetNode().ActiveSelf()) << "a spent flash hides";
}

TEST_F(EffectsTest, AFreezeNeverUndoesAPause) {
  // Asked while the run is paused: dropped, and the pause stays.
  engine::Time::SetTimeScale(0.0f);
  stop->Freeze(3);
  // Ten steps are well past the three asked for. A freeze that had been accepted would by now have
  // set the time going and ended the pause.
  Steps(10);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(stop->IsFreezing());

  // A freeze whose world someone set going again meanwhile leaves their time scale.
  engine::Time::SetTimeScale(1.0f);
  stop->Freeze(6);
  Steps(2);
  ASSERT_TRUE(stop->IsFreezing());
  // The scale changes while the freeze still has frames left. When it ends it must notice this and
  // leave 0.5, not put back the 1 it began with.
  engine::Time::SetTimeScale(0.5f);
  Steps(10);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST(CameraKickTest, TheRumbleFollowsTheScreenShakeSettingAndEndsWhereItBegan) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("camera-kick-test-" + std::to_string(getpid()));
  engine::PlayerPrefs::Shared().Open(folder);
  for (const bool shakeOn : {true, false}) {
    // Each setting gets an engine of its own, so the second pass starts with a new scene and
    // camera.
    engine::Engine engine;
    PlayerSettings::SetScreenShake(shakeOn);
    engine::Node& camera = engine.CreateNode("Camera");
    camera.SetPosition({1.5f, 2.0f, -10.0f});
    auto& kick = camera.AddComponent<CameraKick>();
    const std::uint64_t draws = engine::Random::Shared().Draws();
    kick.Kick(0.2f, 0.5f);
    float widest = 0.0f;
    // Forty frames last about 0.67 s, long enough for the kick to be over when its offset is
    // checked.
    for (int frame = 0; frame < 40; ++frame) {
      engine.RunFrame(1.0 / 60.0);
      widest = std::max(widest, std::abs(camera.Position().x - 1.5f));
      // The kick moves the camera sideways alone, so the height never changes.
      EXPECT_FLOAT_EQ(camera.Position().y, 2.0f);
    }
    if (shakeOn) {
      EXPECT_GT(widest, 0.05f);
      EXPECT_LE(widest, 0.2f);
    } else {
      EXPECT_EQ(widest, 0.0f) << "screen shake off: the camera never moves";
    }
    EXPECT_FALSE(kick.IsRunning());
    EXPECT_EQ(kick.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(camera.Position().x, 1.5f);
    EXPECT_EQ(engine::Random::Shared().Draws(), draws) << "the rumble has its own generator";

    // Over a landing shake, which sets the whole position each frame, both end where they began.
    kick.Kick(0.2f, 0.3f);
    // One frame runs first, so the landing shake starts in the middle of the kick, when x may
    // already be off its 1.5. Its own strength is vertical, so a lasting error in x would come
    // from the two overlapping.
    engine.RunFrame(1.0 / 60.0);
    engine::ShakeSettings landing;
    landing.duration = 0.1f;
    landing.strength = {0.0f, 0.3f, 0.0f};
    engine::Tweens::ShakePosition(camera, landing);
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(camera.Position().x, 1.5f);
    EXPECT_FLOAT_EQ(camera.Position().y, 2.0f);
  }
  // Closed before the folder is removed, so the preferences no longer use it.
  engine::PlayerPrefs::Shared().Close();
  std::filesystem::remove_all(folder);
}

// A patrolling mob as the factory would make one; alive only when told.
class TestThreat : public MobActor {
 public:
  using MobActor::GoAlive;
};

class EdgeMarkerTest : public PickupWorld {
 protected:
  void SetUp() override {
    PickupWorld::SetUp();
    // From 10 units back the view spans about 5.9 units of height around y = 0.
    engine::Node& camera = engine.CreateNode("Camera");
    // The view's edges therefore lie near y = 2.95 and y = -2.95, the limits the positions in
    // these tests are chosen around.
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>();
    markers = &engine.CreateNode("Markers").AddComponent<EdgeMarkers>();
  }
  Actor& Add(ActorType type, engine::Vec2 at) {
    engine::Node& node = engine.CreateNode("Actor");
    node.SetPosition({at.x, at.y, 0.0f});
    Actor* actor = nullptr;
    if (type == ActorType::PICKUP) {
      actor = &node.AddComponent<PickupActor>();
    } else {
      // Every type but PICKUP becomes a TestThreat, which is what makes the cast in the threat
      // test valid.
      actor = &node.AddComponent<TestThreat>();
    }
    actor->SetType(type);
    return *actor;
  }

  EdgeMarkers* markers = nullptr;
};

TEST_F(EdgeMarkerTest, AnArrowShowsForWhatIsOutOfViewAndNotForWhatIsInIt) {
  // At y = -6 this coin is below the view, while the next one, at y = 1, is inside it: two are
  // tracked and one gets an arrow.
  Add(ActorType::PICKUP, {1.0f, -6.0f});
  Add(ActorType::PICKUP, {0.5f, 1.0f});
  Steps(2);
  ASSERT_EQ(markers->TrackedCount(), 2u);
  ASSERT_EQ(markers->ShownCount(), 1u);
  const EdgeMarkers::Marker below = markers->ShownMarker(0);
  EXPECT_EQ(below.kind, EdgeMarkers::Kind::COIN);
  EXPECT_FALSE(below.above);
  EXPECT_FLOAT_EQ(below.x, 1.0f);
  EXPECT_GT(below.y, -2.95f) << "the arrow sits inside the view's bottom edge";
  EXPECT_LT(below.y, -2.0f);

  // A coin far to the side and above: its arrow is at the top, kept inside the view.
  Actor& high = Add(ActorType::PICKUP, {40.0f, 9.0f});
  Steps(2);
  ASSERT_EQ(markers->ShownCount(), 2u);
  EXPECT_TRUE(markers->ShownMarker(1).above);
  // The coin is at x = 40, so an arrow that simply copied its x would be far outside the view.
  EXPECT_LT(markers->ShownMarker(1).x, 5.3f);

  // Taken or gone, it is forgotten.
  high.Dead();
  Steps(2);
  EXPECT_EQ(markers->ShownCount(), 1u);
}

TEST_F(EdgeMarkerTest, AThreatShowsOnlyWhileLiveAndBeforeCoins) {
  Add(ActorType::PICKUP, {-2.0f, 7.0f});
  auto& shadow = static_cast<TestThreat&>(Add(ActorType::SHADOW, {2.0f, 7.0f}));
  Steps(2);
  ASSERT_EQ(markers->ShownCount(), 1u) << "a shadow still waiting is no threat yet";
  EXPECT_EQ(markers->ShownMarker(0).kind, EdgeMarkers::Kind::COIN);

  shadow.GoAlive();
  Steps(1);
  ASSERT_EQ(markers->ShownCount(), 2u);
  // The coin was added first, yet the threat comes first in the list.
  EXPECT_EQ(markers->ShownMarker(0).kind, EdgeMarkers::Kind::THREAT);
  EXPECT_EQ(markers->ShownMarker(1).kind, EdgeMarkers::Kind::COIN);

  // Standing just below the view, a shadow's head still shows: no arrow; a coin there is gone.
  shadow.GetNode().SetPosition({2.0f, -3.5f, 0.0f});
  Steps(1);
  // At -3.5 the shadow stands about half a unit below the edge and gets no arrow, so the one left
  // belongs to the coin above the view. At -4.5 it is far enough down to get one again.
  ASSERT_EQ(markers->ShownCount(), 1u);
  EXPECT_EQ(markers->ShownMarker(0).kind, EdgeMarkers::Kind::COIN);
  shadow.GetNode().SetPosition({2.0f, -4.5f, 0.0f});
  Steps(1);
  EXPECT_EQ(markers->ShownCount(), 2u);
}

TEST_F(EdgeMarkerTest, CrowdedArrowsMergeAndNeverRunOut) {
  // The 200 coins share 50 places from x = 0 to 0.98, so they are merged into a few arrows instead
  // of using one each.
  for (int i = 0; i < 200; ++i) Add(ActorType::PICKUP, {static_cast<float>(i % 50) * 0.02f, -8.0f});
  Steps(2);
  EXPECT_EQ(markers->ShownCount(), 3u) << "coins a unit apart in all: three arrows";
  // Spread along both edges, more than there are arrows.
  for (int i = 0; i < 50; ++i) {
    // Even numbers go below and odd ones above, 25 on each side, half a unit apart from x = -5 to
    // 7.
    Add(ActorType::PICKUP, {-5.0f + static_cast<float>(i / 2) * 0.5f, i % 2 == 0 ? -8.0f : 8.0f});
  }
  Steps(2);
  // With more places than arrows the count stops at exactly MARKER_COUNT, so the surplus is left
  // out.
  EXPECT_EQ(markers->ShownCount(), EdgeMarkers::MARKER_COUNT);
}

}  // namespace
