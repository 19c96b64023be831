#include "ui/ShareNotice.h"

#include "engine/Element.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"

namespace ShareNotice {

namespace {

using ID = TextData::eID;

// The clipboard's sentence holds the picture's in "[0]", which holds the
// picture's place in "[1]".
ID ClipboardText(bool a_textCopied) { return a_textCopied ? ID::ZAM_SHARE_TEXT_000 : ID::ZAM_SHARE_TEXT_001; }
ID PictureText(const std::string& a_picture) {
  return a_picture.empty() ? ID::ZAM_SHARE_PICTURE_001 : ID::ZAM_SHARE_PICTURE_000;
}

}  // namespace

std::string Text(bool a_textCopied, const std::string& a_picture) {
  return TagReplace::Apply(TextMgr::GetText(ClipboardText(a_textCopied)),
                           {{"[0]", TextMgr::GetText(PictureText(a_picture))}, {"[1]", a_picture}});
}

void Show(engine::Element* a_layer, bool a_textCopied, const std::string& a_picture) {
  if (!a_layer) return;
  auto window = UIInfoWindow::Create(ScreenTemplate::NewWindowHolder(a_layer, kTemplate), kTemplate);
  if (window->m_TitleText) window->m_TitleText->SetData(ID::ZAM_SHARE_NOTICE_000);
  if (window->m_MainText) {
    window->m_MainText->SetData(ClipboardText(a_textCopied));
    window->m_MainText->AddTag("[0]", PictureText(a_picture));
    window->m_MainText->AddTag("[1]", a_picture);
  }
  window->SetSprite("icon/share");
  window->Close(kShowSeconds);
}

}  // namespace ShareNotice
