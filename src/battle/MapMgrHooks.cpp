// Where the board hands over to work that lives elsewhere: the advert
// chests. Each body here is empty on purpose until that work
// lands; whoever brings one moves its body into their own file and
// deletes it from this one. The board's rules never wait on any of them.

#include "battle/MapMgr.h"

void MapMgr::OnPointerClickDelegateAds() {}
