#pragma once

namespace korvane {

// How a search compares text, as the search page's check boxes set it.
struct SearchOptions
{
    bool matchCase = false;  // off: both sides are lower-cased character by character first
    bool wholeWords = false; // on: a match may not touch a letter on either side
};

enum class SearchDirection { Down, Up };

} // namespace korvane
