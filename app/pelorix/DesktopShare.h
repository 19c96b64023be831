#pragma once
// The desktop's share service. A desktop has no share sheet, so a share puts
// its text on the clipboard and keeps its picture in the player's pictures
// folder (the data folder when the desktop names none) under a dated name of
// our own, then says both in a short notice over the game.

#include <string>

#include "engine/Element.h"
#include "platform/ShareProvider.h"

class DesktopShare : public ShareProvider {
 public:
  // The layer the notices go on; until it is given, shares happen unannounced.
  void ShowNoticesOn(engine::Element* a_layer) { m_NoticeLayer = a_layer; }

  void Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) override;

 private:
  engine::ElementRef m_NoticeLayer;
};
