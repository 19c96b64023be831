#pragma once
// The pieces every tips picture is built from: the picture's frame, the game's
// own sprites placed into it (panels, icons, gauges, buttons, faces), small
// boards written as text, a pointing hand, arrows, bursts and numbers.
//
// Pictures are designed in a box of kWidth x kHeight units, fitted into the
// canvas at whatever pixel size is asked for; sprites are drawn at the pixel
// size they cover, so they stay as sharp as the game's own.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"
#include "art/tips/Numerals.h"
#include "art/tips/TipsFacts.h"

namespace art::tips {

inline constexpr float kWidth = 480;
inline constexpr float kHeight = 270;

// Panel kinds, with the letters the board text uses: R B G, C for the gold
// chest panel, X for the blank panel.
enum class eKind { Red, Blue, Green, Chest, Blank };

// How a panel shows. Number 0 draws the face alone; so does a 1 where a new
// player's board draws its panels of 1 without their digit.
struct PanelLook {
  eKind kind = eKind::Red;
  int number = 0;
  bool oneShown = false;  // a 1 with its digit, as with the options switch on
  bool ten = false;       // part of a group that adds up to a multiple of ten
  bool finish = false;    // that group's erase would finish the enemy
  bool atMax = false;     // at the highest number
  float alpha = 1;        // below 1 for a panel on its way out
};

class Picture {
 public:
  // Fits the design box into a_canvas and lays down the picture's backdrop;
  // what follows is kept inside the picture's frame until Finish().
  explicit Picture(Canvas& a_canvas);
  // Ends the clip and draws the frame's rim over everything. A picture that
  // asked for a sprite the art does not have is painted over in one flat
  // colour instead, so a renamed sprite shows at once and fails the tests.
  void Finish();

  Canvas& canvas() { return m_Canvas; }
  // The game's own numbers and icons; a picture drawn before the game handed
  // them over is not complete.
  const TipsFacts& Facts();

  // The sprite a_id drawn over the design rectangle of a_size around a_centre.
  void Sprite(std::string_view a_id, Vec a_centre, Vec a_size, Color a_tint = {1, 1, 1, 1});
  void Sprite(std::string_view a_id, Vec a_centre, float a_side, Color a_tint = {1, 1, 1, 1}) {
    Sprite(a_id, a_centre, {a_side, a_side}, a_tint);
  }

  // One panel as the board shows it, a_size units square.
  void Panel(const PanelLook& a_look, Vec a_centre, float a_size);
  void EmptyCell(Vec a_centre, float a_size);

  // A board written as rows split by "/", cells by spaces: a kind letter and an
  // optional number ("R4", "C6", "X", "G"), "_" an empty cell, "." no cell.
  // After the number: "*" the ten look, "!" the finishing look, "^" at the
  // maximum, "~" fading out. Returns the centre of each cell, row by row.
  struct Board {
    std::vector<std::vector<Vec>> cells;
    float cell = 0;
    Vec At(int a_col, int a_row) const { return cells[a_row][a_col]; }
  };
  Board DrawBoard(std::string_view a_layout, Vec a_centre, float a_cell);

  // A hand whose fingertip presses a_tip, the arm coming from a_angle
  // (radians, 0 = straight from below, positive = from the lower right).
  void Finger(Vec a_tip, float a_angle = 0.45f, float a_size = 1);
  // Rings around a touch.
  void Ripple(Vec a_centre, float a_radius);
  // A tap on the panel of a board with cells of a_cell: rings around it and
  // the fingertip on its lower right, so the panel's number stays in view.
  void Tap(Vec a_panel, float a_cell);
  // A fat arrow from a_from to a_to: "this turns into that".
  void Arrow(Vec a_from, Vec a_to, float a_width = 22, Color a_color = {1, 0.85f, 0.3f, 1});
  // A bent line with a head at its end: how something moves.
  void Motion(const std::vector<Vec>& a_points, float a_width = 7, Color a_color = {1, 1, 1, 1});
  // A star-shaped blast.
  void Burst(Vec a_centre, float a_radius, Color a_color = {1, 0.8f, 0.25f, 1});
  // A comet from a_from to a_to, its head at a_to.
  void Comet(Vec a_from, Vec a_to, float a_width, Color a_color = {1, 0.95f, 0.7f, 1});
  // A red ring with a bar: "this does not work".
  void Forbidden(Vec a_centre, float a_radius);
  // A glow behind something that matters.
  void Glow(Vec a_centre, float a_radius, Color a_color = {1, 0.9f, 0.45f, 0.8f});

  void Number(std::string_view a_text, Vec a_centre, float a_height, const NumberLook& a_look = {});
  // Damage and rewards: warm digits that stand out over anything.
  void Score(std::string_view a_text, Vec a_centre, float a_height);

  // The header's bars and the footer's widgets, drawn from the game's sprites.
  void HpBar(Vec a_centre, float a_width, float a_fraction, std::string_view a_text);
  void Gauge(Vec a_centre, float a_width, float a_fraction);
  // A skill gauge of the footer at a_scale of its size on screen.
  void SkillGauge(int a_skill, Vec a_centre, float a_scale, int a_have, int a_cost);
  // A footer button with its icon (and a number under it when a_count >= 0).
  void Button(std::string_view a_icon, Vec a_centre, float a_scale, int a_count = -1);
  void Hearts(Vec a_centre, float a_size, int a_full, int a_total = 5);
  // A small dark tag with a number: what a button counts down.
  void Tag(int a_number, Vec a_centre, float a_height);
  // A window of the game, empty, for a picture of what opens.
  void Window(Vec a_centre, Vec a_size) { Sprite("ui/window", a_centre, a_size); }
  // A green badge with a tick: "this stays", "this is done".
  void Tick(Vec a_centre, float a_radius);
  // Three claw marks across a_centre: the enemy strikes.
  void Claws(Vec a_centre, float a_size);
  // A button's glowing rim, as the footer shows a button that wants a tap.
  void Rim(Vec a_centre, Vec a_size);

 private:
  Canvas& m_Canvas;
  bool m_Complete = true;
  // Sprites already drawn for this picture, by id and pixel size.
  std::map<std::string, Image, std::less<>> m_Sprites;
};

// Each picture draws itself into a fresh canvas.
using PictureFn = void (*)(Picture&);

}  // namespace art::tips
