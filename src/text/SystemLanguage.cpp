/*
 * Keeps the one locale string shared by the whole process and judges from its leading part whether
 * the language is Japanese.
 */
#include "text/SystemLanguage.h"

#include <algorithm>
#include <cctype>

namespace {

std::string& Current() {
  static std::string s_locale;
  return s_locale;
}

std::string Lower(std::string_view a_text) {
  std::string out(a_text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

void SystemLanguage::Set(std::string_view a_locale) { Current() = std::string(a_locale); }

const std::string& SystemLanguage::Get() { return Current(); }

bool SystemLanguage::IsJapanese() {
  // The language is the part before the territory, code set or modifier.
  const std::string& locale = Current();
  // "ja_JP.UTF-8" is cut to "ja"; with no separator the search gives npos and the whole string
  // stays. Whole words are compared, so "jav" does not pass.
  const std::string language = Lower(locale.substr(0, locale.find_first_of("_-.@")));
  return language == "ja" || language == "jpn" || language == "japanese";
}

void SystemLanguage::Reset() { Current().clear(); }
