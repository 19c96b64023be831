#include "SponsorBreak.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/GameHost.h"
#include "text/SystemLanguage.h"

namespace {

// These few lines belong to the desktop stand-in, not to the game, so they
// live here rather than in the game's text table; the language follows the
// same system-language rule.
struct BreakTexts {
  const char* title;
  const char* body;
  const char* skip;
  const char* seconds;  // "[0]" is the number of seconds left
  const char* skipped;  // the notice after a skip
};

constexpr BreakTexts kEnglish{"SPONSOR BREAK",
                              "This pause stands in for a video advert.\nNo advert is shown and nothing is tracked.\n\n"
                              "Wait for the countdown to get the reward,\nor skip it and go without.",
                              "Skip", "[0]", "Sponsor break skipped: no reward this time."};
constexpr BreakTexts kJapanese{"スポンサータイム",
                               "この画面は動画広告の代わりです。\n広告は表示されず、何も記録されません。\n\n"
                               "カウントダウンが終わると報酬がもらえます。\nスキップすると報酬はありません。",
                               "スキップ", "[0]", "スポンサータイムをスキップしました。\n今回の報酬はありません。"};

const BreakTexts& Texts() {
  return SystemLanguage::IsJapanese() ? kJapanese : kEnglish;
}

engine::Element* AddText(engine::Element& a_parent, const char* a_name, const std::string& a_text, float a_size,
                         engine::Vec2 a_pos, engine::Vec2 a_box) {
  engine::Element* e = a_parent.AddChild(engine::Element::Create(a_name));
  e->localPosition = a_pos;
  e->size = a_box;
  engine::Text& t = e->AddText();
  t.text = a_text;
  t.fontSize = a_size;
  t.color = {0.15f, 0.15f, 0.2f, 1};
  return e;
}

// The notice that a skipped break gave up its reward: it stays a moment over
// everything, takes no touch, and goes.
class SkippedNotice : public engine::Behaviour {
 public:
  void Build(engine::Element& a_root) {
    a_root.localPosition = {0, -360};
    a_root.size = {560, 110};
    engine::Image& backdrop = a_root.AddImage();
    backdrop.color = {0.1f, 0.1f, 0.14f, 0.85f};
    backdrop.raycastTarget = false;
    AddText(a_root, "text_main", Texts().skipped, 24, {}, {520, 96})->text()->color = {1, 1, 1, 1};
  }

  void Update() override {
    element()->SetAsLastSibling();
    m_Left -= engine::Time::realDeltaTime();
    if (m_Left <= 0) element()->Destroy();
  }

 private:
  float m_Left = SponsorBreak::kSkippedNoticeLength;  // real seconds
};

}  // namespace

// The break on screen: counts down in real time (the game may have slowed
// its own clock, or be taking two steps a frame, which share one frame of real
// time) and reports once.
class SponsorBreakScreen : public engine::Behaviour {
 public:
  explicit SponsorBreakScreen(VideoAdsProvider::ResultCallback a_done) : m_Done(std::move(a_done)) {}

  void Build(engine::Element& a_root) {
    const BreakTexts& texts = Texts();
    a_root.size = {GameHost::kCanvasWidth * 2, GameHost::kCanvasHeight * 2};
    // The dimmed backdrop takes every touch, so the game underneath waits.
    a_root.AddImage().color = {0, 0, 0, 0.7f};

    engine::Element* panel = a_root.AddChild(engine::Element::Create("panel"));
    panel->size = {520, 560};
    panel->AddImage().color = {0.96f, 0.95f, 0.9f, 1};
    AddText(*panel, "text_title", texts.title, 40, {0, 220}, {480, 60})->text()->bold = true;
    AddText(*panel, "text_body", texts.body, 22, {0, 40}, {480, 260});
    m_Count = AddText(*panel, "text_count", "", 72, {0, -130}, {200, 90})->text();
    m_Count->bold = true;

    engine::Element* skip = panel->AddChild(engine::Element::Create("btn_skip"));
    skip->localPosition = {0, -230};
    skip->size = {220, 64};
    skip->AddImage().color = {0.3f, 0.32f, 0.4f, 1};
    skip->AddButton().onClick = [this](const engine::PointerEvent&) { Skip(); };
    AddText(*skip, "text_btn", texts.skip, 28, {}, {200, 56})->text()->color = {1, 1, 1, 1};
    ShowCount();
  }

  // Still on screen and not yet ended.
  bool live() const { return static_cast<bool>(m_Done); }

  void Skip() {
    if (!m_Done) return;
    engine::Element* notice = element()->parent()->AddChild(engine::Element::Create("SponsorBreakSkipped"));
    notice->AddBehaviour<SkippedNotice>()->Build(*notice);
    End(VideoAdsProvider::eResult::Skipped);
  }

  void Update() override {
    if (!m_Done) return;
    // Windows the game opens later must not cover the break.
    element()->SetAsLastSibling();
    m_Left -= engine::Time::realDeltaTime();
    if (m_Left <= 0) {
      End(VideoAdsProvider::eResult::Finished);
      return;
    }
    ShowCount();
  }

 private:
  void ShowCount() {
    std::string text = Texts().seconds;
    text.replace(text.find("[0]"), 3, std::to_string(static_cast<int>(std::ceil(m_Left))));
    m_Count->text = text;
  }

  void End(VideoAdsProvider::eResult a_result) {
    if (!m_Done) return;
    auto done = std::move(m_Done);
    m_Done = nullptr;
    element()->Destroy();
    done(a_result);
  }

  VideoAdsProvider::ResultCallback m_Done;
  engine::Text* m_Count = nullptr;
  float m_Left = SponsorBreak::kLength;  // real seconds
};

void SponsorBreak::Show(ResultCallback a_done) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) {
    a_done(eResult::Failed);
    return;
  }
  engine::Element* root = scene->root().AddChild(engine::Element::Create("SponsorBreak"));
  auto screen = root->AddBehaviour<SponsorBreakScreen>(std::move(a_done));
  screen->Build(*root);
  m_Screen = screen;
}

bool SponsorBreak::TakeBackKey() {
  SponsorBreakScreen* screen = m_Screen.get();
  if (!screen || !screen->live()) return false;
  screen->Skip();
  return true;
}
