#pragma once

// The recorder facade of platforms with a built-in screen recorder. The desktop has none: nothing
// is available or recording, and the operations do nothing.
class AppleReplay {
 public:
  static bool IsAvailable();
  static bool IsRecording();
  // Whether the last recording has been processed; nothing is ever pending here.
  static bool IsProcessed() { return _processed; }
  static void Start();
  static void Stop();
  static void Preview();
  static void Discard();

 private:
  static inline bool _processed = true;
};
