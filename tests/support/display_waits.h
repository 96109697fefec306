#pragma once

namespace korvane::testing_support {

// How long a test on a real (virtual) display waits for a window to be shown or to become active,
// or for a popup to open or close: generous, as a slow machine running other tests beside it may
// take many seconds.
inline constexpr int kDisplayWaitMs = 60000;

} // namespace korvane::testing_support
