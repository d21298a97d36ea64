#pragma once
// The level's texts and names: the two HUD lines with a preview drawn in the
// level's own font and a warning for characters the font lacks, the two
// notes the game ignores, and the tileset, font and music chosen from what
// the program folder holds. The four text lines take only characters of the
// game's 8-bit text; the warning names one they refused.
#include <QWidget>

#include "editor/level_document.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orch::editor {

// What the program folder offers: tilesets (gfx/<name>.bmp of a tile row),
// fonts (gfx/<name>_font.bmp) and music (midi/<name>.mid), sorted.
struct Choices {
  QStringList tilesets;
  QStringList fonts;
  QStringList music;
};
Choices ChoicesIn(const QString& programDir);

// The characters of a HUD line that the font cannot draw, once each, in
// order ("" when it draws them all).
QString MissingGlyphs(const QString& text);

// The HUD line (the game's bytes) drawn with the font bitmap as the game
// draws it: 16 pixels a character on black, at most 40 characters.
QImage DrawHudLine(const QImage& font, const std::string& bytes);

class PropertiesPane : public QWidget {
  Q_OBJECT

 public:
  PropertiesPane(LevelDocument* doc, const QString& programDir, QWidget* parent = nullptr);
  ~PropertiesPane() override;

  QLineEdit* field(TextField field) const;
  QComboBox* choice(TextField field) const;
  QLabel* warning() const { return warning_; }
  QLabel* preview() const { return preview_; }
  QPushButton* listen() const { return listen_; }

  // Plays the chosen music from its beginning, or stops it.
  void toggleMusic();
  bool musicPlaying() const { return playing_; }

 signals:
  void tilesetChanged(const QString& name);

 private:
  void load();
  void redrawPreview();
  void fillChoice(QComboBox* box, const QStringList& names, const std::string& current);

  LevelDocument* doc_;
  QString programDir_;
  Choices choices_;
  QLineEdit* fields_[7] = {};
  QComboBox* tileset_;
  QComboBox* font_;
  QComboBox* music_;
  QLabel* preview_;
  QLabel* warning_;
  QString shownTileset_;
  QString refused_;  // what a text line last refused to take
  QPushButton* listen_;
  bool playing_ = false;
  bool audioOpened_ = false;
};

}  // namespace orch::editor
