/*
 * Builds the form of a level's properties: four text lines, choices of tileset, font and music
 * found in the program folder, a preview of the two HUD lines drawn with the chosen font, and
 * warnings under it. Edits go straight to the document through setField. The document's
 * fieldsChanged signal calls load, which puts the level's values back into the widgets. load, each
 * text edit and each refused edit end in redrawPreview. load emits tilesetChanged only when the
 * tileset name differs from the last one sent. The Listen button plays the level's music through
 * the game's audio.
 */
#include "editor/properties_pane.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <functional>

#include "audio/audio_out.h"
#include "display/compose.h"
#include "editor/game_text.h"
#include "editor/undo_keys.h"
#include "levels/level_source.h"

namespace orch::editor {
namespace {

// The most characters of one line that the preview draws and the screen shows; longer lines are
// cut in the preview and warned about.
constexpr int kShownChars = 40;

// Gives the files that match pattern, in name order, each with its last cut.size() characters
// removed, so "cave.bmp" with cut ".bmp" gives "cave"; a folder that is not there gives an empty
// list.
QStringList Stems(const QString& folder, const QString& pattern, const QString& cut) {
  QStringList names;
  for (const QString& file : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) {
    names << file.left(file.size() - cut.size());
  }
  return names;
}

// Lets a text line hold only characters of the game's 8-bit text: an edit
// that brings in any other is refused whole, and what was refused is told.
class GameTextValidator : public QValidator {
 public:
  GameTextValidator(std::function<void(const QString&)> refused, QObject* parent)
      : QValidator(parent), refused_(std::move(refused)) {}

  // Invalid makes the line refuse the whole edit, so its text keeps its previous value; the
  // callback runs on every refused attempt.
  State validate(QString& input, int&) const override {
    const auto bad = FirstUnstorable(input);
    if (!bad) return Acceptable;
    refused_(UnstorableText(*bad));
    return Invalid;
  }

 private:
  std::function<void(const QString&)> refused_;
};

}  // namespace

Choices ChoicesIn(const QString& programDir) {
  Choices c;
  const QString gfx = programDir + "/gfx";
  for (const QString& name : Stems(gfx, "*.bmp", ".bmp")) {
    // Font strips share the folder and are kept out of the tilesets here.
    if (name.endsWith("_font")) continue;
    // A tileset is one row of 16-pixel tiles, wide enough for every code.
    const QSize size = QImageReader(gfx + "/" + name + ".bmp").size();
    // Images of any other height, or narrower ones, are left out; a file that cannot be read has
    // an invalid size and is left out too.
    if (size.height() == 16 && size.width() >= 16 * 81) c.tilesets << name;
  }
  c.fonts = Stems(gfx, "*_font.bmp", "_font.bmp");
  c.music = Stems(programDir + "/midi", "*.mid", ".mid");
  return c;
}

QString MissingGlyphs(const QString& text) {
  QString missing;
  for (QChar ch : text) {
    const bool latin = ch.unicode() < 128;
    // Each missing character is listed once, in the order first met. Any character of 128 or above
    // counts as missing, since the HUD test is asked only of ASCII, so "é" is always listed.
    if ((!latin || !levels::HudDrawsChar(static_cast<char>(ch.unicode()))) && !missing.contains(ch)) missing += ch;
  }
  return missing;
}

QImage DrawHudLine(const QImage& font, const std::string& bytes) {
  // At most kShownChars are drawn, and an empty line still gets a 16 by 16 black image, so the
  // preview keeps a size.
  const int shown = std::min<int>(static_cast<int>(bytes.size()), kShownChars);
  QImage line(std::max(1, shown) * 16, 16, QImage::Format_RGB32);
  line.fill(Qt::black);
  // Without a font, the line stays black at its full width.
  if (font.isNull()) return line;
  QPainter p(&line);
  for (int k = 0; k < shown; ++k) {
    // Each byte picks a 16-pixel column of the font strip, and that square is copied to character
    // k's place.
    const int glyph = orch::GlyphIndex(bytes[static_cast<size_t>(k)]);
    // Black is the see-through colour of the font, and the line is black.
    p.drawImage(QPoint(16 * k, 0), font, QRect(16 * glyph, 0, 16, 16));
  }
  return line;
}

PropertiesPane::PropertiesPane(LevelDocument* doc, const QString& programDir, QWidget* parent)
    : QWidget(parent), doc_(doc), programDir_(programDir), choices_(ChoicesIn(programDir)) {
  auto* form = new QFormLayout(this);
  const struct {
    TextField field;
    QString label;
    QString name;
  } texts[] = {{TextField::Text1, tr("First HUD line"), tr("The first line")},
               {TextField::Text2, tr("Second HUD line"), tr("The second line")},
               {TextField::Note, tr("Note (what it teaches)"), tr("The note")},
               {TextField::Note2, tr("Second note"), tr("The second note")}};
  for (const auto& [f, label, name] : texts) {
    auto* edit = new QLineEdit(this);
    fields_[static_cast<int>(f)] = edit;
    LetUndoKeysThrough(edit);  // the level's undo, not the line's own
    edit->setValidator(new GameTextValidator(
        [this, name = name](const QString& why) {
          // The refusal stays in refused_ until the next accepted edit clears it, and is shown
          // among the warnings.
          refused_ = tr("%1 did not take it: %2.").arg(name, why);
          redrawPreview();
        },
        edit));
    form->addRow(label, edit);
    // textEdited fires for the author's edits only, not for setText in load, so loading never
    // writes back to the document.
    connect(edit, &QLineEdit::textEdited, this, [this, f = f](const QString& text) {
      refused_.clear();
      // The validator lets in only what the game's text can carry.
      if (const auto bytes = GameBytesOf(text)) doc_->setField(f, *bytes);
      redrawPreview();
    });
    // The preview and warning rows come right after the second HUD line, above the notes.
    if (f == TextField::Text2) {
      preview_ = new QLabel(this);
      preview_->setMinimumHeight(40);
      form->addRow(tr("As the game shows them"), preview_);
      warning_ = new QLabel(this);
      warning_->setTextFormat(Qt::PlainText);
      warning_->setWordWrap(true);
      warning_->setStyleSheet("color: #b00000");
      form->addRow(QString(), warning_);
    }
  }
  tileset_ = new QComboBox(this);
  font_ = new QComboBox(this);
  music_ = new QComboBox(this);
  form->addRow(tr("Tileset"), tileset_);
  form->addRow(tr("Font"), font_);
  listen_ = new QPushButton(tr("Listen"), this);
  auto* musicRow = new QHBoxLayout;
  musicRow->addWidget(music_, 1);
  musicRow->addWidget(listen_);
  form->addRow(tr("Music"), musicRow);
  connect(listen_, &QPushButton::clicked, this, &PropertiesPane::toggleMusic);
  const std::pair<QComboBox*, TextField> boxes[] = {
      {tileset_, TextField::Tileset}, {font_, TextField::Font}, {music_, TextField::Music}};
  for (const auto& [box, f] : boxes) {
    // activated fires only for the author's choice, not for setCurrentIndex in fillChoice. The
    // item data holds the bare name, also for an entry marked as not in the folder.
    connect(box, &QComboBox::activated, this, [this, box = box, f = f](int index) {
      doc_->setField(f, box->itemData(index).toString().toStdString());
      // Playing again picks up the new piece, since toggleMusic reads the music name from the
      // document.
      if (f == TextField::Music && playing_) {
        toggleMusic();  // stops the old piece
        toggleMusic();  // and plays the new one
      }
    });
  }
  connect(doc_, &LevelDocument::fieldsChanged, this, &PropertiesPane::load);
  load();
}

PropertiesPane::~PropertiesPane() {
  // Audio is closed only when this pane opened it.
  if (audioOpened_) orch::CloseAudio();
}

void PropertiesPane::toggleMusic() {
  // Audio is opened on the first Listen and stays open until the pane is destroyed.
  if (!audioOpened_) {
    orch::OpenAudio();
    audioOpened_ = true;
  }
  // Stop and close run on every toggle, so both stopping and starting begin from a closed piece.
  orch::AudioMusicCommand("stop");
  orch::AudioMusicCommand("close");
  if (playing_) {
    playing_ = false;
    listen_->setText(tr("Listen"));
    return;
  }
  // The game's own music control, as a level start drives it.
  orch::AudioSetMusicFile((programDir_ + "/midi/" + QString::fromStdString(doc_->level().music) + ".mid").toStdString());
  orch::AudioMusicCommand("open");
  orch::AudioMusicCommand("play");
  playing_ = true;
  listen_->setText(tr("Stop"));
}

QLineEdit* PropertiesPane::field(TextField f) const { return fields_[static_cast<int>(f)]; }

QComboBox* PropertiesPane::choice(TextField f) const {
  return f == TextField::Tileset ? tileset_ : f == TextField::Font ? font_ : f == TextField::Music ? music_ : nullptr;
}

void PropertiesPane::fillChoice(QComboBox* box, const QStringList& names, const std::string& current) {
  // With signals blocked, rebuilding the list emits no activated and writes nothing to the
  // document.
  const QSignalBlocker block(box);
  box->clear();
  const QString now = QString::fromStdString(current);
  for (const QString& name : names) box->addItem(name, name);
  // A current value missing from the folder is still listed, with a note in its text and the bare
  // name as its data, so findData can select it.
  if (!names.contains(now)) box->addItem(tr("%1 (not in the program folder)").arg(now), now);
  box->setCurrentIndex(box->findData(now));
}

void PropertiesPane::load() {
  const LevelData& level = doc_->level();
  for (TextField f : {TextField::Text1, TextField::Text2, TextField::Note, TextField::Note2}) {
    const QString text = TextOfGameBytes(FieldOf(level, f));
    // setText moves the cursor to the end, so it runs only when the text differs, which is not the
    // case while the author types and fieldsChanged comes back.
    if (field(f)->text() != text) field(f)->setText(text);
  }
  fillChoice(tileset_, choices_.tilesets, level.tileset);
  fillChoice(font_, choices_.fonts, level.font);
  fillChoice(music_, choices_.music, level.music);
  redrawPreview();
  const QString tileset = QString::fromStdString(level.tileset);
  // shownTileset_ holds the last name sent, so an unchanged tileset sends nothing.
  if (tileset != shownTileset_) {
    shownTileset_ = tileset;
    emit tilesetChanged(tileset);
  }
}

void PropertiesPane::redrawPreview() {
  const LevelData& level = doc_->level();
  // The font is read from the program folder on every redraw; a missing file gives a null image,
  // black lines and a warning.
  const QImage font(programDir_ + "/gfx/" + QString::fromStdString(level.font) + "_font.bmp");
  const QImage one = DrawHudLine(font, level.text1);
  const QImage two = DrawHudLine(font, level.text2);
  // Both lines are stacked in one image 32 pixels tall, as wide as the longer line.
  QImage both(std::max(one.width(), two.width()), 32, QImage::Format_RGB32);
  both.fill(Qt::black);
  // Each temporary QPainter finishes at the end of its statement, so both lines are drawn before
  // setPixmap.
  QPainter(&both).drawImage(0, 0, one);
  QPainter(&both).drawImage(0, 16, two);
  preview_->setPixmap(QPixmap::fromImage(both));

  QStringList warnings;
  if (font.isNull()) warnings << tr("The font \"%1\" is not in the program folder.").arg(QString::fromStdString(level.font));
  for (TextField f : {TextField::Text1, TextField::Text2}) {
    const QString text = TextOfGameBytes(FieldOf(level, f));
    const QString name = f == TextField::Text1 ? tr("The first line") : tr("The second line");
    if (const QString missing = MissingGlyphs(text); !missing.isEmpty()) {
      warnings << tr("%1 has characters the font lacks (the game draws \"A\" for them): %2").arg(name, missing);
    }
    if (text.contains('"')) warnings << tr("%1 has a double quote, which a level file cannot hold.").arg(name);
    if (text.size() > kShownChars) warnings << tr("%1 is longer than the 40 characters the screen shows.").arg(name);
  }
  // The last refusal comes after the font and line warnings.
  if (!refused_.isEmpty()) warnings << refused_;
  warning_->setText(warnings.join('\n'));
}

}  // namespace orch::editor
