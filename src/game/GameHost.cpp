#include "game/GameHost.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/Log.h"
#include "core/Util.h"
#include "engine/UtilSearch.h"
#include "text/TextObj.h"

#include "game/GameMgr.h"
#include "platform/AnalyticsScript.h"
#include "platform/FakeVideoAds.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingShare.h"
#include "platform/ShareScript.h"
#include "platform/VideoAdsScript.h"
#include "save/SaveData.h"
#include "engine/Time.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"
#include "ui/ResMgr.h"
#include "ui/SaveNotice.h"
#include "ui/UIFade.h"
#include "ui/UITitle.h"

namespace {

// Without a real output, clips last about as long as they would sound:
// effects a moment, jingles a few seconds, loops half a minute.
float SilentClipLength(AudioClipId a_clip) {
  if (a_clip.kind == AudioClipId::eKind::Se) return 0.5f;
  return SoundID::IsBgmLoop(static_cast<SoundID::BGM>(a_clip.id)) ? 30.0f : 3.0f;
}

engine::TemplateLibrary& Templates() { return engine::TemplateLibrary::Instance(); }

// The parent keeps the layer; the returned pointer is only for filling it in.
engine::Element* AddLayer(engine::Element& a_parent, const char* a_name) {
  engine::Element* layer = a_parent.AddChild(engine::Element::Create(a_name));
  layer->size = {GameHost::kCanvasWidth, GameHost::kCanvasHeight};
  return layer;
}

// The file the analytics events are appended to, or none. The name is only
// ever opened for appending.
std::filesystem::path AnalyticsLog() {
  const char* path = std::getenv(GameHost::kAnalyticsLogVariable);
  // An unset variable gives null, which must not reach the path constructor, so it becomes an
  // empty path.
  return path ? std::filesystem::path(path) : std::filesystem::path();
}

}  // namespace

// A null argument selects a built-in substitute: silent recording audio, fake video adverts or
// recorded shares.
GameHost::GameHost(std::unique_ptr<AudioBackend> a_audio, std::shared_ptr<VideoAdsProvider> a_videoAds,
                   std::shared_ptr<ShareProvider> a_share)
    : m_Audio(a_audio ? std::move(a_audio) : std::make_unique<RecordingAudioBackend>(
                                         SilentClipLength, RecordingAudioBackend::eCalls::Dropped)),
      m_VideoAds(a_videoAds ? std::move(a_videoAds) : std::make_shared<FakeVideoAds>()),
      m_Share(a_share ? std::move(a_share) : std::make_shared<RecordingShare>()),
      m_Analytics(std::make_shared<RecordingAnalytics>(AnalyticsLog())) {}

GameHost::~GameHost() {
  // Start hands these two their providers through static calls, so they are cleared here rather
  // than left set after the host is gone.
  ShareScript::Reset();
  AnalyticsScript::Reset();
}

void GameHost::Start() {
  Templates();
  m_GlobalMgr.Awake();
  ShareScript::SetProvider(m_Share);
  AnalyticsScript::SetProvider(m_Analytics);
  // The game root silences the diagnostics as the scene makes it, but the save
  // is read first, its fight checked against the tables: silence them here.
  Log::SetEnabled(false);
  const SaveLoadReport& saved = SaveData::LoadAtStart();
  m_Scene.RegisterScene("Game", [this](engine::Scene& s) { BuildGameScene(s); });
  m_Scene.LoadSceneNow("Game");
  SaveNotice::ShowStart(saved, noticeLayer());
}

void GameHost::Frame(float a_dt, double a_realtime) {
  m_Realtime = a_realtime;
  for (int i = 0; i < m_Speed && !m_WantsQuit; ++i) Step(a_dt, a_realtime, i);
  if (engine::Element* notice = m_QuitNotice.get(); notice && a_realtime >= m_QuitNoticeUntil) {
    notice->SetActive(false);  // gone from this frame's picture; removed in the next
    Util::SafeDestroy(m_QuitNotice);
  }
}

double GameHost::SecondsUntilDue() {
  // A pending back key or a missing map needs a frame at once.
  if (m_BackKey || !mapMgr()) return 0;
  // Scene time passes m_Speed times as fast as real time, so a wake 1 second away at speed 2 is
  // due in 0.5. A notice ending sooner shortens the wait, never below zero.
  double due = static_cast<double>(m_Scene.WakeAfter()) / m_Speed;
  if (m_QuitNotice) due = std::min(due, std::max(0.0, m_QuitNoticeUntil - m_Realtime));
  return due;
}

void GameHost::QuitRequested(MapMgr& a_map, double a_realtime) {
  if (!m_ConfirmQuit || (m_QuitNotice && a_realtime < m_QuitNoticeUntil)) {
    m_WantsQuit = true;
    return;
  }
  // The game goes on as if the key had closed something.
  a_map.KeepPlaying();
  m_QuitNoticeUntil = a_realtime + kQuitConfirmSeconds;
  if (m_QuitNotice) return;
  engine::ElementPtr notice = Templates().Instantiate("QuitNotice", noticeLayer());
  if (auto text = TextObj::CreateWithFind(notice.get(), "text_main"))
    text->SetData(TextData::eID::ZAM_DESK_QUITAGAIN_000);
  m_QuitNotice = notice.get();
}

void GameHost::Step(float a_dt, double a_realtime, int a_step) {
  engine::Time::BeginFrame(a_dt, a_realtime, a_step, m_Speed);
  if (auto* silent = dynamic_cast<RecordingAudioBackend*>(m_Audio.get())) silent->Advance(a_dt);
  m_GlobalMgr.Update(static_cast<float>(a_realtime));
  // A video on show takes the back key first: it is the topmost thing.
  if (m_BackKey && m_VideoAds->TakeBackKey()) m_BackKey = false;
  // A back key pressed before the manager exists waits for it.
  MapMgr* map = mapMgr();
  if (m_BackKey && map) {
    map->PressBack();
    m_BackKey = false;
  }
  m_Scene.Update();
  if (map && map->QuitRequested()) QuitRequested(*map, a_realtime);
}

void GameHost::BuildGameScene(engine::Scene& a_scene) {
  engine::TemplateLibrary& lib = Templates();
  engine::Element& root = a_scene.root();
  root.size = {kCanvasWidth, kCanvasHeight};

  engine::Element* managers = root.AddChild(engine::Element::Create("Managers"));
  managers->AddBehaviour<ResMgr>();
  managers->AddBehaviour<SoundMgr>(*m_Audio);
  if (!VideoAdsScript::GetInstance()) {
    // The adapter outlives scene loads, like the service it stands for.
    VideoAdsScript::Create(managers->AddChild(engine::Element::Create("VideoAdsScript")), m_VideoAds);
  }

  // Layers are stacked in the order they are added, so moving one of these calls changes what
  // covers what.
  engine::Element* canvas = AddLayer(root, "UICanvas");
  m_UICanvas = canvas;
  m_UICanvasTips = AddLayer(root, "UICanvasTips");

  // The cover starts closed, so nothing is seen before the board is ready;
  // the title screen lies above it.
  engine::ElementPtr cover = lib.Instantiate("Fade", &root);
  cover->AddBehaviour<UIFade>()->SetAlpha(1);
  engine::ElementPtr title = lib.Instantiate("Title", AddLayer(root, "UITitleLayer"));
  UITitle::Create(title.get());
  m_NoticeLayer = AddLayer(root, "UINoticeLayer");

  engine::Element* holder = root.AddChild(engine::Element::Create("GameMgr"));
  auto gameMgr = holder->AddBehaviour<GameMgr>();
  gameMgr->Create(canvas, m_UICanvasTips.get(), title.get());
  m_GameMgr = gameMgr;
}

// Null when the host was given a different provider, so callers must check, as BotChests does.
FakeVideoAds* GameHost::fakeVideoAds() const { return dynamic_cast<FakeVideoAds*>(m_VideoAds.get()); }

const RecordingShare* GameHost::recordedShares() const { return dynamic_cast<const RecordingShare*>(m_Share.get()); }

MapMgr* GameHost::mapMgr() const {
  // Null until the scene has a GameMgr and that has its map; Step and SecondsUntilDue both allow
  // for this.
  GameMgr* game = m_GameMgr.get();
  return game ? game->mapMgr() : nullptr;
}
