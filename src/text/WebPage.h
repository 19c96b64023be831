#pragma once
// The address of the game's web page, the last line of every share text.

#include <string_view>

namespace WebPage {

// Set when the game is configured (PELORIX_WEB_PAGE_URL).
std::string_view Address();

}  // namespace WebPage
