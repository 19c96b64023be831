#pragma once
// The content review screen (pelorix --gallery): every panel face in every
// state, every picture the art draws, every tips page with its picture and
// texts, every text in both languages and every clip, in one long scrolling
// page built from the game's own elements, so each thing looks exactly as the
// game shows it. Knows nothing of windows:
// the driver feeds it scrolling, taps and frame times and draws its scene.

#include <memory>
#include <vector>

#include "engine/Element.h"
#include "engine/Scene.h"
#include "sound/AudioBackend.h"

class Gallery {
 public:
  // a_audio plays the clips a tap picks; it must outlive the gallery.
  explicit Gallery(AudioBackend& a_audio);
  ~Gallery();
  Gallery(const Gallery&) = delete;
  Gallery& operator=(const Gallery&) = delete;

  engine::Scene& scene() { return m_Scene; }

  // One frame: animations advance and only the items on screen stay active,
  // so pictures and texts far down the page are not drawn until reached.
  void Frame(float a_dt, double a_realtime);
  // Moves the page up by a_units canvas units (down for negative), held
  // inside the page.
  void ScrollBy(float a_units);
  float scroll() const { return m_Scroll; }
  float pageHeight() const { return m_PageHeight; }
  // A tap at a_pos (canvas units): a clip's row plays its clip.
  void Tap(engine::Vec2 a_pos);

  // Lays the page out; the sections add their items through it.
  class PageBuilder;

 private:
  struct Item {
    engine::ElementRef element;
    float top = 0;  // from the top of the page, downwards
    float bottom = 0;
  };

  void Build(engine::Scene& a_scene);
  void ApplyScroll();

  AudioBackend& m_Audio;
  engine::Scene m_Scene;
  engine::ElementRef m_Page;
  std::vector<Item> m_Items;
  float m_Scroll = 0;
  float m_PageHeight = 0;
};
