/*
 * Checks that the replay service passes its calls on to a recorder and stays quiet without one. A
 * test hands a mock recorder to SetService, calls the service and lets the mock confirm what
 * arrived. The service also makes decisions of its own: it starts only a recorder that is ready,
 * and it builds the metadata for a title. The last test covers the Apple classes, which answer
 * here as if their platform services were absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "services/replay/apple_game_center.h"
#include "services/replay/apple_replay.h"
#include "services/replay/replay_service.h"

namespace {

using ::testing::_;
using ::testing::Return;

// SetService takes ownership of the mock, so expectations are set before the move. They are
// verified when the mock is destroyed along with its service.
class MockRecorder : public IReplayService {
 public:
  MOCK_METHOD(bool, Init, (), (override));
  MOCK_METHOD(void, StartRecord, (), (override));
  MOCK_METHOD(void, StopRecord, (), (override));
  MOCK_METHOD(void, PauseRecord, (), (override));
  MOCK_METHOD(void, ResumeRecord, (), (override));
  MOCK_METHOD(void, Preview, (), (override));
  MOCK_METHOD(void, Discard, (), (override));
  MOCK_METHOD(void, Share, (), (override));
  MOCK_METHOD(void, SetMetadata, (const ReplayMetadata&), (override));
  MOCK_METHOD(void, SetMaxLengthSeconds, (int), (override));
  MOCK_METHOD(bool, IsSupported, (), (override));
  MOCK_METHOD(bool, IsReady, (), (override));
  MOCK_METHOD(bool, IsRecording, (), (override));
  MOCK_METHOD(bool, IsPaused, (), (override));
  MOCK_METHOD(void, ShowService, (), (override));
  MOCK_METHOD(void, SetThumbnailTargetTexture, (engine::Image*), (override));
  MOCK_METHOD(void, TakeThumbnail, (ThumbnailCallback), (override));
};

TEST(ReplayServiceTest, WithoutARecorderEveryQueryIsFalseAndNothingHappens) {
  engine::LogCapture log;
  ReplayService& replay = *ReplayService::Instance();
  EXPECT_FALSE(replay.HasService());
  replay.InitService();
  replay.SetDefaultLength();
  replay.StartRecord();
  replay.PauseRecord();
  replay.ResumeRecord();
  replay.SetTitle(120, true);
  bool thumbnailCalled = false;
  // Without a recorder the callback is dropped, not called with false, so a caller must not wait
  // for it.
  replay.TakeThumbnail([&](engine::Image*, bool) { thumbnailCalled = true; });
  replay.StopRecord();
  replay.Preview();
  replay.Discard();
  replay.ShowService();
  EXPECT_FALSE(replay.IsSupported());
  EXPECT_FALSE(replay.IsReady());
  EXPECT_FALSE(replay.IsRecording());
  EXPECT_FALSE(replay.IsPaused());
  EXPECT_FALSE(thumbnailCalled);
  EXPECT_EQ(log.Text(), "");
}

TEST(ReplayServiceTest, ARecorderThatIsNotReadyIsNotStarted) {
  ReplayService replay;
  auto recorder = std::make_unique<MockRecorder>();
  // The first StartRecord finds the recorder not ready and must not reach it; the second finds it
  // ready. Two calls to the service thus make one start.
  EXPECT_CALL(*recorder, IsReady()).WillOnce(Return(false)).WillOnce(Return(true));
  EXPECT_CALL(*recorder, StartRecord()).Times(1);
  EXPECT_CALL(*recorder, SetMaxLengthSeconds(ReplayService::DEFAULT_LENGTH));
  EXPECT_CALL(*recorder, SetMaxLengthSeconds(ReplayService::UNLIMIT_LENGTH));
  replay.SetService(std::move(recorder));
  replay.StartRecord();
  replay.StartRecord();
  replay.SetDefaultLength();
  replay.SetUnlimitedLength();
}

TEST(ReplayServiceTest, TheTitleCarriesTheScoreAndTheNewRecordText) {
  // The game name is static and outlives this test, so it is cleared again at the end.
  ReplayService::GAME_NAME = "影子|Drellin";
  for (const bool newRecord : {true, false}) {
    ReplayService replay;
    auto recorder = std::make_unique<MockRecorder>();
    ReplayMetadata metadata;
    // SaveArg copies the metadata while the call runs, so it can still be examined afterwards.
    EXPECT_CALL(*recorder, SetMetadata(_)).WillOnce(testing::SaveArg<0>(&metadata));
    replay.SetService(std::move(recorder));
    engine::LogCapture log;
    replay.SetTitle(42, newRecord);

    EXPECT_EQ(std::get<std::string>(metadata.at("gamename")), "影子|Drellin");
    EXPECT_EQ(std::get<int>(metadata.at("score")), 42);
    // The entry is there in both cases; without a new record it is an empty text, so `at` does not
    // throw.
    EXPECT_EQ(std::get<std::string>(metadata.at("newrecord")), newRecord ? "My New Record: " : "");
    // The test does not set the date, so it only asks for one that is not empty and is the same in
    // the log.
    const std::string date = std::get<std::string>(metadata.at("date"));
    EXPECT_FALSE(date.empty());
    EXPECT_TRUE(log.Contains("Replay: date = " + date));
  }
  ReplayService::GAME_NAME.clear();
}

TEST(ReplayServiceTest, ThumbnailsAreForwardedToTheRecorder) {
  ReplayService replay;
  auto recorder = std::make_unique<MockRecorder>();
  // The mock answers at once with a null image and true. The flag must come out of the caller's
  // own callback unchanged.
  EXPECT_CALL(*recorder, TakeThumbnail(_)).WillOnce([](ThumbnailCallback callback) {
    callback(nullptr, true);
  });
  replay.SetService(std::move(recorder));
  engine::LogCapture log;
  bool taken = false;
  replay.TakeThumbnail([&](engine::Image*, bool ok) { taken = ok; });
  EXPECT_TRUE(taken);
  EXPECT_TRUE(log.Contains("Take Thumbnail"));
}

TEST(LeaderboardAndRecorderFacadesTest, AnswerAsAbsentPlatformServices) {
  EXPECT_FALSE(AppleGameCenter::IsLoggedIn());
  EXPECT_EQ(AppleGameCenter::LeaderBoardLevel(3), "drellin.level.3.best");
  AppleGameCenter::UpdateLeaderBoard(AppleGameCenter::LEADER_BOARD_BEST_SCORE, 10);
  AppleGameCenter::ShowLeaderBoardUI();
  bool answer = false;
  AppleGameCenter::Login([&](bool result) { answer = result; });
  // The result passed in here must reach the callback that was given to Login.
  AppleGameCenter::onLoginResult(true);
  EXPECT_TRUE(answer);

  EXPECT_FALSE(AppleReplay::IsAvailable());
  EXPECT_FALSE(AppleReplay::IsRecording());
  // Nothing was ever recorded, yet processing counts as done, so code that waits for it can go on.
  // Start and Stop below do not change that.
  EXPECT_TRUE(AppleReplay::IsProcessed());
  AppleReplay::Start();
  AppleReplay::Stop();
  EXPECT_TRUE(AppleReplay::IsProcessed());
}

}  // namespace
