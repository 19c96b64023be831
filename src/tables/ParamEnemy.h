#pragma once
// The monsters. Their balance table joins this class with the stage tables.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/TextData.h"

class ParamEnemy {
 public:
  // Internal names only: the player reads each monster's name text, which for
  // a few ids names another creature.
  enum class eMonster : int32_t {
    Slime = 0,
    Goblin,
    Oak,
    Trent,
    Lizardman,
    Skeleton,
    Chimera,
    Gargoyle,
    Cerberus,
    Mommy,
    Minotaur,
    Basilisk,
    Troll,
    Ghost,
    Dullahan,
    Golem,
    Cyclops,
    Medusa,
    Behemoth,
    Dragon,
    Satan,
    Count,
  };

  static constexpr int32_t kCount = static_cast<int32_t>(eMonster::Count);

  eMonster m_MonsterId = eMonster::Slime;
  int32_t m_Category = 0;  // 0 monster, 1 boss, 2 Satan; the rules test the flags
  int32_t m_HpBase = 0;
  int32_t m_HpHosei = 0;  // per stage count; per squared count for Satan
  int32_t m_StepCount = 0;
  int32_t m_StepCountHosei = 0;
  int32_t m_TreasureBoxEncount = 0;  // taken off the stage's chest interval
  int32_t m_BlankEncount = 0;        // taken off the stage's blank interval
  int32_t m_CoinBase = 0;
  int32_t m_CoinHosei = 0;
  int32_t m_StageCount = 0;  // written by each stage lookup
  bool m_Boss = false;
  bool m_Satan = false;

  constexpr explicit ParamEnemy(eMonster a_MonsterId) : m_MonsterId(a_MonsterId) {}
  constexpr ParamEnemy(eMonster a_MonsterId, int32_t a_Category, int32_t a_HpBase, int32_t a_HpHosei,
                       int32_t a_StepCount, int32_t a_StepCountHosei, int32_t a_TreasureBoxEncount,
                       int32_t a_BlankEncount, int32_t a_CoinBase, int32_t a_CoinHosei, bool a_Boss)
      : m_MonsterId(a_MonsterId),
        m_Category(a_Category),
        m_HpBase(a_HpBase),
        m_HpHosei(a_HpHosei),
        m_StepCount(a_StepCount),
        m_StepCountHosei(a_StepCountHosei),
        m_TreasureBoxEncount(a_TreasureBoxEncount),
        m_BlankEncount(a_BlankEncount),
        m_CoinBase(a_CoinBase),
        m_CoinHosei(a_CoinHosei),
        m_StageCount(1),
        m_Boss(a_Boss),
        m_Satan(a_MonsterId == eMonster::Satan) {}

  // The name text of each monster, by id.
  static const std::array<TextData::eID, kCount> m_EnemyNameId;
  // The table as built. Each game keeps its own copy, whose records the stage
  // lookups write m_StageCount into; the game holds exactly one current enemy,
  // so nothing needs another copy.
  static const std::array<ParamEnemy, kCount> m_EnemyParam;

  // This game's record of monster a_id (0 ... 20); an id outside the table is a
  // caller's error and yields the first monster, with an error line.
  static ParamEnemy& Get(int32_t a_id);
  static const std::string& GetName(eMonster a_monster);
  static TextData::eID GetNameId(eMonster a_monster);
  // Back to the records as built (tests).
  static void Reset();

  // The enumerator's name ("Slime" ...), which also names the monster's pictures.
  static std::string_view MonsterName(eMonster a_monster);

  // Full hit points at m_StageCount. Satan's grow with the square of its number.
  int32_t GetHp() const;
  int32_t GetHpMax() const { return GetHp(); }
  // The base line of the victory reward at m_StageCount.
  int32_t GetCoin() const;
  // Steps allowed before the upgrades and the advert bonus; a boss's allowance
  // shrinks with every return but never below kBattleStepMin.
  int32_t GetBattleStep() const;
  bool IsBoss() const { return m_Boss; }
  bool IsSatan() const { return m_Satan; }
  // Bosses and Satan can only be finished by a ten-erase.
  bool IsTenFisnish() const { return m_Satan || m_Boss; }
  // Bosses and Satan escape when their step limit runs out.
  bool IsStepEscape() const { return m_Satan || m_Boss; }
  const std::string& GetName() const { return GetName(m_MonsterId); }
  TextData::eID GetNameId() const { return GetNameId(m_MonsterId); }

  static constexpr int32_t kBattleStepMin = 30;
};
