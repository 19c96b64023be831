#pragma once
// Games played through the footer's menu: opening the options menu, reading
// what its windows show, and the windows the dump lists.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EncodedGame.h"
#include "engine/Element.h"
#include "game/HeadlessDump.h"
#include "game/HeadlessInput.h"

namespace scriptedgame {

// From a saved fight to the options menu, popped in.
inline constexpr const char* kOpenMenu =
    "until TouchWait\n"
    "frames 3\n"
    "tap footer/btn_menu\n"
    "until ConfigMenu 5\n"
    "frames 12\n";

class MenuGame : public EncodedGame {
 protected:
  // The shown windows by template name, topmost last, as the dump has them.
  std::vector<std::string> Windows() {
    return Json::parse(HeadlessDump::Text(Host()))["windows"].get<std::vector<std::string>>();
  }
  // The element a script's tap would reach; nothing when there is none.
  engine::Element* At(const char* a_path) {
    std::string error;
    return HeadlessInput::Find(Host().scene().root(), a_path, error);
  }
  std::string TextAt(const char* a_path) {
    engine::Element* e = At(a_path);
    return e && e->text() ? e->text()->text : "(no text at " + std::string(a_path) + ")";
  }
  std::string SpriteAt(const char* a_path) {
    engine::Element* e = At(a_path);
    return e && e->image() ? e->image()->sprite : "(no picture at " + std::string(a_path) + ")";
  }
};

}  // namespace scriptedgame
