/*
 * Ends a video at once or stores its callback until Answer.
 */
#include "platform/FakeVideoAds.h"

#include <utility>

void FakeVideoAds::Show(ResultCallback a_done) {
  ++m_ShowCount;
  if (!m_Ready) {
    a_done(eResult::Failed);
    return;
  }
  if (m_Answer) {
    a_done(*m_Answer);
    return;
  }
  m_Playing = std::move(a_done);
}

bool FakeVideoAds::Answer(eResult a_result) {
  if (!m_Playing) return false;
  // Emptied before the call, so the callback may start another video.
  ResultCallback done = std::move(m_Playing);
  m_Playing = nullptr;
  done(a_result);
  return true;
}
