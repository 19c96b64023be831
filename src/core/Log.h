#pragma once
// The platform log. The game's diagnostic lines ("PlayBgm:", "SaveData.Instance.
// error" ...) are silent in normal play because the game root switches them off;
// errors that lose or risk the player's data (a save that could not be written)
// are always reported.

#include <functional>
#include <string>
#include <string_view>

class Log {
 public:
  enum class eLevel { Debug, Error };
  using Sink = std::function<void(eLevel, std::string_view)>;

  // A diagnostic line; dropped while the log is switched off.
  static void Write(std::string_view line);
  // A line about a real failure; written even while diagnostics are off.
  static void Error(std::string_view line);

  static void SetEnabled(bool a_enabled);
  static bool IsEnabled();

  // Replaces where lines go (standard error by default); tests capture them.
  // An empty sink restores the default.
  static void SetSink(Sink a_sink);
};
