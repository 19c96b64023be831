/*
 * Returns the build's page address; a missing definition stops compilation.
 */
#include "text/WebPage.h"

#ifndef PELORIX_WEB_PAGE_URL
#error "PELORIX_WEB_PAGE_URL must be set by the build"
#endif

namespace WebPage {

std::string_view Address() { return PELORIX_WEB_PAGE_URL; }

}  // namespace WebPage
