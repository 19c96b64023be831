/*
 * Share does its work in one call, clipboard, then picture, then notice, and a failure in either
 * of the first two is logged without stopping what follows.
 */
#include "DesktopShare.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "SharedPicture.h"
#include "core/Log.h"
#include "save/SaveLocation.h"
#include "ui/ShareNotice.h"

void DesktopShare::Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) {
  // An empty link adds no trailing line break.
  const std::string text = a_link.empty() ? a_text : a_text + "\n" + a_link;
  const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
  if (!copied) Log::Error(std::string("share: the clipboard did not take the text: ") + SDL_GetError());

  const SharedPicture::GetEnv getenv = [](const char* a_name) -> const char* { return std::getenv(a_name); };
  const std::filesystem::path folder = SharedPicture::PicturesFolder(getenv).value_or(SaveLocation::GetDataDir());
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  std::string error;
  const std::optional<std::filesystem::path> kept = SharedPicture::Keep(a_imagePath, folder, when, error);
  if (!kept) Log::Error("share: the picture was not kept: " + error);

  // Called even when both steps failed; an empty string stands for a picture that was not kept.
  ShareNotice::Show(m_NoticeLayer.get(), copied, kept ? SharedPicture::ForDisplay(*kept, getenv) : std::string());
}
