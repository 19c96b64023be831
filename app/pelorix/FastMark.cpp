/*
 * Instantiates the mark from its template on the host's notice layer for the fast pace and
 * destroys it for the normal one.
 */
#include "FastMark.h"

#include "core/Util.h"
#include "engine/UtilSearch.h"
#include "engine/TemplateLibrary.h"
#include "game/GameHost.h"
#include "text/TextObj.h"

void FastMark::Set(GameHost& a_host, bool a_fast) {
  if (!a_fast) {
    if (engine::Element* mark = m_Mark.get()) mark->SetActive(false);  // gone from the next picture
    Util::SafeDestroy(m_Mark);
    return;
  }
  // Already showing: another instance would replace the only reference to this one.
  if (m_Mark) return;
  engine::ElementPtr mark = engine::TemplateLibrary::Instance().Instantiate("FastMark", a_host.noticeLayer());
  if (auto text = TextObj::CreateWithFind(mark.get(), "text_main")) text->SetData(TextData::eID::ZAM_DESK_FAST_000);
  m_Mark = mark.get();
}
