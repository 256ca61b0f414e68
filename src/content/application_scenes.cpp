/*
 * Builds the loading scene and fills the audio controller it carries. RegisterLoadingScene hands
 * the engine a builder, and the nodes are made when that builder runs. AddAudioController walks
 * the sound and music enums by number, turns each value's name into a file path and stores the
 * loaded clip beside the value.
 */
#include "content/application_scenes.h"

#include <string>

#include "app/game_application.h"
#include "app/loading_scene.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "services/audio/audio_controller.h"
#include "services/audio/zu_audio_source.h"
#include "services/quality/quality_manager.h"

namespace {

// Both limits are inclusive bounds of the loops below: a value numbered higher gets no clip until
// its limit is raised.
constexpr int LAST_SOUND_ID = static_cast<int>(SoundEnum::GAMEPLAY_GHOST_TEST_17);
constexpr int LAST_MUSIC_ID = static_cast<int>(MusicEnum::BGM_GAMEPLAY_XMAS_BOSS_09);

void BuildAudioPlayer(engine::Node& node) {
  node.AddComponent<ZuAudioSource>();
}

}  // namespace

void AddAudioController(engine::Node& node) {
  engine::AudioSystem& audio = node.GetEngine().GetOrAddSubsystem<engine::AudioSystem>();
  AudioController& controller = node.AddComponent<AudioController>();
  controller.PredefinedAudioObject = {"AudioPlayer", BuildAudioPlayer};
  // Ids start at 1, so value 0 gets no clip. The numbers must run without gaps, because each one
  // is cast to the enum and its name becomes a file name.
  for (int id = 1; id <= LAST_SOUND_ID; ++id) {
    const auto sound = static_cast<SoundEnum>(id);
    const std::string file = "sounds/" + std::string(SoundEnumName(sound)) + ".wav";
    controller.SoundConfigs.push_back({sound, audio.LoadClip(file)});
  }
  for (int id = 1; id <= LAST_MUSIC_ID; ++id) {
    const auto music = static_cast<MusicEnum>(id);
    const std::string file = "music/" + std::string(MusicEnumName(music)) + ".ogg";
    controller.MusicConfigs.push_back({music, audio.LoadClip(file)});
  }
}

void RegisterLoadingScene(engine::Engine& engine) {
  engine.RegisterScene(std::string(LoadingScene::SceneName), [](engine::Engine& e) {
    // The audio controller comes first: the start-up sequence tells it the sound setting.
    AddAudioController(e.CreateNode("AudioController"));
    e.CreateNode("QualityManager").AddComponent<QualityManager>();
    e.CreateNode("GameApplication").AddComponent<GameApplication>();
    LoadingScene& scene = e.CreateNode("LoadingScene").AddComponent<LoadingScene>();
    scene._PlayBGMOnLoad = false;
    scene._BGMList = {MusicEnum::BGM_HOME_01};
  });
}
