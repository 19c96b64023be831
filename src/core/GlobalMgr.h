#pragma once
// The settings that survive from launch into the game: the board size chosen
// on the developer panel and a few developer switches, plus a frames-per-second
// reading for the debug overlay. One instance for the whole run.

#include <cstdint>

#include "core/Singleton.h"

class GlobalMgr : public Singleton<GlobalMgr> {
 public:
  static constexpr int32_t kGridSizeMin = 1;
  static constexpr int32_t kGridSizeMax = 10;
  // Real time over which one frames-per-second reading is taken.
  static constexpr float kFpsInterval = 0.5f;

  // Registers the manager on creation and keeps it for the whole run. False
  // when one was already registered: this newcomer has been thrown away.
  bool Awake();

  // Once per frame, with the real time since start in seconds.
  void Update(float a_realTimeNow);
  float GetFps() const { return m_fps; }

  // The board builder indexes a grid of this size, so each side is kept
  // within the developer panel's range.
  void SetGridSize(int32_t a_ww, int32_t a_hh);
  int32_t GetGridSizeWidth() const { return m_GridWidthNum; }
  int32_t GetGridSizeHeight() const { return m_GridHeightNum; }

  void SetColorNum(int32_t a_color) { m_GridColor = a_color; }
  int32_t GetColorNum() const { return m_GridColor; }

  void SetYelloCreateCount(int32_t a_id) { m_YelloCreate = a_id; }
  int32_t GetYelloCreateCount() const { return m_YelloCreate; }

  void SetYelloOneDelete(bool a_sw) { m_YelloOneDelete = a_sw; }
  bool IsYelloOneDelete() const { return m_YelloOneDelete; }

 private:
  int32_t frameCount = 0;
  float prevTime = 0;
  float m_fps = 0;
  int32_t m_GridWidthNum = 6;
  int32_t m_GridHeightNum = 5;
  int32_t m_GridColor = 3;
  int32_t m_YelloCreate = 3;
  bool m_YelloOneDelete = false;
};
