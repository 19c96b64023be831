/*
 * Keeps one fixed row of text ids per reincarnation bonus and finds it by the kind's number, so
 * rows must follow the enum's order; at() throws for a kind outside the table.
 */
#include "tables/ParamReborn.h"

namespace {
using ID = TextData::eID;
using T = ParamReborn::eType;
}  // namespace

constinit const std::array<ParamReborn, ParamReborn::kNum> ParamReborn::m_Param = {{
    {ID::ZAM_REBORN_TITLE_000, ID::ZAM_REBORN_PARAM_000, T::PaneCount},
    {ID::ZAM_REBORN_TITLE_001, ID::ZAM_REBORN_PARAM_001, T::Coin},
    {ID::ZAM_REBORN_TITLE_002, ID::ZAM_REBORN_PARAM_001, T::Damage},
    {ID::ZAM_REBORN_TITLE_003, ID::ZAM_REBORN_PARAM_001, T::SkillHealUp},
}};

const ParamReborn& ParamReborn::GetParam(eType a_type) { return m_Param.at(static_cast<size_t>(a_type)); }
