#pragma once
// What every screen needs to build itself: the scene's resource catalogue and
// the running game's template library.

#include <string>

#include "engine/Element.h"
#include "tables/ParamEnemy.h"
#include "ui/ResMgr.h"

namespace ScreenTemplate {

// The catalogue of the running scene. Screens cannot be made without one, so
// its absence is a programming error and throws std::logic_error.
const ResMgr& Catalogue();

// The name of a catalogue template.
const std::string& Name(ResMgr::eUIPrefab a_id);

// The catalogue's picture of a_monster.
const std::string& EnemyPict(ParamEnemy::eMonster a_monster);

// A new copy of the named template, or of the catalogue's template a_id, as
// the last child of a_parent.
engine::Element* Instantiate(const std::string& a_template, engine::Element* a_parent);
engine::Element* Instantiate(ResMgr::eUIPrefab a_id, engine::Element* a_parent);

// The element a window's behaviour lives on: the size of a_layer, its last
// child, and named after the window's template, so scripts and the bot find a
// window by the name of what it shows ("Upgrade/list/0/btn").
engine::Element* NewWindowHolder(engine::Element* a_layer, ResMgr::eUIPrefab a_id);
engine::Element* NewWindowHolder(engine::Element* a_layer, const std::string& a_template);

// True for an element NewWindowHolder made: a window, whatever it shows.
bool IsWindowHolder(const engine::Element& a_element);

}  // namespace ScreenTemplate
