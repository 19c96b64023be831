#pragma once
// A page's share service: the browser's own share sheet (the Web Share API)
// with the text and the picture of the screen where the browser has one; else
// the text goes to the clipboard and the picture is offered as a download.
// A short notice over the game says which.

#include <string>

#include "engine/Element.h"
#include "platform/ShareProvider.h"

class BrowserShare : public ShareProvider {
 public:
  // The layer the notices go on; until it is given, shares happen unannounced.
  void ShowNoticesOn(engine::Element* a_layer) { m_NoticeLayer = a_layer; }

  void Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) override;

 private:
  engine::ElementRef m_NoticeLayer;
};
