/*
 * Keeps draw functions by id; when an id is added again, the first function stays and ids() lists
 * it once.
 */
#include "art/SpriteTable.h"

namespace art {

void SpriteTable::Add(std::string a_id, DrawFn a_draw) {
  if (m_Draw.emplace(a_id, std::move(a_draw)).second) m_Ids.push_back(std::move(a_id));
}

const SpriteTable::DrawFn* SpriteTable::Find(std::string_view a_id) const {
  auto it = m_Draw.find(a_id);
  return it == m_Draw.end() ? nullptr : &it->second;
}

}  // namespace art
