/*
 * Defines the string keys by which code that fires an event or executes a command meets the code
 * that listens for it on the bus. Nothing here runs: a name is passed to FireEvent or
 * ExecuteCommand and looked up in a map there, so both sides must use exactly the same text.
 * Matching covers the whole string, and the dots carry no hierarchy for the bus. Going through a
 * constant turns a misspelling into a compile error instead of an event that nobody receives. The
 * views point at string literals, which live as long as the program, so they can be kept without
 * copying.
 */
#pragma once

#include <string_view>

// Every event and command name on the bus, grouped by the class that owns it. An owning class
// inherits its group (class HeroActor : ..., public HeroActorEvents), so each name is spelled once.

struct ActorEvents {
  // EVENT_BORN and EVENT_DEAD recur in other groups with different text. A class that gets two
  // groups, directly or through a base, must qualify the name, as in HeroActorEvents::EVENT_DEAD,
  // or pick one with a using-declaration; otherwise the use is ambiguous and does not compile.
  static constexpr std::string_view EVENT_BORN = "Event.Actor.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Actor.Dead";
};

// The bus knows nothing of class inheritance: an observer of "Event.Actor.Dead" is not called for
// "Event.Hero.Dead". If both audiences are to hear of a death, both names have to be fired.
struct HeroActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.Hero.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Hero.Dead";
  // A key of its own, not a sub-event of "Event.Hero.Dead". Used as the closure of a
  // VekSimpleCommand, it keeps that command waiting through "Event.Hero.Dead" and ends it only
  // when this exact name is delivered.
  static constexpr std::string_view EVENT_DEAD_DONE = "Event.Hero.Dead.Done";
  static constexpr std::string_view EVENT_REVIVE = "Event.Hero.Revive";
  static constexpr std::string_view EVENT_REVIVE_DONE = "Event.Hero.Revive.Done";
  static constexpr std::string_view EVENT_TRANSFORM = "Event.Hero.Transform";
  static constexpr std::string_view EVENT_TRANSFORM_DONE = "Event.Hero.Transform.Done";
  static constexpr std::string_view EVENT_ANIMATION_ENTER = "Event.Hero.Animation.Enter";
  static constexpr std::string_view EVENT_ANIMATION_EXIT = "Event.Hero.Animation.Exit";
  // A landing (body: the fall time in seconds, float) and a hit that cost a life (body: the
  // hero, fired before a last life's death begins).
  static constexpr std::string_view EVENT_LAND = "Event.Hero.Land";
  static constexpr std::string_view EVENT_HIT = "Event.Hero.Hit";
};

struct ShadowActorEvents {
  // A shadow's wait is over and it turns live (body: the shadow as an Actor*).
  static constexpr std::string_view EVENT_AWAKE = "Event.Shadow.Awake";
};

struct FlyMobEvents {
  static constexpr std::string_view EVENT_BORN = "Event.FlyMob.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.FlyMob.Dead";
  // Written "DeadDone" without a dot, unlike the hero's "Dead.Done", so a key put together by hand
  // from the hero's pattern would not match.
  static constexpr std::string_view EVENT_DEAD_DONE = "Event.FlyMob.DeadDone";
};

// Separate from the "Event.Pickup" names below despite the likeness. An observer that wants both
// registers both, for example by listing the two in InterestedEvents().
struct BasePickupActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.BasePickup.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.BasePickup.Dead";
};
struct PickupActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.Pickup.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Pickup.Dead";
};
struct BonusGoldActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.BonusGold.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.BonusGold.Dead";
};
struct PowerupActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.Powerup.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Powerup.Dead";
};
struct TreasureEvents {
  static constexpr std::string_view EVENT_BORN = "Event.Treasure.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Treasure.Dead";
};
struct BonusTreasureActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.BonusTreasure.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.BonusTreasure.Dead";
};
struct ShadowKillerPickupEvents {
  static constexpr std::string_view EVENT_BORN = "Event.ShadowKiller.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.ShadowKiller.Dead";
};
struct PortalActorEvents {
  static constexpr std::string_view EVENT_BORN = "Event.Portal.Born";
  static constexpr std::string_view EVENT_DEAD = "Event.Portal.Dead";
};

struct GameCounterEvents {
  static constexpr std::string_view EVENT_SCORE_UPDATED = "Event.GameCounter.Score.Updated";
  static constexpr std::string_view EVENT_PICKUP_COUNT_CHANGE =
      "Event.GameCounter.Pickup.Count.Change";
  static constexpr std::string_view EVENT_TREASURE_COUNT_CHANGE =
      "Event.GameCounter.Treasure.Count.Change";
  static constexpr std::string_view EVENT_SHADOW_COUNT_CHANGE =
      "Event.GameCounter.Shadow.Count.Change";
  // Differs from the key above only in "TotalCount" against "Count". An observer of one hears
  // nothing of the other.
  static constexpr std::string_view EVENT_SHADOW_TOTAL_COUNT_CHANGE =
      "Event.GameCounter.Shadow.TotalCount.Change";
  // Sits under "Score" in the text, yet observers of "Event.GameCounter.Score.Updated" are not
  // called for it.
  static constexpr std::string_view EVENT_BOSS_KILL_CHANGE =
      "Event.GameCounter.Score.BossKills.Change";
  static constexpr std::string_view EVENT_SHADOW_KILL_CHANGE =
      "Event.GameCounter.Score.ShadowKills.Change";
};

struct InventoryDataEvents {
  static constexpr std::string_view EVENT_MONEY_CHANGE = "Event.Inventory.Money.Change";
  static constexpr std::string_view EVENT_HERO_POSSESSED = "Event.Inventory.Hero.Possessed";
  // The text says "InBattle.Change" where the constant says SELECTED; the bus's log messages show
  // the text, so search for that.
  static constexpr std::string_view EVENT_HERO_SELECTED = "Event.Inventory.Hero.InBattle.Change";
};

struct GameConfigsEvents {
  static constexpr std::string_view ENABLE_SOUND = "Event.GameConfig.Enable.Sound";
  static constexpr std::string_view PREFERED_LANGUAGE_CHANGE =
      "Event.GameConfig.Prefered.Language.Change";
};

struct QualityEvents {
  static constexpr std::string_view QUALITY_CHANGE = "Events.Quality.Change";
};

struct UIEvents {
  static constexpr std::string_view EVENT_RETRY_BY_MONEY = "Event.UI.Retry.By.Money";
  static constexpr std::string_view EVENT_RETRY_BY_ADS = "Event.UI.Retry.By.Ads";
  static constexpr std::string_view EVENT_NO_RETRY = "Event.UI.No.Retry";
  static constexpr std::string_view EVENT_GO_HOME = "Event.UI.Go.Home";
  // One letter away from EVENT_REPLAYS below, and either one compiles in place of the other, so
  // check which is meant.
  static constexpr std::string_view EVENT_REPLAY = "Event.UI.Replay";
  // The two ON_PAUSE names are independent of EVENT_GO_HOME and EVENT_REPLAY. Code that must react
  // in both situations registers for both names.
  static constexpr std::string_view EVENT_GO_HOME_ON_PAUSE = "Event.UI.Go.Home.On.Pause";
  static constexpr std::string_view EVENT_REPLAY_ON_PAUSE = "Event.UI.Replay.On.Pause";
  static constexpr std::string_view EVENT_SHARE = "Event.UI.Share";
  static constexpr std::string_view EVENT_PAUSE = "Event.UI.Pause";
  static constexpr std::string_view EVENT_RESUME = "Event.UI.Resume";
  static constexpr std::string_view EVENT_SHOP = "Event.UI.Shop";
  static constexpr std::string_view EVENT_SOUND_TOGGLE = "Event.UI.Sound.Toggle";
  static constexpr std::string_view EVENT_GAME_MODE = "Event.UI.GameMode";
  static constexpr std::string_view EVENT_PLAY_GAME = "Event.UI.PlayGame";
  static constexpr std::string_view EVENT_RANKING = "Event.UI.Ranking";
  // The answers to the home scene's question before quitting.
  static constexpr std::string_view EVENT_QUIT = "Event.UI.Quit";
  static constexpr std::string_view EVENT_QUIT_CANCEL = "Event.UI.Quit.Cancel";
  // The home screen's kept replays, leaderboard and settings pop-ups; the pause panel's settings.
  static constexpr std::string_view EVENT_REPLAYS = "Event.UI.Replays";
  static constexpr std::string_view EVENT_LEADERBOARD = "Event.UI.Leaderboard";
  static constexpr std::string_view EVENT_SETTINGS = "Event.UI.Settings";
};

// Command names live in a different table from events and belong in ExecuteCommand, not FireEvent.
// Executing one that has no handler logs a warning, while firing an event that was never
// registered passes silently.
struct GameAppCommandNames {
  static constexpr std::string_view COMMAND_INIT_APP = "Command.GameApp.Init";
  static constexpr std::string_view COMMAND_START_APP = "Command.GameApp.Start";
  static constexpr std::string_view COMMAND_GO_HOME = "Command.Game.GoHome";
  static constexpr std::string_view COMMAND_PLAY_GAME = "Command.Game.PlayGame";
};

// Where an event may have many observers, a command has one handler: registering a second for the
// same name replaces the first. An argument travels as the body of the event handed to the
// handler.
struct GamePlayCommandNames {
  static constexpr std::string_view COMMAND_NEW_GAME = "Command.GamePlay.NewGame";
  static constexpr std::string_view COMMAND_START_GAME = "Command.GamePlay.Start";
  // The bus does not link this to UIEvents::EVENT_PAUSE; delivering that event pauses nothing
  // unless an observer executes this command.
  static constexpr std::string_view COMMAND_GAME_PAUSE = "Command.GamePlay.Pause";
  static constexpr std::string_view COMMAND_GAME_RESUME = "Command.GamePlay.Resume";
  static constexpr std::string_view COMMAND_GAME_ENABLE_CONTROL = "Command.GamePlay.EnableControl";
};
