#pragma once
// The kind of device the game runs on, as the driver reports it. Screens that
// show a platform's own button (the share buttons) ask here; the desktop is
// "other" unless told otherwise.

class RunningPlatform {
 public:
  enum class ePlatform { Other, Android, IPhonePlayer };

  static void Set(ePlatform a_platform);
  static ePlatform Get();
  // Back to the desktop of a fresh start (tests).
  static void Reset() { Set(ePlatform::Other); }
};
