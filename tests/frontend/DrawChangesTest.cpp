// The window keeps its picture between frames and draws again only where the
// display list changed, handing pieces of one texture over together: every
// frame of a played game must come out exactly as the whole list drawn afresh.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "CanvasLayout.h"
#include "DamageRegion.h"
#include "DisplayList.h"
#include "FontLocator.h"
#include "FreshGame.h"
#include "Renderer.h"
#include "SpriteCache.h"
#include "TextRenderer.h"
#include "WaitingButton.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/GreedyChoice.h"
#include "game/HeadlessClock.h"
#include "game/HeadlessInput.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"
#include "ui/UIResult.h"
#include "ui/UITips.h"

namespace {

using testsupport::WaitingButton;

int64_t Area(const std::vector<SDL_Rect>& a_rects) {
  int64_t sum = 0;
  for (const SDL_Rect& r : a_rects) sum += static_cast<int64_t>(r.w) * r.h;
  return sum;
}

bool Covers(const std::vector<SDL_Rect>& a_areas, int a_x, int a_y) {
  const SDL_Point p{a_x, a_y};
  for (const SDL_Rect& r : a_areas)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

TEST(DamageRegion, CoversWhatWasAddedInAFewDisjointAreasWithoutMuchWaste) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    size_t areas;
    int64_t mostPixels;
  };
  const std::vector<Case> cases = {
      {"nothing, or only empty rectangles", {{5, 5, 0, 9}, {1, 1, 4, -2}}, 0, 0},
      {"two far apart stay apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2, 200},
      {"overlapping ones become one", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 225},
      {"neighbours whose union wastes little", {{0, 0, 100, 10}, {0, 11, 100, 10}}, 1, 2100},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1, 10000},
      {"a chain merged link by link", {{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 0, 14, 10}}, 1, 300},
  };
  for (const Case& c : cases) {
    DamageRegion damage;
    for (const SDL_Rect& r : c.added) damage.Add(r);
    EXPECT_EQ(damage.areas().size(), c.areas) << c.what;
    EXPECT_LE(Area(damage.areas()), c.mostPixels) << c.what;
    for (const SDL_Rect& r : c.added)
      if (r.w > 0 && r.h > 0) {
        EXPECT_TRUE(Covers(damage.areas(), r.x, r.y)) << c.what;
        EXPECT_TRUE(Covers(damage.areas(), r.x + r.w - 1, r.y + r.h - 1)) << c.what;
      }
  }
}

TEST(DamageRegion, ManyScatteredChangesStayAFewAreasThatCoverThemAll) {
  DamageRegion damage;
  std::vector<SDL_Rect> added;
  for (int i = 0; i < 40; ++i) added.push_back({(i * 97) % 600, (i * 211) % 1100, 12, 12});
  for (const SDL_Rect& r : added) damage.Add(r);
  EXPECT_LE(damage.areas().size(), DamageRegion::kMaxAreas);
  for (size_t a = 0; a < damage.areas().size(); ++a)
    for (size_t b = a + 1; b < damage.areas().size(); ++b)
      EXPECT_FALSE(SDL_HasIntersection(&damage.areas()[a], &damage.areas()[b]))
          << "a pixel drawn twice";
  for (const SDL_Rect& r : added)
    for (int dy : {0, 11})
      for (int dx : {0, 11}) EXPECT_TRUE(Covers(damage.areas(), r.x + dx, r.y + dy));
}

// One output and everything that draws into it.
struct Screen {
  Screen(SDL_Renderer* a_renderer, const FontChoice& a_fonts, int a_width, int a_height)
      : renderer(a_renderer),
        sprites(a_renderer),
        texts(a_renderer, a_fonts),
        drawer(a_renderer, sprites, texts) {
    layout.Fit(a_width, a_height);
  }

  std::vector<uint32_t> Pixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0)
        << SDL_GetError();
    // Only the colours are the picture.
    for (uint32_t& p : pixels) p |= 0xff000000u;
    return pixels;
  }

  SDL_Renderer* renderer;
  SpriteCache sprites;
  TextRenderer texts;
  Renderer drawer;
  CanvasLayout layout;
};

// The pixels where two pictures differ.
size_t Differing(const std::vector<uint32_t>& a_one, const std::vector<uint32_t>& a_other) {
  EXPECT_EQ(a_one.size(), a_other.size());
  size_t differ = 0;
  for (size_t i = 0; i < a_one.size() && i < a_other.size(); ++i) differ += a_one[i] != a_other[i];
  return differ;
}

// Plays a fresh game for a_moves moves, with the mouse over the footer now and
// then, and compares every frame a_kept draws by its changes with the whole
// list drawn afresh into a_whole's kept picture. That one is also drawn
// straight into its window: a picture kept in a texture rounds some edges and
// filtered pixels differently, but shows the same picture in the same place.
// The number of frames compared.
int CompareWhilePlaying(Screen& a_kept, Screen& a_whole, int a_moves) {
  GameHost host;
  host.Start();
  HeadlessClock clock(host);
  DisplayList list;
  int moves = 0, compared = 0;
  for (int frame = 0; frame < 40000 && moves < a_moves; ++frame) {
    clock.Step();
    // A mouse hovering over a button lights it, a change of its own.
    const std::optional<engine::Vec2> mouse =
        (frame / 25) % 3 == 0 ? std::optional<engine::Vec2>({-200.0f + frame % 400, -480})
                              : std::nullopt;
    BuildDisplayList(host.scene(), list, PointerLooks(host.scene(), mouse));
    a_kept.drawer.DrawChanges(list, a_kept.layout);
    a_whole.drawer.Forget();
    a_whole.drawer.DrawChanges(list, a_whole.layout);
    const std::vector<uint32_t> kept = a_kept.Pixels(), whole = a_whole.Pixels();
    a_whole.drawer.Draw(list, a_whole.layout);
    const size_t afresh = Differing(kept, whole), direct = Differing(kept, a_whole.Pixels());
    const auto mode = [&] {
      return MapMgr::ModeName(host.mapMgr() ? host.mapMgr()->GetMode() : MapMgr::eMode::Load);
    };
    if (afresh != 0) {
      ADD_FAILURE() << afresh << " pixels differ at frame " << frame << ", in " << mode();
      return compared;
    }
    if (direct > kept.size() / 100) {
      ADD_FAILURE() << direct << " pixels differ from the list drawn into the window at frame "
                    << frame << ", in " << mode();
      return compared;
    }
    ++compared;
    SDL_RenderPresent(a_kept.renderer);
    SDL_RenderPresent(a_whole.renderer);

    MapMgr* map = host.mapMgr();
    if (!map || !std::isinf(host.SecondsUntilDue())) continue;
    if (map->GetMode() == MapMgr::eMode::Load) {
      EXPECT_EQ(HeadlessInput::Click(*Util::FindChild(&host.scene().root(), "Title")), "");
    } else if (engine::Element* ok = WaitingButton<UIResult>(host.uiCanvas())) {
      EXPECT_EQ(HeadlessInput::Click(*ok), "");
    } else if (engine::Element* tip = WaitingButton<UITips>(host.uiCanvasTips())) {
      EXPECT_EQ(HeadlessInput::Click(*tip), "");
    } else if (map->GetMode() == MapMgr::eMode::TouchWait) {
      const auto tap = GreedyChoice::Choose(map->board(), BlockObject::GetNumMax());
      if (!tap) break;
      EXPECT_EQ(HeadlessInput::Click(*map->panels().Block(tap->column, tap->row).element()), "");
      ++moves;
    }
  }
  EXPECT_EQ(moves, a_moves);
  return compared;
}

struct DrawChanges : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << SDL_GetError();
    fonts = LocateFonts();
    ASSERT_TRUE(fonts) << kNoJapaneseFontMessage;
    SystemLanguage::Set("en");
  }
  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
    TTF_Quit();
  }

  testsupport::FreshGame game;
  std::optional<FontChoice> fonts;
};

// The window's renderer, in two windows side by side on the display, or on
// none (SDL's off-screen video, drawn by the CPU) where there is no display;
// skipped where the machine has no graphics driver at all. (The software
// renderer keeps no picture: it draws every changed picture whole.) A driver
// that draws with the CPU keeps the picture in the window, and a fresh one is
// drawn whole there.
TEST_F(DrawChanges, EveryFrameIsTheWholeListDrawnAfresh) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  constexpr int kWidth = 451, kHeight = 800;
#if defined(__SANITIZE_ADDRESS__)
  // The graphics driver keeps some of what it allocates for its whole life,
  // from threads of its own: no leak is looked for while it draws (every
  // other fault still is).
  __lsan_disable();
#endif
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_Window* keptWindow = video ? SDL_CreateWindow("kept", 0, 0, kWidth, kHeight, 0) : nullptr;
  SDL_Window* wholeWindow =
      video ? SDL_CreateWindow("whole", kWidth + 10, 0, kWidth, kHeight, 0) : nullptr;
  SDL_Renderer* keptRenderer =
      keptWindow ? SDL_CreateRenderer(keptWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Renderer* wholeRenderer =
      wholeWindow ? SDL_CreateRenderer(wholeWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!video) GTEST_SKIP() << "no video: " << SDL_GetError();
  ASSERT_TRUE(keptWindow && wholeWindow) << SDL_GetError();
  // The picture kept in the window where the driver leaves it there, and in a
  // texture as for a driver that does not.
  for (bool inTexture : {false, true}) {
    if (!keptRenderer || !wholeRenderer) break;
    SCOPED_TRACE(inTexture ? "kept in a texture" : "kept where the driver allows");
    Screen kept(keptRenderer, *fonts, kWidth, kHeight);
    Screen whole(wholeRenderer, *fonts, kWidth, kHeight);
    if (inTexture) {
      kept.drawer.KeepInTexture();
      whole.drawer.KeepInTexture();
    }
    EXPECT_GT(CompareWhilePlaying(kept, whole, 6), 250);
  }
  const std::string missing = SDL_GetError();
  if (keptRenderer) SDL_DestroyRenderer(keptRenderer);
  if (wholeRenderer) SDL_DestroyRenderer(wholeRenderer);
  SDL_DestroyWindow(keptWindow);
  SDL_DestroyWindow(wholeWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  if (!keptRenderer || !wholeRenderer) GTEST_SKIP() << "no graphics driver: " << missing;
}

}  // namespace
