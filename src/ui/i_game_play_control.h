#pragma once

// What the heads-up display asks of the scene that runs the stage: stopping and resuming the
// world, and the screen recording around a pause. The game scene implements it; the scene's
// builder hands it to the display.
class IGamePlayControl {
 public:
  virtual ~IGamePlayControl() = default;
  // Stops the world (time scale 0): physics, actors and every game-time delay.
  virtual void PauseGame(bool pauseMusic) = 0;
  virtual void ResumeGame() = 0;
  // Pauses a running screen recording and remembers that it ran.
  virtual void SaveRecordStateAndPause() = 0;
  // Goes on recording when a recording was remembered.
  virtual void ResumeSaveRecordState() = 0;
  // The display's record toggle: whether the next resume records.
  virtual void UpdateRecordState(bool record) = 0;
  // Whether the pause, retry or result pop-up is on screen (showing, shown or still hiding).
  virtual bool AnyPopupOpen() const = 0;
};
