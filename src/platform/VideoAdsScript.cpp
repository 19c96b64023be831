/*
 * Asks the provider for a video and turns its callback into a status that game code can read
 * between frames. ShowAd clears the status and gives the request a number; the callback leaves its
 * answer in the mailbox, and the next Update passes it to resAds, which publishes it.
 */
#include "platform/VideoAdsScript.h"

#include <utility>

#include "core/Log.h"

namespace {

const char* ResultName(VideoAdsProvider::eResult a_result) {
  switch (a_result) {
    case VideoAdsProvider::eResult::Finished: return "Finished";
    case VideoAdsProvider::eResult::Skipped: return "Skipped";
    case VideoAdsProvider::eResult::Failed: break;
  }
  return "Failed";
}

}  // namespace

std::shared_ptr<VideoAdsScript> VideoAdsScript::Create(engine::Element* a_element,
                                                       std::shared_ptr<VideoAdsProvider> a_provider) {
  auto ads = a_element->AddBehaviour<VideoAdsScript>(std::move(a_provider));
  ads->InitSingleton(true);
  return ads;
}

VideoAdsScript::VideoAdsScript(std::shared_ptr<VideoAdsProvider> a_provider) : m_Provider(std::move(a_provider)) {}

VideoAdsScript::~VideoAdsScript() { ExitSingleton(); }

bool VideoAdsScript::IsReady() const { return m_Provider && m_Provider->IsReady(); }

void VideoAdsScript::ShowAd() {
  s_AdsStatFlagEnd = false;
  s_AdsStat = kStatRequested;
  s_AdsStatFlag = false;
  // The number goes up before the provider is asked, so a late callback holding 1 is dropped once
  // the request is 2.
  const uint64_t request = ++m_Mailbox->request;
  m_Mailbox->result.reset();
  if (!IsReady()) {
    Log::Write("VideoAdsScript.ShowAd: no video ready");
    // The failure waits in the mailbox like a real answer, so Update publishes it too.
    m_Mailbox->result = eResult::Failed;
    return;
  }
  // The provider may keep the callback longer than the adapter lives; a weak pointer then locks to
  // null.
  std::weak_ptr<Mailbox> mailbox = m_Mailbox;
  m_Provider->Show([mailbox, request](eResult a_result) {
    auto box = mailbox.lock();
    // Only the first answer to the latest request counts.
    if (!box || box->request != request || box->result) return;
    box->result = a_result;
  });
}

void VideoAdsScript::resAds(eResult a_result) {
  // Raised for every outcome. Skipped and Failed leave s_AdsStatFlag as it is, relying on ShowAd
  // having lowered it.
  s_AdsStatFlagEnd = true;
  switch (a_result) {
    case eResult::Finished:
      s_AdsStatFlag = true;
      s_AdsStat = kStatFinished;
      break;
    case eResult::Skipped: s_AdsStat = kStatSkipped; break;
    case eResult::Failed: s_AdsStat = kStatFailed; break;
  }
  Log::Write(std::string("VideoAdsScript.resAds: ") + ResultName(a_result));
}

void VideoAdsScript::Update() {
  if (!m_Mailbox->result) return;
  const eResult result = *m_Mailbox->result;
  m_Mailbox->result.reset();
  // A request counts as answered once: a second answer to it is dropped above.
  ++m_Mailbox->request;
  resAds(result);
}

void VideoAdsScript::ResetStatus() {
  s_AdsStat = kStatNone;
  s_AdsStatFlag = false;
  s_AdsStatFlagEnd = false;
}
