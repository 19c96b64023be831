#pragma once
// The options menu's switches, kept in the record: the music, the sound
// effects, and whether a plain 1 shows its digit.

#include <cstdint>

class SaveData;

namespace Switches {

enum class eSwitch : int32_t { Bgm = 0, Se = 1, OnePaneDisp = 2 };

bool IsOn(const SaveData& a_save, eSwitch a_switch);
// Turns the switch over; returns its new state.
bool Flip(SaveData& a_save, eSwitch a_switch);

}  // namespace Switches
