/*
 * Carries out parsed script commands on a running host. Run passes each command to Execute, which
 * picks the handler; the handlers act through named elements, pointer events on the scene or the
 * host itself, and game time passes only through m_Clock. A command reports an empty string for
 * success or else the reason, to which Run adds the line number. Only frames, until, hold and drag
 * step the clock, so a tap or a press is followed by no frame until one of these comes.
 */
#include "game/HeadlessRunner.h"

#include <optional>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Element.h"
#include "game/GameHost.h"
#include "game/HeadlessDump.h"
#include "game/HeadlessInput.h"
#include "platform/FakeVideoAds.h"

using HeadlessScript::Command;

namespace {

// Compares with the name of each value from 0 up to Count, so the modes must stay numbered without
// gaps and Count must stay last. A new mode is then accepted without a change here.
bool IsModeName(const std::string& a_name) {
  for (int32_t m = 0; m < static_cast<int32_t>(MapMgr::eMode::Count); ++m)
    if (a_name == MapMgr::ModeName(static_cast<MapMgr::eMode>(m))) return true;
  return false;
}

}  // namespace

std::string HeadlessRunner::Run(const std::vector<HeadlessScript::Line>& a_lines) {
  for (const HeadlessScript::Line& line : a_lines)
    if (line.command.kind == Command::eKind::Until && !IsModeName(line.command.text))
      return "line " + std::to_string(line.number) + ": unknown mode \"" + HeadlessScript::Echo(line.command.text) +
             "\"";
  for (const HeadlessScript::Line& line : a_lines) {
    const std::string why = Execute(line.command);
    if (!why.empty()) return "line " + std::to_string(line.number) + ": " + why;
  }
  return {};
}

std::string HeadlessRunner::Execute(const Command& a_command) {
  switch (a_command.kind) {
    case Command::eKind::Frames:
      for (int i = 0; i < a_command.count; ++i) m_Clock.Step();
      return {};
    case Command::eKind::Until: return Until(a_command.text, a_command.count);
    case Command::eKind::Tap: return Tap(a_command.text);
    case Command::eKind::Cell: return Cell(a_command.column, a_command.row, 0, false);
    case Command::eKind::Hold: return Cell(a_command.column, a_command.row, a_command.seconds, true);
    case Command::eKind::Back:
      m_Host.BackKey();
      return {};
    case Command::eKind::Drag: return Drag(a_command.column, a_command.row, a_command.x);
    case Command::eKind::Press:
      m_Host.scene().PointerDown({static_cast<float>(a_command.x), static_cast<float>(a_command.y)});
      return {};
    case Command::eKind::Move:
      m_Host.scene().PointerMove({static_cast<float>(a_command.x), static_cast<float>(a_command.y)});
      return {};
    case Command::eKind::Release:
      m_Host.scene().PointerUp({static_cast<float>(a_command.x), static_cast<float>(a_command.y)});
      return {};
    case Command::eKind::Video: return Video(a_command.text);
    case Command::eKind::Dump: {
      std::string error;
      // The bool result is not needed: error is filled only on failure, and an empty one already
      // means success to Run.
      HeadlessDump::Write(m_Host, a_command.text, error);
      return error;
    }
  }
  // Each kind returns inside the switch, so this is reached only by a kind that has no case.
  return "unknown command";
}

std::string HeadlessRunner::Video(const std::string& a_result) {
  FakeVideoAds* video = m_Host.fakeVideoAds();
  if (!video) return "this run's video service is not the headless one";
  using eResult = VideoAdsProvider::eResult;
  // Parse lets only "finished", "skipped", "failed" and "off" through. With "off" the service is
  // not ready and its answer is left empty.
  video->SetReady(a_result != "off");
  video->SetAnswer(a_result == "finished"  ? std::optional{eResult::Finished}
                   : a_result == "skipped" ? std::optional{eResult::Skipped}
                   : a_result == "failed"  ? std::optional{eResult::Failed}
                                           : std::nullopt);
  return {};
}

std::string HeadlessRunner::ModeName() const {
  MapMgr* map = m_Host.mapMgr();
  return map ? MapMgr::ModeName(map->GetMode()) : std::string();
}

std::string HeadlessRunner::Until(const std::string& a_mode, int a_limit) {
  // The mode is tested before each step, so a mode already reached costs no frame. With a limit of
  // 2 it is tested after 0, 1 and 2 steps, and only then does the command fail; a limit of 0 tests
  // once and runs nothing.
  for (int i = 0; ModeName() != a_mode; ++i) {
    if (i >= a_limit) {
      const std::string now = ModeName();
      return "not in " + a_mode + " after " + std::to_string(a_limit) + " frames (still in " +
             (now.empty() ? std::string("start-up") : now) + ")";
    }
    m_Clock.Step();
  }
  return {};
}

std::string HeadlessRunner::Tap(const std::string& a_path) {
  std::string error;
  engine::Element* target = HeadlessInput::Find(m_Host.scene().root(), a_path, error);
  return target ? HeadlessInput::Click(*target) : error;
}

engine::Element* HeadlessRunner::BoardCell(int a_column, int a_row, std::string& a_error) {
  MapMgr* map = m_Host.mapMgr();
  if (!map) {
    a_error = "no board before the game's first frame";
    return nullptr;
  }
  // Only the upper bounds are tested, because Parse has already refused negative numbers. On a
  // board 5 wide, column 4 is the last that passes.
  if (a_column >= map->GetWidth() || a_row >= map->GetHeight()) {
    a_error = "cell " + std::to_string(a_column) + " " + std::to_string(a_row) + " is off the " +
              std::to_string(map->GetWidth()) + " x " + std::to_string(map->GetHeight()) + " board";
    return nullptr;
  }
  return map->panels().Block(a_column, a_row).element();
}

std::string HeadlessRunner::Drag(int a_column, int a_row, double a_dx) {
  std::string error;
  engine::Element* cell = BoardCell(a_column, a_row, error);
  if (!cell) return error;
  HeadlessInput::Drag(m_Host.scene(), cell->WorldPosition(), static_cast<float>(a_dx), [this] { m_Clock.Step(); });
  return {};
}

std::string HeadlessRunner::Cell(int a_column, int a_row, double a_holdSeconds, bool a_hold) {
  std::string error;
  engine::Element* cell = BoardCell(a_column, a_row, error);
  if (!cell) return error;
  if (!a_hold) return HeadlessInput::Click(*cell);
  // A refused press ends the command before any frame runs, and there is no release to make up
  // for.
  if (std::string why = HeadlessInput::Press(*cell); !why.empty()) return why;
  // The finger rests for a_holdSeconds of frame time, however the pace changes.
  // Summed in double precision: a float stops growing long before a day.
  for (double held = 0; held < a_holdSeconds;) {
    // Whole frames are run until the sum reaches the wanted time, so a part of a frame is rounded
    // up: with a frame time of 0.25, a hold of 0.6 runs 3 frames. A hold of 0 runs none.
    held += HeadlessClock::FrameTime();
    m_Clock.Step();
  }
  // The cell is not looked up again after the wait, so the release goes to the element that took
  // the press.
  return HeadlessInput::Release(*cell);
}
