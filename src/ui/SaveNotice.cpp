/*
 * Turns the result of loading or writing a save into a sentence for the player. StartId picks the
 * text, or none when there is nothing to tell. StartText returns that text filled in, while
 * ShowStart logs it with the details and then opens the window. A failed save skips this choice
 * and goes straight to Open with its own text and no file name.
 */
#include "ui/SaveNotice.h"

#include <optional>

#include "core/Log.h"
#include "engine/Element.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "ui/UIInfoWindow.h"

namespace SaveNotice {

namespace {

using ID = TextData::eID;
using Outcome = SaveLoadReport::eOutcome;

// Repairs named on the standard error line; the rest are counted.
constexpr size_t kRepairsNamed = 3;

std::optional<ID> StartId(const SaveLoadReport& a_report) {
  if (!a_report.NeedsTelling()) return std::nullopt;
  // Checked before the outcome, so a report with no kept file gets this one sentence whether the
  // save was damaged, repaired or of another version.
  if (a_report.m_KeptAs.empty()) return ID::ZAM_SAVE_NOTKEPT_000;
  switch (a_report.m_Outcome) {
    case Outcome::Damaged: return ID::ZAM_SAVE_DAMAGED_000;
    case Outcome::OtherVersion: return ID::ZAM_SAVE_VERSION_000;
    case Outcome::Repaired: return ID::ZAM_SAVE_REPAIRED_000;
    default: return std::nullopt;
  }
}

std::string Text(ID a_id, const std::string& a_keptAs) {
  return TagReplace::ReplaceAll(TextMgr::GetText(a_id), "[0]", a_keptAs);
}

// What a maintainer needs beyond the player's sentence.
std::string Details(const SaveLoadReport& a_report) {
  // m_Why stands only when there are no repairs; otherwise the list below replaces it. Five
  // repairs give "5 values mended: a; b; c; ...".
  std::string details = a_report.m_Why;
  if (!a_report.m_Repairs.empty()) {
    details = std::to_string(a_report.m_Repairs.size()) + " values mended: ";
    for (size_t i = 0; i < a_report.m_Repairs.size() && i < kRepairsNamed; ++i)
      details += (i ? "; " : "") + a_report.m_Repairs[i];
    if (a_report.m_Repairs.size() > kRepairsNamed) details += "; ...";
  }
  if (!a_report.m_KeepError.empty()) details += (details.empty() ? "" : "; ") + a_report.m_KeepError;
  return details;
}

void Open(engine::Element* a_layer, ID a_text, const std::string& a_keptAs) {
  // Without a layer no window opens, but ShowStart has already written its line by then.
  if (!a_layer) return;
  auto window = UIInfoWindow::OpenNotice(a_layer, kTemplate, ID::ZAM_SAVE_NOTICE_000, kShowSeconds);
  if (window->m_MainText) {
    window->m_MainText->SetData(a_text);
    window->m_MainText->AddTag("[0]", a_keptAs);
  }
}

}  // namespace

std::string StartText(const SaveLoadReport& a_report) {
  const std::optional<ID> id = StartId(a_report);
  return id ? Text(*id, a_report.m_KeptAs.filename().string()) : std::string();
}

void ShowStart(const SaveLoadReport& a_report, engine::Element* a_layer) {
  const std::optional<ID> id = StartId(a_report);
  if (!id) return;
  const std::string details = Details(a_report);
  // The log gets the whole path of the kept file, the window only its file name.
  Log::Error(Text(*id, a_report.m_KeptAs.string()) + (details.empty() ? "" : " (" + details + ")"));
  Open(a_layer, *id, a_report.m_KeptAs.filename().string());
}

void ShowSaveFailed(engine::Element* a_layer) { Open(a_layer, ID::ZAM_SAVE_FAILED_000, {}); }

}  // namespace SaveNotice
