#pragma once
// A share service that only remembers what it was given, for tests and the
// headless runner's dump: the number of shares and the last one.

#include <string>

#include "platform/ShareProvider.h"

class RecordingShare : public ShareProvider {
 public:
  void Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) override {
    ++m_Count;
    m_Text = a_text;
    m_Link = a_link;
    m_ImagePath = a_imagePath;
  }

  int count() const { return m_Count; }
  const std::string& text() const { return m_Text; }
  const std::string& link() const { return m_Link; }
  const std::string& imagePath() const { return m_ImagePath; }

 private:
  int m_Count = 0;
  std::string m_Text;
  std::string m_Link;
  std::string m_ImagePath;
};
