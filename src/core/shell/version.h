#pragma once

namespace korvane {

// The version the program names in its About box and prints for --version.
inline constexpr const char *kProgramVersion = "1.0";

} // namespace korvane
