#pragma once
// Tells the player in plain words, on screen and on standard error, when the
// save file found at start-up was not used as it stood, and when a save could
// not be written. The standard error line is written even while the game's
// diagnostic log is switched off.

#include <string>

#include "save/SaveLoadReport.h"

namespace engine {
class Element;
}

namespace SaveNotice {

// Seconds a notice stays on screen once open.
constexpr float kShowSeconds = 8;
constexpr const char* kTemplate = "SaveNotice";

// The sentence for the start-up report in the game's language; empty when
// there is nothing to tell.
std::string StartText(const SaveLoadReport& a_report);

// The notice window on a_layer and the line on standard error, once, when the
// report needs telling.
void ShowStart(const SaveLoadReport& a_report, engine::Element* a_layer);

// The notice that a save wrote nothing; the save layer has already written
// the line on standard error.
void ShowSaveFailed(engine::Element* a_layer);

}  // namespace SaveNotice
