#pragma once
// Hands out the table's texts in the language of the device: Japanese on a
// Japanese device, English everywhere else. The choice is made at the first
// lookup and kept for the run, so a language change shows at the next start.

#include <string>
#include <string_view>

#include "core/PerGame.h"
#include "text/TextData.h"

class TextMgr {
 public:
  // Chooses the language from SystemLanguage on the first call only.
  static void Init();

  static const std::string& GetText(TextData::eID a_id);
  // The text of the first row with exactly this key; the key itself when no row
  // has it, so a missing entry shows its own name on screen.
  static std::string GetText(std::string_view a_key);

  // Back to the state of a fresh start: language not yet chosen (tests).
  static void Reset();

 private:
  static const std::string& InLanguage(const TextData& a_row);

  // The language this game's texts are read in, chosen at its first lookup.
  static PerGame<struct TextLanguageJp, bool> m_LangJp;
  static PerGame<struct TextLanguageChosen, bool> m_Init;
};
