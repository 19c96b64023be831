#pragma once
// A bare game scene for the announcement screens: the resource catalogue, a
// sound manager over a recording output, the game's templates and a main
// layer to put screens on. Frames run at 16 per second, a step that floats
// hold exactly, so timings can be checked to the frame.

#include <functional>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"
#include "ui/ResMgr.h"

namespace testsupport {

class ScreenStage {
 public:
  static constexpr float kDt = 1.0f / 16;

  explicit ScreenStage(const char* a_language = "en_GB.UTF-8") {
    SystemLanguage::Set(a_language);
    TextMgr::Reset();
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    engine::Element* managers = scene.root().AddChild(engine::Element::Create("Managers"));
    managers->AddBehaviour<ResMgr>();
    managers->AddBehaviour<SoundMgr>(output);
    canvas = scene.root().AddChild(engine::Element::Create("UICanvas"));
    canvas->size = {640, 1136};
  }
  ~ScreenStage() {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
  ScreenStage(const ScreenStage&) = delete;
  ScreenStage& operator=(const ScreenStage&) = delete;

  // A fresh element on the main layer for a screen to attach to.
  engine::Element* Holder(const char* a_name) { return canvas->AddChild(engine::Element::Create(a_name)); }

  void Frame() {
    output.Advance(kDt);
    engine::Time::BeginFrame(kDt, 0);
    scene.Update();
  }
  // Runs frames until a_done holds (checked after each frame) and gives the
  // number of frames run, or -1 if it never held within a_maxFrames.
  int FramesUntil(const std::function<bool()>& a_done, int a_maxFrames = 400) {
    for (int n = 1; n <= a_maxFrames; ++n) {
      Frame();
      if (a_done()) return n;
    }
    return -1;
  }

  // The effects started since the last call, in order.
  std::vector<SoundID::SE> TakeEffects() {
    std::vector<SoundID::SE> played;
    for (const std::string& call : output.calls()) {
      const size_t at = call.find(" clip Se");
      if (call.rfind("se", 0) == 0 && at != std::string::npos)
        played.push_back(static_cast<SoundID::SE>(std::stoi(call.substr(at + 8))));
    }
    output.ClearCalls();
    return played;
  }

 private:
  FreshGame m_Game;  // first, so it is reset last

 public:
  RecordingAudioBackend output{[](AudioClipId) { return 0.5f; }};
  engine::Scene scene;
  engine::Element* canvas = nullptr;
};

}  // namespace testsupport
