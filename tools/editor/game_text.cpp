/*
 * Converts between the game's text, one byte per character, and QString through the Western text
 * codec, and finds the first character the game cannot hold. Every check goes through ByteOf, so
 * GameBytesOf and FirstUnstorable accept and reject exactly the same characters.
 */
#include "editor/game_text.h"

#include <QList>

#include "frontend/western_text.h"

namespace orch::editor {
namespace {

// A character is storable only when the codec turns its UTF-8 into exactly one byte; a failed or
// multi-byte result counts as unstorable.
std::optional<char> ByteOf(char32_t code) {
  const std::optional<std::string> byte = Utf8ToWestern(QString::fromUcs4(&code, 1).toStdString());
  if (!byte || byte->size() != 1) return std::nullopt;
  return byte->front();
}

}  // namespace

QString TextOfGameBytes(const std::string& bytes) { return QString::fromStdString(WesternToUtf8(bytes)); }

std::optional<std::string> GameBytesOf(const QString& text) {
  std::string bytes;
  // A broken surrogate pair comes out as U+FFFD, which the game lacks too.
  for (const char32_t code : text.toUcs4()) {
    const std::optional<char> byte = ByteOf(code);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

std::optional<Unstorable> FirstUnstorable(const QString& text) {
  const QList<uint> codes = text.toUcs4();
  for (qsizetype i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    // Columns count from 1 in code points, so the third character reports column 3.
    if (!ByteOf(code)) return Unstorable{static_cast<int>(i) + 1, QString::fromUcs4(&code, 1), code};
  }
  return std::nullopt;
}

QString UnstorableText(const Unstorable& what) {
  const QString code = QString::number(static_cast<uint>(what.code), 16).toUpper().rightJustified(4, '0');
  return QStringLiteral("the character \"%1\" (U+%2) is not in the game's 8-bit text").arg(what.character, code);
}

}  // namespace orch::editor
