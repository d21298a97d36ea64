#pragma once
// The level's texts and script lines are the game's 8-bit Western text, one
// byte a character; the editor's widgets hold QStrings. These turn the one
// into the other without losing a byte, and find what the game cannot hold.
#include <QString>
#include <optional>
#include <string>

namespace orch::editor {

// The text of the game's bytes: every byte has its own character.
QString TextOfGameBytes(const std::string& bytes);

// The game's bytes of a text, or nothing when a character of it has none.
std::optional<std::string> GameBytesOf(const QString& text);

// The first character of a text that the game's bytes cannot carry.
struct Unstorable {
  int column = 0;     // from 1, in characters as the author sees them
  QString character;  // the character itself
  char32_t code = 0;
};
std::optional<Unstorable> FirstUnstorable(const QString& text);

// "the character "中" (U+4E2D) is not in the game's 8-bit text"
QString UnstorableText(const Unstorable& what);

}  // namespace orch::editor
