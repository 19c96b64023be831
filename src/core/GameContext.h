#pragma once
// Everything one running game keeps outside its scene: the save record and
// what its file did, the managers' slots, the clock and the random stream,
// the frame pace, the effects in the air, the table records the lookups
// write, the video service's last answer, the language the texts were read
// in. One object holds all of it: GameHost makes one for its game, and a test
// makes a fresh one in a line. The class-wide accessors of those parts
// (SaveData::Instance(), the managers' GetInstance(), the clock ...) reach
// into the context made last that still lives; with none, into one the
// process keeps for itself (the save tool, a test that needs no game).
//
// What a program sets before any game exists is not here: the data folder,
// the system language, the running platform, the log switch, the seed it
// chose, and the outside services (analytics, sharing, screen capture).

#include <cstddef>
#include <memory>
#include <vector>

class GameContext {
 public:
  // The new context is current until it is destroyed or a newer one begins.
  GameContext();
  ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // Read on every class-wide access, so it is one pointer.
  static GameContext& Current() { return s_Current ? *s_Current : Process(); }

  // This context's T, made as T{} on first use.
  template <class T>
  T& Get() {
    const size_t slot = Slot<T>();
    if (slot >= m_Parts.size()) m_Parts.resize(slot + 1);
    if (!m_Parts[slot]) m_Parts[slot] = std::make_shared<T>();
    return *static_cast<T*>(m_Parts[slot].get());
  }

 private:
  template <class T>
  static size_t Slot() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();
  static GameContext& Process();

  static inline GameContext* s_Current = nullptr;
  std::vector<std::shared_ptr<void>> m_Parts;
};
