/*
 * Opens the share notice and rewrites its texts, either from what became of the clipboard text and
 * the picture, or with one sentence for a share sheet.
 */
#include "ui/ShareNotice.h"

#include "engine/Element.h"
#include "text/TextObj.h"
#include "ui/UIInfoWindow.h"

namespace ShareNotice {

namespace {

using ID = TextData::eID;

ID ClipboardText(bool a_textCopied) { return a_textCopied ? ID::ZAM_SHARE_TEXT_000 : ID::ZAM_SHARE_TEXT_001; }
ID PictureText(const std::string& a_picture) {
  return a_picture.empty() ? ID::ZAM_SHARE_PICTURE_001 : ID::ZAM_SHARE_PICTURE_000;
}

}  // namespace

void Show(engine::Element* a_layer, bool a_textCopied, const std::string& a_picture) {
  if (!a_layer) return;
  auto window = UIInfoWindow::OpenNotice(a_layer, kTemplate, ID::ZAM_SHARE_NOTICE_000, kShowSeconds);
  if (window->m_MainText) window->m_MainText->SetData(ClipboardText(a_textCopied));
  if (auto picture = TextObj::CreateWithFind(window->m_goUIInfo.get(), "text_picture")) {
    // An empty path picks the text for a picture that was not saved; the tag is still added then,
    // with an empty value.
    picture->SetData(PictureText(a_picture));
    picture->AddTag("[0]", a_picture);
  }
}

void ShowHandedOver(engine::Element* a_layer) {
  if (!a_layer) return;
  auto window = UIInfoWindow::OpenNotice(a_layer, kTemplate, ID::ZAM_SHARE_NOTICE_000, kShowSeconds);
  if (window->m_MainText) window->m_MainText->SetData(ID::ZAM_SHARE_SHEET_000);
  // There is no picture path to tell here, so the template's picture line is blanked instead of
  // keeping what it held.
  if (auto picture = TextObj::CreateWithFind(window->m_goUIInfo.get(), "text_picture")) picture->SetText("");
}

}  // namespace ShareNotice
