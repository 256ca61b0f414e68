/*
 * Registers the two playable scenes, the ordinary game and the championship, which share one
 * builder and one set of stage set-ups. RegisterGameScene reads the set-ups once at launch; each
 * time a scene is built, buildGameScene creates the catalogue, the counter and the actor factory,
 * then the scene control, and last the camera, effects, touch pad and materials. The order
 * matters: components find one another as they start, and the scene control makes the hero the
 * later ones look for. The play code reaches the application through callbacks set in linkPlay.
 */
#include "content/game_scene_builder.h"

#include <memory>
#include <utility>
#include <vector>

#include "actors/game_pad.h"
#include "actors/hero_actor.h"
#include "app/championship_scene.h"
#include "app/game_application.h"
#include "app/game_scene.h"
#include "app/scene_control.h"
#include "content/boss_templates.h"
#include "content/draw_order.h"
#include "content/effect_layer.h"
#include "content/hero_catalogue.h"
#include "content/hero_template.h"
#include "content/pickup_templates.h"
#include "content/result_screen_layout.h"
#include "content/scene_materials.h"
#include "content/screen_layouts.h"
#include "content/screen_widgets.h"
#include "content/settings_layout.h"
#include "content/shadow_template.h"
#include "content/stage_setup.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "play/actor_factory.h"
#include "play/data_config.h"
#include "play/game_counter.h"
#include "play/stage_links.h"
#include "ui/game_play_ui.h"
#include "ui/touch_pad_visibility.h"
#include "ui/ui_base.h"
#include "world/scenery/camera_control.h"

namespace {

// The camera's designed distance; CameraControl adjusts it to the screen's shape.
constexpr float CAMERA_Z = -10.0f;
constexpr engine::Color SKY_COLOR{0.55f, 0.78f, 0.95f, 1.0f};

// The pad sits in the lower corners of the reference screen (1136 x 640): moving on the left,
// jumping on the right, each area large enough for a thumb to find without looking, the buttons
// see-through so the lowest row shows behind them.
constexpr engine::Vec2 MOVE_AREA_SIZE{340.0f, 170.0f};
constexpr engine::Vec2 JUMP_AREA_SIZE{220.0f, 170.0f};
constexpr engine::Vec2 BUTTON_SIZE{120.0f, 120.0f};
// The gap between a touch area and the screen's edges. On the reference screen the moving area
// covers x 16 to 356 and y 454 to 624, the jumping area x 900 to 1120 over the same height.
constexpr float PAD_MARGIN = 16.0f;
constexpr engine::Color AREA_COLOR{1.0f, 1.0f, 1.0f, 0.10f};
constexpr engine::Color BUTTON_COLOR{1.0f, 1.0f, 1.0f, 0.55f};
constexpr const char* BUTTON_NORMAL_SPRITE = "button_normal";
constexpr const char* BUTTON_PRESSED_SPRITE = "button_pressed";

// The anchor is a fraction of the parent and the pivot a fraction of the widget itself; the
// position is the offset between those two points, with y growing downwards.
engine::Node& widget(engine::Node& parent, const char* name, engine::Vec2 anchor,
                     engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = parent.CreateChild(name);
  node.AddComponent<engine::RectTransform>(anchor, pivot, size).SetAnchoredPosition(position);
  return node;
}

engine::UIImage& button(engine::Node& area, const char* name, engine::Vec2 anchor,
                        const char* labelKey) {
  engine::Node& node = widget(area, name, anchor, {0.5f, 0.5f}, BUTTON_SIZE, {});
  auto& image = node.AddComponent<engine::UIImage>(BUTTON_NORMAL_SPRITE, BUTTON_COLOR);
  // Slicing keeps the sprite's corners in shape when it is stretched to the button's size.
  image.SetSliced(true);
  ScreenWidgets::LocalizedLabel(node.CreateChild("Label"), labelKey, 34);
  return image;
}

void addPad(engine::Engine& engine) {
  engine::Node& canvas = engine.CreateNode("PadCanvas");
  canvas.AddComponent<engine::Canvas>();
  auto& pad = canvas.AddComponent<GamePad>();
  // Only a player who plays by touch sees the pad (it covers the lower corners).
  auto& visibility = canvas.AddComponent<TouchPadVisibility>();
  // The group starts at zero, so the pad is not seen before TouchPadVisibility decides to show it.
  visibility._Group = &canvas.AddComponent<engine::CanvasGroup>(0.0f);
  visibility._Pad = &pad;

  // Anchor and pivot are both the lower left corner, so the area keeps its distance from that
  // corner on any screen shape; the negative y lifts it off the bottom edge.
  engine::Node& moveArea = widget(canvas, "MoveButtonArea", {0.0f, 1.0f}, {0.0f, 1.0f},
                                  MOVE_AREA_SIZE, {PAD_MARGIN, -PAD_MARGIN});
  moveArea.AddComponent<engine::UIImage>("", AREA_COLOR);
  engine::Node& jumpArea = widget(canvas, "JumpButtonArea", {1.0f, 1.0f}, {1.0f, 1.0f},
                                  JUMP_AREA_SIZE, {-PAD_MARGIN, -PAD_MARGIN});
  jumpArea.AddComponent<engine::UIImage>("", AREA_COLOR);

  pad._MoveButtonArea = moveArea.GetComponent<engine::RectTransform>();
  pad._JumpButtonArea = jumpArea.GetComponent<engine::RectTransform>();
  // A quarter and three quarters of the 340 wide area put the centres at 85 and 255. The 120 wide
  // buttons then cover 25 to 145 and 195 to 315, which leaves 50 between them.
  pad._LeftButton = &button(moveArea, "LeftButton", {0.25f, 0.5f}, "pad.left");
  pad._RightButton = &button(moveArea, "RightButton", {0.75f, 0.5f}, "pad.right");
  pad._JumpButton = &button(jumpArea, "JumpButton", {0.5f, 0.5f}, "pad.jump");
  // The normal state is the sprite the buttons were created with, so a released button looks as it
  // did at first.
  pad._LeftButtonNormalState = pad._RightButtonNormalState = pad._JumpButtonNormalState =
      BUTTON_NORMAL_SPRITE;
  pad._LeftButtonPressedState = pad._RightButtonPressedState = pad._JumpButtonPressedState =
      BUTTON_PRESSED_SPRITE;
}

// Each callback looks the application or hero up when it is called instead of capturing a pointer
// here, so it follows whichever object is current at that moment.
void linkPlay() {
  GameCounterLinks links;
  links.CurrentAccount = []() -> GameData* {
    GameApplication* app = GameApplication::Instance();
    // Without an application object there is no account, so whoever uses this link must expect
    // null.
    return app != nullptr ? &app->CurrentAccount() : nullptr;
  };
  links.ActiveHero = [] { return HeroActor::ActiveHero(); };
  GameCounter::SetLinks(std::move(links));

  StageLinks stage;
  stage.HeroInBattle = []() -> std::int32_t {
    const GameApplication* app = GameApplication::Instance();
    // Zero stands in for the hero's id while there is no application object.
    return app != nullptr ? app->CurrentAccount().Inventory().HeroInBattle : 0;
  };
  stage.PlaySpecialBGM = [] {
    const GameApplication* app = GameApplication::Instance();
    // A missing application and a missing active scene end the same way: the request is dropped
    // and the music stays as it is.
    if (SceneControl* scene = app != nullptr ? app->ActiveScene() : nullptr) {
      scene->PlayBGM(scene->SpecialBGM());
    }
  };
  StageLinks::Set(std::move(stage));
}

// The controller builds the stage and the hero on the scene's first frame, from the set-ups.
void addSceneControl(GameScene& scene, const std::vector<StageSetupTemplates>& setups) {
  scene._PlayBGMOnLoad = true;
  // By index: four ordinary start tracks (the first theme has two of the slots, so it comes up
  // most often), the boss track, then the winter stage's start and boss tracks.
  scene._BGMList = {MusicEnum::BGM_GAMEPLAY_02,          MusicEnum::BGM_GAMEPLAY_05,
                    MusicEnum::BGM_GAMEPLAY_07,          MusicEnum::BGM_GAMEPLAY_02,
                    MusicEnum::BGM_GAMEPLAY_BOSS_06,     MusicEnum::BGM_GAMEPLAY_XMAS_08,
                    MusicEnum::BGM_GAMEPLAY_XMAS_BOSS_09};
  for (const StageSetupTemplates& setup : setups) {
    // The set-ups keep the order they were read in, and they are copied because the shared list
    // serves every later build of either scene.
    scene._SceneSetups.push_back({setup._Theme, setup._Level, setup._SecretPath});
  }
  scene._HeroTemplate = HeroTemplate::Make();
  scene._PauseUITemplate = ScreenLayouts::Pause();
  scene._RetryUITemplate = ScreenLayouts::Retry();
  scene._ResultUITemplate = ResultScreenLayout::Make();
  // The settings get the pop-up order, 20, which puts them over the heads-up display (10) and
  // under the result screen (30).
  scene._SettingsUITemplate = SettingsLayout::Make(DrawOrder::GAME_POPUP);
  // Unlike the screens above, which are handed over as templates, the heads-up display is created
  // at once. It and the scene then point at each other: the display to control play, the scene to
  // reach its active screen.
  engine::Node& hud = scene.GetNode().GetEngine().Instantiate(ScreenLayouts::GamePlay());
  if (auto* display = hud.GetComponent<GamePlayUI>()) display->_PlayControl = &scene;
  scene._activeGamePlayUI = hud.GetComponent<UIBase>();
  engine::Node& heroPosition = scene.GetNode().GetEngine().CreateNode("HeroPosition");
  heroPosition.SetPosition(StageGeometry::HERO_START);
  scene._HeroPosition = &heroPosition;
}

// Scene must be GameScene or derive from it, because addSceneControl takes a GameScene reference.
template <typename Scene>
void buildGameScene(engine::Engine& engine, const std::vector<StageSetupTemplates>& setups) {
  HeroCatalogue::Create(engine);
  // The links are set before the counter is created, so it never exists without them.
  linkPlay();
  engine.CreateNode("GameCounter").AddComponent<GameCounter>();
  auto& factory = engine.CreateNode("ActorFactory").AddComponent<ActorFactory>();
  // The factory's groups pair an actor type with the templates that can be made for it; they are
  // filled before the scene control that starts the play is added.
  factory._ActorTypeGroups.push_back({ActorType::SHADOW, {ShadowTemplate::Make()}});
  PickupTemplates::AddTo(factory._ActorTypeGroups);
  factory._ActorTypeGroups.push_back({ActorType::FLY_MOB, {BossTemplates::FlyMob()}});
  // The game scene adds one of these in hard mode.
  factory._MobGroupDefines = BossTemplates::MobGroups();
  // Before the camera and the scenery: they look for the hero as they start, and the controller
  // makes it as it starts.
  addSceneControl(engine.CreateNode("GameScene").AddComponent<Scene>(), setups);
  PickupTemplates::AddSpawners(engine);

  engine::Node& camera = engine.CreateNode("Main Camera");
  camera.SetPosition({0.0f, 0.0f, CAMERA_Z});
  // The Camera has to be on the node before EffectLayer::AddTo, which fetches it for the edge
  // markers.
  camera.AddComponent<engine::Camera>().SetBackgroundColor(SKY_COLOR);
  camera.AddComponent<CameraControl>();
  EffectLayer::AddTo(engine, camera);

  addPad(engine);
  SceneMaterials::AddManager(engine.CreateNode("Materials"));
}

}  // namespace

bool RegisterGameScene(engine::Engine& engine, std::string& error) {
  auto setups = std::make_shared<std::vector<StageSetupTemplates>>();
  // A failure returns before either scene is registered, with the reason left in error, so bad
  // stage data stops the launch instead of surfacing when a stage is entered.
  if (!MakeStageSetups(*setups, error)) return false;
  // Both builders capture the shared pointer, which keeps the set-ups alive after this function
  // returns and lets a scene be rebuilt without reading them again.
  engine.RegisterScene(std::string(GameScene::SceneName), [setups](engine::Engine& scene) {
    buildGameScene<GameScene>(scene, *setups);
  });
  engine.RegisterScene(std::string(ChampionshipScene::SceneName), [setups](engine::Engine& scene) {
    buildGameScene<ChampionshipScene>(scene, *setups);
  });
  return true;
}
