/*
 * Checks which folder a shared result card is saved to, and what the result screen says
 * afterwards. The fixture points HOME at a folder of its own, unsets the two XDG variables and
 * prepares a finished run with a score of 42, all before a screen opens. One test asks for the
 * folder directly; the others press the share button, first with an offscreen renderer and a
 * camera, then without them. The process environment is shared by all tests, so each change to it
 * is held by an object that undoes it.
 */
#include "screens/share_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "content/result_screen_layout.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/game_counter.h"
#include "screens/result_ui.h"
#include "screens_fixture.h"
#include "ui/ui_utils.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's life, or removes it (nullopt), and puts it back.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the change, because setenv may invalidate the
  // pointer getenv returned. Only the pointer to the name is kept, so the name has to outlive this
  // object, as a string literal does.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that did not exist is removed again, which differs from leaving it set to an empty
  // text.
  ~ScopedEnvironment() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  // A copy would restore the same variable a second time, perhaps over a newer value.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// A finished run's result screen in a home folder of the test's own.
class ShareCardTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The folder lies beside the data folder and not inside it, so a card saved in one cannot be
    // taken for a card in the other.
    home = dataFolder.parent_path() / (dataFolder.filename().string() + "-home");
    homeVariable.emplace("HOME", home.string());
    configVariable.emplace("XDG_CONFIG_HOME", std::nullopt);
    picturesVariable.emplace("XDG_PICTURES_DIR", std::nullopt);
    fs::create_directories(home / ".config");
    GameCounter::SetLinks({[] { return &GameApplication::Instance()->CurrentAccount(); }, {}, {}});
    counter = &engine->CreateNode("GameCounter").AddComponent<GameCounter>();
    counter->SetScore(42);
    counter->SetFinished(true);
  }
  // The application's teardown runs while HOME still names the test folder. The variables then go
  // back in the reverse order of their setting, and the folder is deleted last.
  void TearDown() override {
    ScreensFixture::TearDown();
    picturesVariable.reset();
    configVariable.reset();
    homeVariable.reset();
    fs::remove_all(home);
  }
  // Writes "$HOME" literally, leaving its expansion to the code that reads the file. Each call
  // replaces the whole file, and the temporary stream closes at the end of the statement, so the
  // text is complete before anything reads it.
  void UserDirs(const std::string& pictures) {
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";
  }
  ResultUI& Open() {
    UIUtils::OpenPopWindow(handle, ResultScreenLayout::Make());
    Seconds(0.5f);
    return *dynamic_cast<ResultUI*>(handle.Get());
  }

  fs::path home;
  std::optional<ScopedEnvironment> homeVariable;
  std::optional<ScopedEnvironment> configVariable;
  std::optional<ScopedEnvironment> picturesVariable;
  GameCounter* counter = nullptr;
  engine::Handle<UIBase> handle;
};

TEST_F(ShareCardTest, TheCardGoesToThePicturesFolderTheUserDirectoriesName) {
  fs::create_directories(home / "Bilder");
  fs::create_directories(home / "Shots");
  struct Case {
    const char* name;
    const char* userDirs;
    std::optional<std::string> variable;
    fs::path expected;
  };
  // An absolute path in the variable comes first, then the entry in the file, then the data
  // folder. "Shots" is relative, so that case goes on to the file and ends in Bilder. Pictures is
  // never created in this test, and "$HOME/" names the home folder itself, so both of those end in
  // the data folder.
  const Case cases[] = {
      {"named in user-dirs.dirs", "$HOME/Bilder", std::nullopt, home / "Bilder"},
      {"the variable wins", "$HOME/Bilder", (home / "Shots").string(), home / "Shots"},
      {"a missing folder", "$HOME/Pictures", std::nullopt, dataFolder},
      {"switched off (the home folder)", "$HOME/", std::nullopt, dataFolder},
      {"a relative variable is ignored", "$HOME/Bilder", std::string("Shots"), home / "Bilder"},
  };
  for (const Case& setup : cases) {
    SCOPED_TRACE(setup.name);
    UserDirs(setup.userDirs);
    // Ends with each pass of the loop and unsets the variable again, so one case cannot affect the
    // next.
    ScopedEnvironment variable("XDG_PICTURES_DIR", setup.variable);
    // Both paths are resolved first, so symbolic links or another spelling of the same folder do
    // not count as a difference.
    EXPECT_EQ(fs::weakly_canonical(ShareCard::Folder()), fs::weakly_canonical(setup.expected));
  }
}

TEST_F(ShareCardTest, SharingSavesTheCapturedCardAsAPictureAndSaysWhere) {
  fs::create_directories(home / "Pictures");
  UserDirs("$HOME/Pictures");
  // A card can be captured only from a drawn frame, so this test needs a render target and a
  // camera before the screen opens.
  ASSERT_TRUE(engine::Renderer::Of(*engine).OpenOffscreen());
  engine->CreateNode("MainCamera").AddComponent<engine::Camera>();
  ResultUI& screen = Open();
  ASSERT_FALSE(screen.CoverPending());
  // Pressed twice with no frame in between, so both files come from the same score and nearly the
  // same moment and still need different names.
  screen._ShareButton->OnClick().Invoke();
  screen._ShareButton->OnClick().Invoke();
  std::vector<fs::path> saved;
  for (const auto& entry : fs::directory_iterator(home / "Pictures")) saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 2u) << "a second share never writes over the first";
  for (const fs::path& file : saved) {
    EXPECT_TRUE(file.filename().string().starts_with("drellin-42-")) << file;
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the comparison
    // from the second byte. The zeroed buffer makes a file that is too short fail as well.
    std::ifstream png(file, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  }
  const std::string text = screen._ShareText->GetText();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // home folder is shortened to "~", and the rest of the file name is left open.
  EXPECT_EQ(text.rfind("Card saved to ~/Pictures/drellin-42-", 0), 0u) << text;
}

TEST_F(ShareCardTest, WithoutACapturedCardTheScreenSaysItCouldNotBeSaved) {
  ResultUI& screen = Open();  // headless: no frame is drawn to capture
  screen._ShareButton->OnClick().Invoke();
  EXPECT_EQ(screen._ShareText->GetText(), "The card could not be saved");
  UIUtils::ClosePopWindow(&screen);
  Seconds(0.5f);
  // The same screen object is shown again after closing, so the message of the failed save is
  // still there for Show to clear.
  screen.Show(false);
  EXPECT_EQ(screen._ShareText->GetText(), "") << "each showing starts without a message";
}

}  // namespace
