/*
 * Finds elements by walking child and parent links; nothing here changes the tree. SearchPath
 * chains SearchChild, and FindChildStrict turns its empty result into an exception.
 */
#include "engine/ElementSearch.h"

namespace engine {

Element* SearchChild(Element* a_parent, std::string_view a_name) {
  if (!a_parent) return nullptr;
  for (const auto& c : a_parent->children())
    if (c->name() == a_name) return c.get();
  // A second pass, so a direct child late in the list still beats a deeper match under the first
  // child.
  for (const auto& c : a_parent->children())
    if (Element* found = SearchChild(c.get(), a_name)) return found;
  return nullptr;
}

namespace {

Element* SearchActiveBelow(Element* a_parent, std::string_view a_name) {
  for (const auto& c : a_parent->children())
    if (c->activeSelf() && c->name() == a_name) return c.get();
  for (const auto& c : a_parent->children())
    if (c->activeSelf())
      if (Element* found = SearchActiveBelow(c.get(), a_name)) return found;
  return nullptr;
}

}  // namespace

Element* SearchActiveChild(Element* a_parent, std::string_view a_name) {
  // The ancestors are asked about once here; below, activeSelf is enough because the descent
  // enters no inactive child.
  if (!a_parent || !a_parent->activeInHierarchy()) return nullptr;
  return SearchActiveBelow(a_parent, a_name);
}

Element* SearchPath(Element* a_parent, std::string_view a_path) {
  Element* e = a_parent;
  size_t start = 0;
  while (e) {
    size_t end = a_path.find('/', start);
    std::string_view part = a_path.substr(start, end == std::string_view::npos ? a_path.npos : end - start);
    // Each part may lie several levels down, and the first find is final: there is no going back
    // to try another element of the same name.
    e = SearchChild(e, part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return e;
}

std::string PathOf(const Element* a_element) {
  if (!a_element) return "(none)";
  std::string path = a_element->name();
  for (const Element* p = a_element->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

Element& FindChildStrict(Element* a_parent, std::string_view a_path) {
  if (Element* e = SearchPath(a_parent, a_path)) return *e;
  throw ElementNotFound("no element \"" + std::string(a_path) + "\" under " + PathOf(a_parent));
}

}  // namespace engine
