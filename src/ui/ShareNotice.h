#pragma once
// Tells the player what a share did: where there is no share sheet (the
// desktop, some browsers), whether the text is on the clipboard, and where the picture of the
// screen was saved.

#include <string>

namespace engine {
class Element;
}

namespace ShareNotice {

// Seconds the notice stays on screen once open.
constexpr float kShowSeconds = 6;
constexpr const char* kTemplate = "ShareNotice";

// The notice window on a_layer. a_picture is where the picture was saved, as
// the player would write it; empty when it was not.
void Show(engine::Element* a_layer, bool a_textCopied, const std::string& a_picture);
// The same window where a share sheet took the text and the picture (a page).
void ShowHandedOver(engine::Element* a_layer);

}  // namespace ShareNotice
