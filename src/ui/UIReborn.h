#pragma once
// The reincarnation window. It leads through a status page (the four bonuses
// and the stage reached), an explanation page with the confirmation, the slot
// reel and the result panel, as many reels and results as the player pays
// redos for, and then ends. The reincarnation is committed at the first roll:
// from then on the window cannot be closed without finishing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ActMode.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "fight/RebornSession.h"
#include "tables/ParamReborn.h"
#include "text/TextData.h"

class TextObj;
class UIRebornList;
class UIRebornResult;
class UIRebornSlot;

class UIReborn : public engine::Behaviour {
 public:
  enum class eMode : int32_t { Init = 0, Status, Info, Slot, Result, Close, Count };

  static constexpr const char* kInfoTemplate = "RebornInfo";
  // Distance between two rows of the status page.
  static constexpr float kRowPitch = 124;

  // Takes the snapshot of the reincarnation, attaches the window to a_holder
  // and builds it under it. The battle flow destroys a_holder once the window
  // has ended.
  static std::shared_ptr<UIReborn> Create(engine::Element* a_holder);

  UIReborn();

  void Close(float a_time) {
    m_Close = true;
    m_DeadTime = a_time;
  }
  bool IsReborn() const { return m_RebornOk; }
  bool IsEnd() const { return m_IsEnd; }
  int32_t GetCoin() const { return m_Session.m_CoinNow; }
  void OnPointerClickDelegateBtn();
  void StatusVisible(bool a_sw);

  eMode GetMode() const { return m_ActMode.GetMode(); }
  const RebornSession& Session() const { return m_Session; }
  UIRebornSlot* Slot() const { return m_RebornSlot.get(); }
  UIRebornResult* ResultPanel() const { return m_UIRebornResult.get(); }
  bool IsButtonEnabled() const { return m_Btn; }

  void Start() override;
  void Update() override;

  engine::ElementRef m_goUIReborn;
  engine::ElementRef m_goRebornSlot;
  engine::BehaviourRef<UIRebornSlot> m_RebornSlot;
  engine::ElementRef m_goUIRebornResult;
  engine::BehaviourRef<UIRebornResult> m_UIRebornResult;
  ParamReborn::eType m_SlotSelectType = ParamReborn::eType::PaneCount;
  engine::ElementRef m_goBtn;
  bool m_Btn = true;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextUnlockInfo;
  std::shared_ptr<TextObj> m_TextBtnOk;
  int32_t m_Act00 = 0;
  bool m_RebornOk = false;
  bool m_BtnClick = false;
  bool m_IsEnd = false;
  bool m_Close = false;
  float m_DeadTime = 0;
  std::vector<engine::BehaviourRef<UIRebornList>> m_UIUpgradeList;
  std::vector<engine::ElementRef> m_UIInfoList;
  // The snapshot of the reincarnation and the coins given up (see RebornSession).
  RebornSession m_Session;
  ActMode<eMode> m_ActMode;

 private:
  void ActExec(eMode a_mode, ActModeBase::eActID a_act);
  void ActExec_Init(ActModeBase::eActID a_act);
  void ActExec_Status(ActModeBase::eActID a_act);
  void ActExec_Info(ActModeBase::eActID a_act);
  // A page that waits for the button: a_label on it, and the bonus list
  // (a_status) or the explanation showing. True on the frame the press is
  // taken.
  bool ActExec_ButtonPage(ActModeBase::eActID a_act, TextData::eID a_label, bool a_status);
  // The page after a_mode once its step is done; the result page goes where
  // its panel sent the window (m_Next).
  eMode NextPage(eMode a_mode) const;
  void ActExec_Slot(ActModeBase::eActID a_act);
  void ActExec_Result(ActModeBase::eActID a_act);
  void ActExec_Close(ActModeBase::eActID a_act);
  void BuildStatusPage();
  void ShowButton();

  engine::Animator* m_Anim = nullptr;
  // Where the result panel sent the window: another roll, or the end.
  eMode m_Next = eMode::Close;
};
