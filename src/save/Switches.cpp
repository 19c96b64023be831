/*
 * Reads and flips the option flags of a SaveData record through one shared enum-to-member mapping.
 */
#include "save/Switches.h"

#include "save/SaveData.h"

namespace Switches {

namespace {

bool SaveData::*Field(eSwitch a_switch) {
  switch (a_switch) {
    case eSwitch::Bgm: return &SaveData::m_BgmOn;
    case eSwitch::Se: return &SaveData::m_SeOn;
    // Leaves the switch for the final return, which also serves values outside the enum.
    case eSwitch::OnePaneDisp: break;
  }
  return &SaveData::m_IsOnePaneDisp;
}

}  // namespace

bool IsOn(const SaveData& a_save, eSwitch a_switch) { return a_save.*Field(a_switch); }

bool Flip(SaveData& a_save, eSwitch a_switch) {
  bool& value = a_save.*Field(a_switch);
  value = !value;
  return value;
}

}  // namespace Switches
