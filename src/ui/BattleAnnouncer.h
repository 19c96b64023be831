#pragma once
// The full-screen announcements of the fight, one at a time on the UI layer:
// the stage's banner, an enemy's arrival, its blow, its fall, the defeat and
// an escape. Each lasts as long as the flow's mode that shows it; the flow
// asks how far it has played and closes it.

#include <cstdint>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "tables/ParamEnemy.h"

namespace engine {
class Animator;
}
class UIEnemyAttack;
class UIEnemyDead;
class UIEnemyIn;
class UIStageIn;

class BattleAnnouncer {
 public:
  // The layer the announcements go on; without one (a bare board) none is shown.
  void SetLayer(engine::Element* a_layer) { m_Layer = a_layer; }

  // The stage's banner on backdrop a_bg; a_inPlace: it is already up (after
  // the title screen) and skips its entry.
  void StageIn(int32_t a_bg, bool a_inPlace);
  void EnemyIn(ParamEnemy::eMonster a_monster);
  void EnemyAttack(ParamEnemy::eMonster a_monster);
  void EnemyDead(ParamEnemy::eMonster a_monster);
  void GameOver();
  void Escape(ParamEnemy::eMonster a_monster);
  // The one shown goes; nothing when none is shown.
  void Close();

  // The banner, the arrival or the blow has played to its end; true when none
  // of them is shown.
  bool Ended() const;
  // The arriving monster has landed: the header may show its face.
  bool EnemyLanded() const;
  // How far the fallen enemy has dissolved, 0 to 1, while its fall is shown.
  std::optional<float> Dissolved() const;
  // How far the escape has played, 0 to 1; 1 when no escape is shown.
  float EscapePlayed() const;

 private:
  // A holder of its own named a_name, the screen a_screen built under it.
  template <class T>
  T& Open(const char* a_name, engine::BehaviourRef<T>& a_screen);

  engine::Element* m_Layer = nullptr;
  engine::ElementRef m_Holder;
  engine::BehaviourRef<UIStageIn> m_StageIn;
  engine::BehaviourRef<UIEnemyIn> m_EnemyIn;
  engine::BehaviourRef<UIEnemyAttack> m_EnemyAttack;
  engine::BehaviourRef<UIEnemyDead> m_EnemyDead;
  engine::Animator* m_EscapeAnim = nullptr;
};
