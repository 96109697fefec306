#pragma once

namespace korvane {

// The answer of the save questions: go on ("pokracuj"), stop ("stop"), or nothing at all when the
// question box was closed without choosing a button.
enum class SaveAnswer { Continue, Stop, None };

} // namespace korvane
