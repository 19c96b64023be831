#pragma once
// What every screen needs to build itself: the scene's resource catalogue and
// the running game's template library.

#include <string>

#include "engine/Element.h"
#include "ui/ResMgr.h"

namespace ScreenTemplate {

// The catalogue of the running scene. Screens cannot be made without one, so
// its absence is a programming error and throws std::logic_error.
const ResMgr& Catalogue();

// The name of a catalogue template.
const std::string& Name(ResMgr::eUIPrefab a_id);

// A new copy of the named template as the last child of a_parent.
engine::Element* Instantiate(const std::string& a_template, engine::Element* a_parent);

}  // namespace ScreenTemplate
