/*
 * Builds one tall page that shows the game's panels, pictures, tips, texts and sounds, and scrolls
 * it behind the screen. Build runs as the scene's builder and passes a PageBuilder through the
 * sections, which place their items from top to bottom. Each placed item is also recorded in
 * m_Items with its vertical range on the page. ApplyScroll moves the page and uses those ranges to
 * keep only the items near the screen active. Tap finds the element under a point and runs its
 * button's handler, which is how the clips are played.
 */
#include "Gallery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/SpriteArt.h"
#include "board/ParamDefine.h"
#include "boardview/BlockObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "game/GameHost.h"
#include "sound/SoundID.h"
#include "tables/ParamTips.h"
#include "text/TextData.h"
#include "ui/ResMgr.h"
#include "ui/RichText.h"

namespace {

constexpr float kWidth = GameHost::kCanvasWidth;
constexpr float kHeight = GameHost::kCanvasHeight;
constexpr float kMargin = 16;
// Items this far past the screen's edges stay active, so a short scroll
// finds them already drawn.
constexpr float kKeepActive = 400;

// The size the tips window shows its picture at.
constexpr engine::Vec2 kTipsPicture{480, 270};

constexpr engine::Color kInk{0.92f, 0.92f, 0.95f, 1};
constexpr engine::Color kDim{0.6f, 0.62f, 0.7f, 1};

// Roughly how tall a rich text wraps to in a column: a wide (CJK) character
// is one em, a narrow one a little over half. It errs on the tall side, so
// rows never overlap.
float EstimateHeight(const std::string& a_text, float a_size, float a_width) {
  // Adds up the widths of a line's characters and divides by the column to get its wrapped rows.
  // Thirty wide characters of size 20 in a column of 300 make 600 / 300 = 2 rows, each 20 * 1.5
  // high, so 60 in all.
  float height = 0, lineWidth = 0, lineSize = 0;
  auto endLine = [&] {
    // An empty line has no run to take a size from, so it counts as one row of the default size.
    const float size = lineSize > 0 ? lineSize : a_size;
    height += std::max(1.0f, std::ceil(lineWidth / a_width)) * size * 1.5f;
    lineWidth = lineSize = 0;
  };
  bool first = true;
  for (const ui::RichTextRun& run : ui::ParseRichText(a_text, kInk, a_size)) {
    // A line break on the very first run has no line before it to close.
    if (run.newLine && !first) endLine();
    first = false;
    // The largest run sets the height of its whole line, even where that line wraps into several
    // rows.
    lineSize = std::max(lineSize, run.size);
    for (unsigned char c : run.text) {
      // The remaining UTF-8 bytes, 0x80 to 0xBF, continue a character already counted and add no
      // width.
      if (c < 0x80) lineWidth += run.size * 0.6f;
      else if (c >= 0xC0) lineWidth += run.size;  // a lead byte: one wide character
    }
  }
  // No break follows the last line, so it is closed here; an empty text therefore still gets the
  // height of one row.
  endLine();
  return height;
}

}  // namespace

// Lays items down the page from the top, left to right in rows.
class Gallery::PageBuilder {
 public:
  PageBuilder(Gallery& a_gallery, engine::Element& a_page) : m_Gallery(a_gallery), m_Page(a_page) {}

  // A new element of a_size at the next place in the current row.
  engine::Element& Place(engine::ElementPtr a_element, engine::Vec2 a_size) {
    // An item that would cross the right margin starts a new row, unless it is already first in
    // its row: one wider than the page is placed there anyway.
    if (m_X + a_size.x > kWidth - kMargin && m_X > kMargin) NewRow();
    engine::Element* e = m_Page.AddChild(std::move(a_element));
    // Anchor and pivot are both the top left corner and y grows upwards, so the distance down the
    // page goes in as a negative y.
    e->anchor = {0, 1};
    e->pivot = {0, 1};
    e->localPosition = {m_X, -m_Y};
    e->size = a_size;
    // The range is kept as distances down from the page's top, the same measure as m_Scroll, so
    // ApplyScroll can compare them directly.
    m_Gallery.m_Items.push_back({e, m_Y, m_Y + a_size.y});
    m_X += a_size.x + 8;
    // Items of one row may differ in height; the tallest decides where the next row starts.
    m_RowHeight = std::max(m_RowHeight, a_size.y);
    return *e;
  }
  engine::Element& Place(const std::string& a_name, engine::Vec2 a_size) {
    return Place(engine::Element::Create(a_name), a_size);
  }

  engine::Text& Label(const std::string& a_text, float a_size, float a_width, float a_height,
                      engine::Color a_color = kInk) {
    engine::Text& t = Place("label", {a_width, a_height}).AddText();
    t.text = a_text;
    t.fontSize = a_size;
    t.color = a_color;
    t.align = engine::eAlign::UpperLeft;
    return t;
  }

  void Heading(const std::string& a_text) {
    NewRow();
    m_Y += 12;
    // Label returns the text it made, so a caller can change what the parameters do not cover.
    Label(a_text, 30, kWidth - 2 * kMargin, 44).bold = true;
    NewRow();
  }

  void NewRow() {
    // Nothing moves while the row is still empty, so callers may ask for a new row twice in
    // succession without leaving a gap.
    if (m_X > kMargin) m_Y += m_RowHeight + 10;
    m_X = kMargin;
    m_RowHeight = 0;
  }

  float End() {
    // Closes the last row first, since its height is not in m_Y until then.
    NewRow();
    return m_Y + kMargin;
  }

 private:
  Gallery& m_Gallery;
  engine::Element& m_Page;
  // m_X and m_Y are where the next item's top left corner goes, with m_Y counted downwards.
  float m_X = kMargin;
  float m_Y = kMargin;
  float m_RowHeight = 0;
};

namespace {

// A caption under a picture, in one element with it.
engine::Element& Captioned(engine::Element& a_cell, const std::string& a_caption, float a_pictureHeight) {
  engine::Element* caption = a_cell.AddChild(engine::Element::Create("caption"));
  caption->anchor = {0.5f, 1};
  caption->pivot = {0.5f, 1};
  // The caption starts 4 below the picture and is 20 high, so a cell needs its picture's height
  // plus 24: a panel's 88 gives the 112 that panelCell asks for.
  caption->localPosition = {0, -a_pictureHeight - 4};
  caption->size = {a_cell.size.x, 20};
  engine::Text& t = caption->AddText();
  t.text = a_caption;
  t.fontSize = 13;
  t.color = kDim;
  return a_cell;
}

void AddPanels(Gallery::PageBuilder& a_page) {
  using Block = ParamDefine::Block;
  using eAnim = BlockObject::eAnim;
  struct Face {
    const char* name;
    Block kind;
  };
  constexpr Face kFaces[] = {{"red", Block::Red},
                             {"blue", Block::Blue},
                             {"green", Block::Green},
                             {"box", Block::Box},
                             {"blank", Block::Blank}};
  struct State {
    const char* name;
    eAnim anim;
  };
  constexpr State kStates[] = {
      {"stay", eAnim::Stay}, {"group", eAnim::Group}, {"ten", eAnim::Ten}, {"tenfinish", eAnim::Tenfinish}};
  engine::TemplateLibrary& templates = engine::TemplateLibrary::Instance();

  // A cell holding the game's own panel, drawn by the game's own panel code.
  auto panelCell = [&](const std::string& a_caption, Block a_kind, int32_t a_num) -> BlockObject& {
    engine::Element& cell = a_page.Place("cell", {104, 112});
    engine::ElementPtr panel = templates.Instantiate("Panel", &cell);
    panel->anchor = {0.5f, 1};
    panel->pivot = {0.5f, 1};
    panel->localPosition = {0, -4};
    Captioned(cell, a_caption, 88);
    auto block = BlockObject::Attach(*panel);
    // The kind and number are set before the block is returned, so SetMax and SetAnim act on a
    // panel that already has its face.
    block->SetParam(BlockObject::Param{a_num, ParamDefine::ToInt(a_kind)});
    return *block;
  };

  for (const Face& face : kFaces) {
    a_page.NewRow();
    // A blank panel is shown once with the number 0; the other kinds go through four numbers and a
    // maximum look.
    const bool blank = face.kind == Block::Blank;
    if (blank) {
      panelCell(std::string(face.name), face.kind, 0);
    } else {
      for (int32_t num : {1, 9, 10, 99}) panelCell(std::string(face.name) + " " + std::to_string(num), face.kind, num);
      panelCell(std::string(face.name) + " max", face.kind, 99).SetMax(true);
    }
    a_page.NewRow();
    for (const State& state : kStates)
      panelCell(std::string(face.name) + " " + state.name, face.kind, blank ? 0 : 10).SetAnim(state.anim);
  }
}

void AddSprites(Gallery::PageBuilder& a_page) {
  for (const std::string& id : art::AllSpriteIds()) {
    // Backdrops are screen-shaped and tips pictures wide; everything else is shown in a square.
    engine::Vec2 picture{132, 132};
    if (id.starts_with("bg/")) picture = {180, 320};
    if (id.starts_with("tips/")) picture = {kTipsPicture.x / 2, kTipsPicture.y / 2};
    // The cell is at least 140 wide, which gives the caption under a narrow picture more room. A
    // plain picture of 132 by 132 gets a cell of 140 by 156.
    engine::Element& cell = a_page.Place("sprite", {std::max(picture.x, 140.0f), picture.y + 24});
    engine::Element* image = cell.AddChild(engine::Element::Create("image"));
    image->anchor = {0.5f, 1};
    image->pivot = {0.5f, 1};
    image->size = picture;
    engine::Image& img = image->AddImage();
    img.sprite = id;
    img.raycastTarget = false;
    Captioned(cell, id, picture.y);
  }
}

void AddTexts(Gallery::PageBuilder& a_page) {
  // Both columns must fit one row together with the gap of 8 that Place adds. From the margin of
  // 16, the second one ends at kWidth - 24, inside the limit of kWidth - 16.
  constexpr float kColumn = (kWidth - 2 * kMargin - 16) / 2;
  constexpr float kSize = 20;
  const std::vector<TextData>& rows = TextData::kTextData();
  for (size_t id = 0; id < rows.size(); ++id) {
    const TextData& row = rows[id];
    a_page.NewRow();
    // The number shown is the row's index, the same kind of number by which AddTipsPages looks up
    // m_TitleId and mess_id.
    a_page.Label(std::to_string(id) + "  " + row.label, 15, kWidth - 2 * kMargin, 22, kDim);
    a_page.NewRow();
    // Both languages get the taller of the two estimates, so their boxes match.
    const float height =
        std::max(EstimateHeight(row.jp, kSize, kColumn), EstimateHeight(row.en, kSize, kColumn));
    a_page.Label(row.jp, kSize, kColumn, height);
    a_page.Label(row.en, kSize, kColumn, height);
  }
}

// Every page of every tip in the order of the tips table: its picture at the
// size the tips window shows it, with the page's text in both languages.
void AddTipsPages(Gallery::PageBuilder& a_page) {
  constexpr float kColumn = (kWidth - 2 * kMargin - 16) / 2;
  constexpr float kSize = 18;
  // The instance is used directly here, so the ResMgr has to be in the scene before this section
  // is built.
  const ResMgr& res = *ResMgr::GetInstance();
  const std::vector<TextData>& rows = TextData::kTextData();
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    const ParamTips& tip = ParamTips::Get(position);
    const TextData& title = rows[static_cast<size_t>(tip.m_TitleId)];
    for (size_t page = 0; page < tip.m_Mes.size(); ++page) {
      const ParamTips::Mess& mess = tip.m_Mes[page];
      a_page.NewRow();
      // The tip's position is shown as the table counts it, from 0, while its pages count from 1:
      // the first of three reads "page 1/3".
      a_page.Label(std::to_string(position) + "  " + title.en + " / " + title.jp + "  page " +
                       std::to_string(page + 1) + "/" + std::to_string(tip.m_Mes.size()) + "  picture " +
                       std::to_string(mess.img_id),
                   15, kWidth - 2 * kMargin, 22, kDim);
      a_page.NewRow();
      engine::Image& picture = a_page.Place("tips_picture", kTipsPicture).AddImage();
      picture.sprite = res.GetTipsImage(mess.img_id);
      picture.raycastTarget = false;
      a_page.NewRow();
      const TextData& text = rows[static_cast<size_t>(mess.mess_id)];
      const float height = std::max(EstimateHeight(text.jp, kSize, kColumn), EstimateHeight(text.en, kSize, kColumn));
      a_page.Label(text.jp, kSize, kColumn, height);
      a_page.Label(text.en, kSize, kColumn, height);
    }
  }
}

void AddClips(Gallery::PageBuilder& a_page, AudioBackend& a_audio) {
  // Makes a row as wide as the page whose image and button sit on the same element, with the
  // caption as its child. The handlers keep a reference to the audio backend, so it must outlive
  // the gallery.
  auto button = [&](const std::string& a_caption, engine::Color a_color, engine::Button::Handler a_onClick) {
    engine::Element& row = a_page.Place("clip", {kWidth - 2 * kMargin, 44});
    row.AddImage().color = a_color;
    row.AddButton().onClick = std::move(a_onClick);
    engine::Element* label = row.AddChild(engine::Element::Create("text"));
    label->size = {row.size.x - 24, 40};
    engine::Text& t = label->AddText();
    t.text = a_caption;
    t.fontSize = 20;
    t.color = kInk;
    t.align = engine::eAlign::Left;
    a_page.NewRow();
  };
  button("stop all", {0.45f, 0.2f, 0.2f, 1}, [&a_audio](const engine::PointerEvent&) {
    a_audio.Music().Stop();
    for (int i = 0; i < AudioBackend::kEffectChannels; ++i) a_audio.Effect(i).Stop();
  });
  for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
    const auto id = static_cast<SoundID::BGM>(i);
    // The id is captured by value because the handler runs long after the loop has ended.
    button("music  " + std::string(SoundID::Name(id)), {0.2f, 0.25f, 0.4f, 1}, [&a_audio, id](const engine::PointerEvent&) {
      AudioChannel& music = a_audio.Music();
      music.SetClip(AudioClipId::Bgm(id));
      // Loops the tracks that SoundID marks as looping, while the effects below are set to play
      // once.
      music.SetLoop(SoundID::IsBgmLoop(id));
      music.SetVolume(0.5f);
      music.Play();
    });
  }
  for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
    const auto id = static_cast<SoundID::SE>(i);
    button("effect  " + std::string(SoundID::Name(id)), {0.22f, 0.3f, 0.25f, 1}, [&a_audio, id](const engine::PointerEvent&) {
      // One effect at a time: a review listens to each one alone.
      AudioChannel& effect = a_audio.Effect(0);
      effect.SetClip(AudioClipId::Se(id));
      effect.SetLoop(false);
      effect.SetVolume(0.5f);
      effect.Play();
    });
  }
}

}  // namespace

Gallery::Gallery(AudioBackend& a_audio) : m_Audio(a_audio) {
  // The builder has to be registered before the scene is loaded by its name.
  m_Scene.RegisterScene("Gallery", [this](engine::Scene& a_scene) { Build(a_scene); });
  m_Scene.LoadSceneNow("Gallery");
}

Gallery::~Gallery() = default;

void Gallery::Build(engine::Scene& a_scene) {
  engine::Element& root = a_scene.root();
  root.size = {kWidth, kHeight};
  root.AddImage().color = {0.1f, 0.1f, 0.13f, 1};
  // The panels look their pictures up in the catalogue.
  root.AddChild(engine::Element::Create("Managers"))->AddBehaviour<ResMgr>();

  engine::Element* page = root.AddChild(engine::Element::Create("page"));
  // With its top left corner pinned to the screen's, the page scrolls by its y position alone.
  page->anchor = {0, 1};
  page->pivot = {0, 1};
  m_Page = page;

  PageBuilder builder(*this, *page);
  builder.Label("Gallery: drag or use the wheel to scroll, tap a clip to hear it, Esc quits", 18,
                kWidth - 2 * kMargin, 28, kDim);
  builder.Heading("Panels");
  AddPanels(builder);
  builder.Heading("Pictures");
  AddSprites(builder);
  builder.Heading("Tips pages");
  AddTipsPages(builder);
  builder.Heading("Texts (Japanese | English)");
  AddTexts(builder);
  builder.Heading("Clips");
  AddClips(builder, m_Audio);
  // The full height is known only after the last section; it sets how far ScrollBy may go.
  m_PageHeight = builder.End();
  page->size = {kWidth, m_PageHeight};
  // Switches off the items far below the screen from the start, before any scrolling.
  ApplyScroll();
}

void Gallery::Frame(float a_dt, double a_realtime) {
  // The clock is set first, so everything the scene updates works with this frame's time.
  engine::Time::BeginFrame(a_dt, a_realtime);
  m_Scene.Update();
}

void Gallery::ScrollBy(float a_units) {
  // A page 500 taller than the screen scrolls from 0 to 500. A shorter one stays at 0, since the
  // inner maximum keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  m_Scroll = std::clamp(m_Scroll + a_units, 0.0f, std::max(0.0f, m_PageHeight - kHeight));
  ApplyScroll();
}

void Gallery::ApplyScroll() {
  // A positive y lifts the page, which brings its lower items into view.
  if (engine::Element* page = m_Page.get()) page->localPosition = {0, m_Scroll};
  // At a scroll of 1000 the active range begins at 600; an item that just touches either end still
  // counts as inside.
  const float top = m_Scroll - kKeepActive, bottom = m_Scroll + kHeight + kKeepActive;
  for (const Item& item : m_Items)
    if (engine::Element* e = item.element.get()) e->SetActive(item.bottom >= top && item.top <= bottom);
}

void Gallery::Tap(engine::Vec2 a_pos) {
  engine::Element* hit = m_Scene.HitTest(a_pos);
  // Only the element hit is asked for a button, not its parents, and a button without a handler
  // ignores the tap.
  if (!hit || !hit->button() || !hit->button()->onClick) return;
  hit->button()->onClick({a_pos, a_pos});
}
