#pragma once
// The outside service that shares a text with a picture: a phone's share
// sheet, the desktop's clipboard and pictures folder, or the tests' recorder.
// The game hands its text over and expects nothing back.

#include <string>

class ShareProvider {
 public:
  virtual ~ShareProvider() = default;

  // a_link is an address to attach, empty for none; a_imagePath is the picture
  // file, which may be missing or older than the text when no capture was made.
  virtual void Share(const std::string& a_text, const std::string& a_link, const std::string& a_imagePath) = 0;
};
