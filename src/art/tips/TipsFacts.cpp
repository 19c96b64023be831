/*
 * Keeps one process-wide copy of the facts; each set replaces it, and readers get a pointer into
 * it.
 */
#include "art/tips/TipsFacts.h"

#include <optional>

namespace art::tips {
namespace {

std::optional<TipsFacts>& Given() {
  static std::optional<TipsFacts> facts;
  return facts;
}

}  // namespace

void SetTipsFacts(const TipsFacts& a_facts) {
  Given() = a_facts;
}

const TipsFacts* GetTipsFacts() {
  return Given() ? &*Given() : nullptr;
}

}  // namespace art::tips
