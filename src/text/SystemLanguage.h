#pragma once
// The device's system language, as the driver found it. The library cannot ask
// the operating system itself, so the driver hands it over before the first text
// is looked up: a locale ("ja_JP.UTF-8", "en_US"), a bare language code ("ja",
// "en"), or nothing at all when the platform cannot name one. A "--lang ja|en"
// command-line choice is passed the same way.

#include <string>
#include <string_view>

class SystemLanguage {
 public:
  static void Set(std::string_view a_locale);
  // What was set; empty until Set is called.
  static const std::string& Get();

  // True for a Japanese locale ("ja", "ja_JP.UTF-8", "ja-JP", "Japanese_Japan.932"),
  // compared without regard to case; false for every other or unknown language.
  static bool IsJapanese();

  // Back to the unknown language of a fresh start (tests).
  static void Reset();
};
