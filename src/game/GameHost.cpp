#include "game/GameHost.h"

#include "core/FrameRate.h"
#include "engine/Time.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"
#include "ui/ResMgr.h"
#include "ui/UIFade.h"
#include "ui/UITitle.h"

namespace {

// Without a real output, clips last about as long as they would sound:
// effects a moment, jingles a few seconds, loops half a minute.
float SilentClipLength(AudioClipId a_clip) {
  if (a_clip.kind == AudioClipId::eKind::Se) return 0.5f;
  return SoundID::IsBgmLoop(static_cast<SoundID::BGM>(a_clip.id)) ? 30.0f : 3.0f;
}

engine::TemplateLibrary& Templates() {
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  // The templates are read once per run, however many games are hosted.
  if (lib.Names().empty()) lib.LoadEmbedded();
  return lib;
}

engine::Element* AddLayer(engine::Element& a_parent, const char* a_name) {
  engine::Element* layer = a_parent.AddChild(engine::Element::Create(a_name));
  layer->size = {GameHost::kCanvasWidth, GameHost::kCanvasHeight};
  return layer;
}

}  // namespace

GameHost::GameHost(std::unique_ptr<AudioBackend> a_audio)
    : m_Audio(a_audio ? std::move(a_audio) : std::make_unique<RecordingAudioBackend>(SilentClipLength)) {}

GameHost::~GameHost() = default;

void GameHost::Start() {
  Templates();
  m_GlobalMgr.Awake();
  m_Scene.RegisterScene("Game", [this](engine::Scene& s) { BuildGameScene(s); });
  m_Scene.LoadSceneNow("Game");
}

void GameHost::Frame(float a_dt, double a_realtime) {
  engine::Time::BeginFrame(a_dt, a_realtime);
  if (auto* silent = dynamic_cast<RecordingAudioBackend*>(m_Audio.get())) silent->Advance(a_dt);
  m_GlobalMgr.Update(static_cast<float>(a_realtime));
  if (m_BackKey) {
    m_BackKey = false;
    // With no window open the back key leaves the game.
    m_WantsQuit = true;
  }
  m_Scene.Update();
}

void GameHost::BuildGameScene(engine::Scene& a_scene) {
  engine::TemplateLibrary& lib = Templates();
  engine::Element& root = a_scene.root();
  root.size = {kCanvasWidth, kCanvasHeight};

  engine::Element* managers = root.AddChild(engine::Element::Create("Managers"));
  managers->AddBehaviour<ResMgr>();
  managers->AddBehaviour<SoundMgr>(*m_Audio);

  engine::Element* canvas = AddLayer(root, "UICanvas");
  m_UICanvas = canvas;
  m_UICanvasTips = AddLayer(root, "UICanvasTips");

  engine::ElementPtr title = lib.Instantiate("Title", canvas);
  m_Title = UITitle::Create(title.get());

  // The cover starts closed, so nothing is seen before it is ready.
  engine::ElementPtr cover = lib.Instantiate("Fade", &root);
  auto fade = cover->AddBehaviour<UIFade>();
  fade->SetAlpha(1);
  FrameRate::SetTargetFrameRate(20);
  FrameRate::SetVSyncCount(0);
  fade->In(0.4f);
}
