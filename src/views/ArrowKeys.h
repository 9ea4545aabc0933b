#pragma once
#include "toolkit/KeyCode.h"

namespace arrowkeys {

// The element to show when `key` is released while element `shown` is shown (0: none yet) in a
// table of `last` elements, or 0 for none. The arrow keys move from element to element, following
// the table; any key at all shows ruthenium while nothing has been shown yet.
int elementAfter(int shown, KeyCode key, int last);

} // namespace arrowkeys
