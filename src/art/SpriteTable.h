#pragma once
// Every picture the game can ask for, by id, with the code that draws it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"

namespace art {

class SpriteTable {
 public:
  // Draws into a fresh transparent canvas of the requested pixel size.
  using DrawFn = std::function<void(Canvas&)>;

  void Add(std::string a_id, DrawFn a_draw);
  const DrawFn* Find(std::string_view a_id) const;
  const std::vector<std::string>& ids() const { return m_Ids; }

 private:
  std::map<std::string, DrawFn, std::less<>> m_Draw;
  std::vector<std::string> m_Ids;  // in the order added, for the gallery
};

}  // namespace art
