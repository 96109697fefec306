#pragma once

namespace korvane {

// Case rules of the search, one character at a time, through Unicode's simple case mapping (so a
// character never turns into two).

// The lower-case form a case-blind search compares.
char32_t foldCharacter(char32_t c);

// A letter is a character whose upper-case and lower-case forms differ. Digits, the underscore,
// punctuation, blanks and line breaks are not letters, so each of them ends a word.
bool isLetter(char32_t c);

} // namespace korvane
