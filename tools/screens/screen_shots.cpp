/*
 * Lists the screens to photograph, each with a name, the stage to start in or none for the home
 * screen, and the steps that bring the screen up in a fresh session. The steps fire events, tap
 * keys or end the run with a shadow, then let frames pass until the screen has settled. A step
 * function returns false and fills in the error when its screen does not come. The helpers look up
 * the current scene, hero and counter through global accessors, so they work only once the
 * session's game is running.
 */
#include "screen_shots.h"

#include <cstdint>

#include "actors/hero_actor.h"
#include "actors/mob_actor.h"
#include "app/game_application.h"
#include "app/game_scene.h"
#include "bot/autoplay_session.h"
#include "bus/event_names.h"
#include "data/game_data.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "play/i_shadow_actor.h"
#include "ui/ui_base.h"

namespace {

// Time for a popup to settle after it is opened.
constexpr float POPUP_SECONDS = 0.8f;
constexpr int FIRST_STAGE = 0;
// The retry's price and some to spare.
constexpr std::int64_t SPARE_MONEY = 100;
constexpr std::int32_t RESULT_SCORE = 57;

// In a run: a shadow of the hero every so often, up to a number, and the boss once; the hero is
// never hurt, so the bot plays on among them.
class RunCrowd : public engine::Component {
 public:
  // The shadows are due at 0.8, 1.6, 2.4 and 3.2 s and the boss at 1.2 s, so the whole crowd is in
  // before the run's picture at 4.6 s.
  static constexpr int SHADOWS = 4;
  static constexpr float SHADOW_SECONDS = 0.8f;
  static constexpr float BOSS_SECONDS = 1.2f;

  void Update() override {
    HeroActor* hero = HeroActor::ActiveHero();
    GameCounter* counter = GameCounter::CurrentGame();
    ActorFactory* factory = ActorFactory::Instance();
    // Without a living hero the clock below stands still, so the times count from when the run is
    // really under way.
    if (hero == nullptr || !hero->IsAlive() || counter == nullptr || factory == nullptr) return;
    hero->SetNeverHurt(true);
    _seconds += engine::Time::deltaTime();
    const engine::Node& heroNode = hero->GetNode();
    // The next shadow is due at its number times 0.8 s: with two made, the third waits for 2.4 s.
    if (_shadows < SHADOWS && _seconds >= SHADOW_SECONDS * static_cast<float>(_shadows + 1)) {
      Actor* made = factory->CreateActor<Actor>(ActorType::SHADOW);
      if (auto* shadow = dynamic_cast<IShadowActor*>(made)) {
        made->GetNode().SetPosition(heroNode.Position());
        made->GetNode().SetLocalScale(heroNode.LocalScale());
        counter->AddShadow(*shadow);
      }
      // Counted even if the factory made none, so a failure is not tried again on each frame.
      ++_shadows;
    }
    if (!_boss && _seconds >= BOSS_SECONDS) {
      // Set before the boss is made, so a failed attempt is not repeated.
      _boss = true;
      if (auto* mob = dynamic_cast<MobActor*>(factory->CreateActor<Actor>(ActorType::FLY_MOB))) {
        mob->GetNode().SetPosition(heroNode.Position() + engine::Vec3{2.0f, 2.5f, 0.0f});
        mob->StartFollowHero(hero, mob->DelayMove());
      }
    }
  }

 private:
  float _seconds = 0.0f;
  int _shadows = 0;
  bool _boss = false;
};

// Looked up anew for each use, because the active scene can change between frames. Null when there
// is no application or another kind of scene is active.
GameScene* gameScene() {
  const GameApplication* app = GameApplication::Instance();
  return app != nullptr ? dynamic_cast<GameScene*>(app->ActiveScene()) : nullptr;
}

bool shown(const UIBase* screen) {
  return screen != nullptr && screen->GetNode().ActiveInHierarchy();
}

// Needs a running application, so call it from a shot's steps and not while the list is built.
GameData& account() {
  return GameApplication::Instance()->CurrentAccount();
}

// The lambda keeps a view of the event name and not a copy, so the name must outlive the list; the
// callers pass the UIEvents constants. The first second lets the home screen settle before the
// popup opens.
ScreenShot homePopup(std::string name, std::string_view event) {
  return {std::move(name), std::nullopt, true, [event](ScreenSession& session, std::string&) {
            session.Seconds(1.0f);
            session.Fire(event);
            session.Seconds(POPUP_SECONDS);
            return true;
          }};
}

// A shadow wakes where the hero stands still and, replaying the hero's path, catches it: the
// scene offers the retry or ends the run.
bool die(ScreenSession& session, std::string& error) {
  HeroActor* hero = HeroActor::ActiveHero();
  GameCounter* counter = GameCounter::CurrentGame();
  ActorFactory* factory = ActorFactory::Instance();
  if (hero == nullptr || counter == nullptr || factory == nullptr) {
    error = "no run to end";
    return false;
  }
  Actor* made = factory->CreateActor<Actor>(ActorType::SHADOW);
  // If no shadow comes of this, the wait below runs out and reports that the hero never died.
  if (auto* shadow = dynamic_cast<IShadowActor*>(made)) {
    made->GetNode().SetPosition(hero->GetNode().Position());
    counter->AddShadow(*shadow);
  }
  if (session.Until([hero] { return !hero->IsAlive(); }, 10.0f)) return true;
  error = "the hero never died";
  return false;
}

// Takes the scene's getter as a member pointer, so one helper serves both the retry panel and the
// result. The getter is called again before each frame, as the panel may not exist yet at the
// first check.
bool untilShown(ScreenSession& session, UIBase* (GameScene::*screen)() const, const char* what,
                std::string& error) {
  if (session.Until(
          [&] {
            GameScene* scene = gameScene();
            return scene != nullptr && shown((scene->*screen)());
          },
          5.0f)) {
    // The panel counts as shown from its first active frame, so it gets the same time as a popup
    // to settle.
    session.Seconds(POPUP_SECONDS);
    return true;
  }
  error = std::string("the ") + what + " never showed";
  return false;
}

}  // namespace

std::vector<ScreenShot> AllScreenShots() {
  std::vector<ScreenShot> shots;
  shots.push_back({"home", std::nullopt, true, [](ScreenSession& session, std::string&) {
                     // Until the shadow's first run has passed the menu.
                     session.Seconds(7.5f);
                     return true;
                   }});
  shots.push_back(homePopup("stage_select", UIEvents::EVENT_GAME_MODE));
  shots.push_back(homePopup("records", UIEvents::EVENT_RANKING));
  shots.push_back(homePopup("shop", UIEvents::EVENT_SHOP));
  shots.push_back(homePopup("settings", UIEvents::EVENT_SETTINGS));
  shots.push_back(homePopup("recordings", UIEvents::EVENT_REPLAYS));
  shots.push_back(homePopup("leaderboard", UIEvents::EVENT_LEADERBOARD));
  shots.push_back({"quit", std::nullopt, true, [](ScreenSession& session, std::string&) {
                     session.Seconds(1.0f);
                     session.Tap(engine::Key::ESCAPE);
                     session.Seconds(POPUP_SECONDS);
                     return true;
                   }});
  shots.push_back({"run", FIRST_STAGE, true, [](ScreenSession& session, std::string&) {
                     AutoplayOptions bot;
                     // Far longer than the 4.6 s used here, so the bot's own limit does not end
                     // the run before the picture.
                     bot.runSeconds = 1.0e6f;
                     // Swallows the bot's report lines.
                     bot.writeLine = [](const std::string&) {};
                     AutoplaySession::Install(session.Engine(), std::move(bot));
                     session.Engine().CreateNode("RunCrowd").AddComponent<RunCrowd>();
                     session.Seconds(4.6f);
                     return true;
                   }});
  shots.push_back({"pause", FIRST_STAGE, true, [](ScreenSession& session, std::string& error) {
                     session.Seconds(2.0f);
                     // The heads-up display's own pause panel, as the back key opens it.
                     session.Tap(engine::Key::ESCAPE);
                     // The session counts frames and not game time, so this wait passes even
                     // though the game's clock is stopped.
                     session.Seconds(POPUP_SECONDS);
                     // A time scale of 0 is the proof that the key opened the pause.
                     if (engine::Time::timeScale() == 0.0f) return true;
                     error = "the run never paused";
                     return false;
                   }});
  shots.push_back({"retry", FIRST_STAGE, true, [](ScreenSession& session, std::string& error) {
                     // Added before the hero dies, so the retry panel finds the money when it
                     // opens.
                     account().Inventory().AddMoney(SPARE_MONEY);
                     // Long enough for an advert to load, so both ways to retry are offered.
                     session.Seconds(3.0f);
                     return die(session, error) &&
                            untilShown(session, &GameScene::ActiveRetryUI, "retry panel", error);
                   }});
  shots.push_back({"advert", FIRST_STAGE, true, [](ScreenSession& session, std::string& error) {
                     // A retry paid by watching the advert, which the result screen then shows.
                     session.Seconds(3.0f);
                     // The panel is awaited only if the hero died, so the error names the first
                     // step that failed.
                     if (!die(session, error) ||
                         !untilShown(session, &GameScene::ActiveRetryUI, "retry panel", error)) {
                       return false;
                     }
                     session.Fire(UIEvents::EVENT_RETRY_BY_ADS);
                     // Past the revival and its blinking.
                     session.Seconds(4.0f);
                     // The second death is reached with a fresh lookup of the hero, and this time
                     // the result is expected straight away, the retry being used up.
                     return die(session, error) &&
                            untilShown(session, &GameScene::ActiveResultUI, "result", error);
                   }});
  shots.push_back({"result", FIRST_STAGE, true, [](ScreenSession& session, std::string& error) {
                     session.Seconds(2.0f);
                     if (GameCounter* counter = GameCounter::CurrentGame()) {
                       // Set before the death, so the result screen has this score to show.
                       counter->SetScore(RESULT_SCORE);
                     }
                     if (!die(session, error)) return false;
                     // A new account cannot pay for the retry; the advert's offer is declined.
                     session.Until(
                         [] {
                           GameScene* scene = gameScene();
                           return scene != nullptr &&
                                  (shown(scene->ActiveRetryUI()) || shown(scene->ActiveResultUI()));
                         },
                         5.0f);
                     // Either panel may have come up. The retry offer is declined after it has
                     // settled; if the result is already there, nothing is fired. If neither came,
                     // the wait below reports it.
                     if (GameScene* scene = gameScene(); scene && shown(scene->ActiveRetryUI())) {
                       session.Seconds(POPUP_SECONDS);
                       session.Fire(UIEvents::EVENT_NO_RETRY);
                     }
                     return untilShown(session, &GameScene::ActiveResultUI, "result", error);
                   }});
  return shots;
}
