/*
 * Joins text and link, reads the picture into memory and hands both to the page in one call; the
 * code that comes back picks the notice shown.
 */
#include "BrowserShare.h"

#include <emscripten.h>

#include <ctime>
#include <optional>

#include "save/SaveFile.h"
#include "ui/ShareNotice.h"

namespace {

// What the page did with a share (library.js).
enum ShareWay { kNotCopied = 0, kCopied = 1, kShareSheet = 2 };

extern "C" int pelorix_page_share(const char* a_text, const char* a_picture, int a_pictureBytes,
                                  const char* a_pictureName);

// The name the picture is offered under, as the desktop keeps it.
std::string PictureName() {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  // A name such as pelorix-20250131-235959.png takes 27 characters and the terminator, so 40 bytes
  // hold it.
  char name[40];
  std::strftime(name, sizeof name, "pelorix-%Y%m%d-%H%M%S.png", &when);
  return name;
}

}  // namespace

void BrowserShare::Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) {
  const std::string text = a_link.empty() ? a_text : a_text + "\n" + a_link;
  const std::optional<std::string> picture = SaveFile::Read(a_imagePath);
  const std::string name = PictureName();
  // A picture that could not be read goes as null with 0 bytes, and the text is still shared.
  const int way = pelorix_page_share(text.c_str(), picture ? picture->data() : nullptr,
                                     picture ? static_cast<int>(picture->size()) : 0, name.c_str());
  if (way == kShareSheet) {
    ShareNotice::ShowHandedOver(m_NoticeLayer.get());
  } else {
    ShareNotice::Show(m_NoticeLayer.get(), way == kCopied, picture ? name : std::string());
  }
}
