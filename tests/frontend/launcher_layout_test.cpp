// The launcher's layout as the player has always seen it: the window, the
// menu bar, the six panels and every control on them, one row per control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "frontend/launcher_look.h"
#include "frontend/launcher_window.h"
#include "program_dir.h"
#include "qt_app.h"

namespace orch::test {
namespace {

// The widget class each row expects, as IsKind tests it.
enum class Kind { Label, TextBox, List, CheckBox, DropDown, Line, Button };
// System: the desktop's own colours for that kind of control.
enum class Colour { System, White, Black, Red, Green, Magenta };
// Selects the launcher_look helper that builds the expected font for a row.
enum class Face { Dialog, Arial, ArialNarrow, ArialBlack, Nimrod };
// Bits that combine with |, as in kWraps | kBorder for the about label.
enum Look : unsigned { kPlain = 0, kWraps = 1, kBorder = 2 };

// For Face::Dialog the points and bold fields are not used: size and weight come from DialogFont,
// and italic must stay false.
struct FontRow {
  Face face = Face::Dialog;
  double points = 0;
  bool bold = false;
  bool italic = false;
};

// One expected control: panel indexes picFrame_0 to picFrame_5, and name is the widget's
// objectName.
struct ControlRow {
  int panel;
  const char* name;
  Kind kind;
  const char* text;  // nullptr: filled while the launcher runs, not at load
  QRect box;         // an empty size: the label sizes itself to its text
  Colour colour;     // of the text, or of a line
  Colour back;       // under the text of a box
  FontRow font;
  unsigned look = kPlain;
};

// kDialog leaves every field at its default, so those rows take the desktop's dialog font.
const FontRow kDialog{};
const FontRow kTitleFont{Face::Arial, 12, true};
const FontRow kListFont{Face::ArialNarrow, 9, true};
const FontRow kQuitFont{Face::Arial, 9.75, true, true};
constexpr Colour kSys = Colour::System;
constexpr Colour kWhite = Colour::White;

// The whole expected layout. Besides each row being checked, any direct child of a panel that no
// row names fails the test.
const ControlRow kControls[] = {
    // New
    {0, "lblmisc_0", Kind::Label, "Start New Game.", {40, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {0, "lblmisc_11", Kind::Label, "Your Name:", {32, 48, 0, 0}, kWhite, kSys, kDialog},
    {0, "txtNewName", Kind::TextBox, "", {96, 48, 249, 19}, kWhite, Colour::Black, kDialog},
    {0, "lblStart", Kind::Label, "Start Orchardia...", {128, 152, 0, 0}, Colour::Green, kSys,
     {Face::ArialBlack, 14.25, true}},
    // Open
    {1, "lblmisc_1", Kind::Label, "Load Existing Game.", {32, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {1, "List_0", Kind::List, nullptr, {32, 40, 161, 186}, Colour::Red, Colour::Black, kListFont},
    {1, "lblName", Kind::Label, "Name:", {200, 40, 0, 0}, kWhite, kSys, kDialog},
    {1, "lblLevel", Kind::Label, "Level:", {200, 56, 0, 0}, kWhite, kSys, kDialog},
    {1, "lblScore", Kind::Label, "Score:", {200, 72, 0, 0}, kWhite, kSys, kDialog},
    {1, "lblPlay", Kind::Label, "Play from this level", {200, 96, 0, 0}, kWhite, kSys,
     {Face::ArialNarrow, 9.75, true}},
    {1, "lblRecords", Kind::Label, "Best times...", {200, 120, 0, 0}, kWhite, kSys, {Face::ArialNarrow, 9.75, true}},
    // Save
    {2, "lblmisc_2", Kind::Label, "Save Current Game.", {32, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {2, "List_1", Kind::List, nullptr, {32, 40, 161, 186}, Colour::Red, Colour::Black, kListFont},
    {2, "lblmisc_9", Kind::Label, "Profile:", {216, 40, 0, 0}, kWhite, kSys, kDialog},
    {2, "txtNAme", Kind::TextBox, "", {248, 40, 161, 19}, kWhite, Colour::Black, kDialog},
    {2, "lblName2", Kind::Label, "Name:", {216, 64, 0, 0}, kWhite, kSys, kDialog},
    {2, "lblScore2", Kind::Label, "Score:", {216, 80, 0, 0}, kWhite, kSys, kDialog},
    {2, "lblLevel2", Kind::Label, "Level:", {216, 96, 0, 0}, kWhite, kSys, kDialog},
    {2, "lblSave", Kind::Label, "Save This game:", {216, 144, 0, 0}, kWhite, kSys, kDialog},
    {2, "lblmisc_10", Kind::Label, "WARNING: This File already Exists, any existing information will be lost.",
     {216, 160, 134, 69}, Colour::Red, kSys, {Face::ArialNarrow, 12, true}, kWraps},
    // Options
    {3, "lblmisc_3", Kind::Label, "Orchardia Options.", {32, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {3, "Check1", Kind::CheckBox, "", {40, 40, 13, 13}, kSys, kSys, kDialog},
    {3, "lblmisc_7", Kind::Label, "Play MIDI", {64, 40, 0, 0}, kWhite, kSys, kDialog},
    {3, "Check2", Kind::CheckBox, "", {40, 64, 13, 13}, kSys, kSys, kDialog},
    {3, "lblmisc_8", Kind::Label, "Play SFX", {64, 64, 0, 0}, kWhite, kSys, kDialog},
    {3, "Label1", Kind::Label, "Colour Depth:", {40, 88, 0, 0}, kWhite, kSys, kDialog},
    {3, "cmbColor", Kind::DropDown, "8 BPP (256 colours)|16 BPP (65,536 colours)|24 BPP (16,000,000 colours)",
     {40, 104, 169, 21}, kSys, kSys, kDialog},
    {3, "lblSpeed", Kind::Label, "Game speed:", {240, 88, 0, 0}, kWhite, kSys, kDialog},
    {3, "cmbSpeed", Kind::DropDown, "100 %|90 %|80 %|70 %|60 %|50 %", {240, 104, 89, 21}, kSys, kSys, kDialog},
    {3, "lblApply", Kind::Label, "Apply These Settings....", {40, 136, 0, 0}, kWhite, kSys, kDialog},
    {3, "Line1", Kind::Line, "", {0, 165, 480, 1}, kWhite, kSys, kDialog},
    {3, "lblmisc_14", Kind::Label, "Load Full Game from here:", {32, 184, 0, 0}, kWhite, kSys, kDialog},
    {3, "txtFullGame", Kind::TextBox, nullptr, {160, 184, 257, 19}, kSys, kSys, kDialog},
    {3, "Command1", Kind::Button, "...", {424, 184, 33, 17}, kSys, kSys, kDialog},
    // About
    {4, "lblmisc_4", Kind::Label, "About Orchardia", {32, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {4, "lblAbout", Kind::Label, nullptr, {32, 40, 425, 193}, Colour::Magenta, kSys, {Face::Nimrod, 8.25, true},
     kWraps | kBorder},
    // Quit
    {5, "lblmisc_5", Kind::Label, "Quit Orchardia.", {32, 16, 0, 0}, kWhite, kSys, kTitleFont},
    {5, "lblmisc_6", Kind::Label,
     "Are you sure that you want to quit Orchardia. Any unsaved information Will be lost.", {32, 40, 391, 29},
     Colour::Magenta, kSys, kQuitFont, kWraps},
    {5, "lblQuit", Kind::Label, "Yes, I want to quit", {32, 80, 0, 0}, Colour::Red, kSys, kQuitFont},
};

// The panels' back colours, seen where the panel picture does not reach.
const Colour kPanelBacks[6] = {kSys, Colour::Red, kSys, Colour::Black, kSys, kSys};

// Maps a table colour to RGB. For System the caller passes the palette colour of the matching
// role, because what counts as the desktop's own colour depends on whether it is text, background
// or a line.
QColor ColourOf(Colour c, const QColor& system) {
  switch (c) {
    case Colour::System: return system;
    case Colour::White: return QColor(255, 255, 255);
    case Colour::Black: return QColor(0, 0, 0);
    case Colour::Red: return QColor(255, 0, 0);
    case Colour::Green: return QColor(0, 255, 0);
    case Colour::Magenta: return QColor(255, 0, 255);
  }
  // Reached only for a value outside the enumerators; gives an invalid QColor, which no real
  // widget colour equals.
  return {};
}

// The stand-in for a font of the old desktop, at the row's size.
QFont FontOf(const FontRow& f) {
  // Builds the expected font for a row's face; only the face's own helper decides which of points,
  // bold and italic it uses.
  switch (f.face) {
    case Face::Dialog: return DialogFont();
    case Face::Arial: return ArialFont(f.points, f.bold, f.italic);
    case Face::ArialNarrow: return ArialNarrowFont(f.points, f.bold);
    case Face::ArialBlack: return ArialBlackFont(f.points);
    case Face::Nimrod: return NimrodFont(f.points, f.bold);
  }
  return {};
}

// Stricter than a plain cast for three kinds. A list must not sort, so entries keep their load
// order. A drop-down must not be editable. A line must be exactly a QWidget: any subclass has a
// different metaObject and fails.
bool IsKind(QWidget* w, Kind kind) {
  switch (kind) {
    case Kind::Label: return qobject_cast<QLabel*>(w) != nullptr;
    case Kind::TextBox: return qobject_cast<QLineEdit*>(w) != nullptr;
    case Kind::List: return qobject_cast<QListWidget*>(w) != nullptr && !w->property("sortingEnabled").toBool();
    case Kind::CheckBox: return qobject_cast<QCheckBox*>(w) != nullptr;
    case Kind::DropDown: return qobject_cast<QComboBox*>(w) != nullptr && !qobject_cast<QComboBox*>(w)->isEditable();
    case Kind::Line: return w->metaObject() == &QWidget::staticMetaObject;
    case Kind::Button: return qobject_cast<QPushButton*>(w) != nullptr;
  }
  return false;
}

// Order matters: QLabel and QLineEdit are tried first, then QAbstractButton, which covers both
// push buttons and check boxes. A combo's entries are joined with '|' to match the row text, e.g.
// "100 %|90 %|…". Any other widget gives an empty string.
QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    return entries.join('|');
  }
  return {};
}

// Builds and shows a fresh launcher for every test, so geometry and grabs come from a window that
// is actually on screen.
class LauncherLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<LauncherWindow>();
    // The callbacks are replaced with no-ops, so nothing a test does can start a game, open a
    // folder dialog or quit the test program.
    window->startGame = [] {};
    window->browseForFolder = [](QWidget*, const QString&) { return QString(); };
    window->quitProgram = [] {};
    window->show();
  }
  // Searches every descendant of the window by objectName; returns null when none matches.
  QWidget* Named(const QString& name) { return window->findChild<QWidget*>(name); }

  // Declared before window, so it is destroyed after the window is gone.
  ProgramDir dir;  // no pictures in it: the panels show their back colours
  std::unique_ptr<LauncherWindow> window;
};

TEST_F(LauncherLayoutTest, WindowMenuAndPanelsSitWhereTheyAlwaysHave) {
  EXPECT_EQ(window->windowTitle(), "Orchardia Launcher");
  EXPECT_EQ(window->frameGeometry().size(), QSize(506, 325));  // no frame offscreen
  // Equal minimum and maximum sizes mean the player cannot resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));

  const QColor systemWindow = QApplication::palette().color(QPalette::Window);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    QWidget* menu = Named(QString("imgOptions_%1").arg(i));
    QWidget* panel = Named(QString("picFrame_%1").arg(i));
    ASSERT_TRUE(menu && panel);
    // Menu images sit side by side, 83 wide each, so the sixth ends at 6 × 83 = 498.
    EXPECT_EQ(menu->geometry(), QRect(83 * i, 0, 83, 25));
    EXPECT_EQ(panel->geometry(), QRect(8, 32, 480, 256));
    window->OpenPanel(i);
    // (479, 255) is the bottom-right pixel of the 480 x 256 panel. With no pictures there, it
    // shows the panel's back colour after the panel is opened.
    EXPECT_EQ(panel->grab().toImage().pixelColor(479, 255), ColourOf(kPanelBacks[i], systemWindow));
  }
}

TEST_F(LauncherLayoutTest, EveryControlHasItsPlaceCaptionColoursAndFont) {
  // Names seen per panel, compared at the end against the panels' actual children.
  std::map<int, std::set<QString>> listed;
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    listed[row.panel].insert(row.name);
    QWidget* w = Named(row.name);
    ASSERT_NE(w, nullptr);
    // The control must be a direct child of its panel, not nested in another widget.
    EXPECT_EQ(w->parentWidget(), Named(QString("picFrame_%1").arg(row.panel)));
    EXPECT_TRUE(IsKind(w, row.kind));
    if (row.text != nullptr) {
      EXPECT_EQ(CaptionOf(w), QString(row.text));
    }

    // A row with zero width and height checks only the position: the widget must keep the size it
    // asks for itself.
    if (row.box.isEmpty()) {
      EXPECT_EQ(w->pos(), row.box.topLeft());
      EXPECT_EQ(w->size(), w->sizeHint());
    } else {
      EXPECT_EQ(w->geometry(), row.box);
    }

    // The application palette for this widget's class, so System compares against the desktop's
    // colour for that kind of control.
    const QPalette system = QApplication::palette(w);
    const QPalette shown = w->palette();
    switch (row.kind) {
      case Kind::Label:
        // A label only sets its text colour; its back entry is unused because it paints no
        // background.
        EXPECT_EQ(shown.color(QPalette::WindowText), ColourOf(row.colour, system.color(QPalette::WindowText)));
        EXPECT_FALSE(w->autoFillBackground());  // labels are transparent
        break;
      case Kind::Line:
        // A line is drawn by filling its background with the row colour.
        EXPECT_TRUE(w->autoFillBackground());
        EXPECT_EQ(shown.color(QPalette::Window), ColourOf(row.colour, system.color(QPalette::Window)));
        break;
      default:
        EXPECT_EQ(shown.color(QPalette::Text), ColourOf(row.colour, system.color(QPalette::Text)));
        EXPECT_EQ(shown.color(QPalette::Base), ColourOf(row.back, system.color(QPalette::Base)));
        // Boxes take their text and back colours from the row, but their button text must stay the
        // desktop's.
        EXPECT_EQ(shown.color(QPalette::ButtonText), system.color(QPalette::ButtonText));
        break;
    }

    const QFont want = FontOf(row.font);
    const QFont font = w->font();
    EXPECT_EQ(font.family(), want.family());
    // Fonts are compared by pixel size, so rows set in points only match if the font was set in
    // pixels.
    EXPECT_EQ(font.pixelSize(), want.pixelSize());
    if (row.font.face != Face::Dialog) {
      // For example, 9.75 points × 96 / 72 = 13 pixels, 12 points = 16, 14.25 = 19 and 8.25 = 11.
      EXPECT_EQ(font.pixelSize(), std::lround(row.font.points * 96 / 72));  // points at 96 dots per inch
    }
    // A dialog font's weight is whatever DialogFont gives; every other face must match the row's
    // bold flag.
    EXPECT_EQ(font.bold(), row.font.face == Face::Dialog ? want.bold() : row.font.bold);
    EXPECT_EQ(font.italic(), row.font.italic);

    if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->wordWrap(), (row.look & kWraps) != 0);
      // Only a bordered row may have a box frame, and its line must be one pixel wide.
      EXPECT_EQ(label->frameShape(), (row.look & kBorder) != 0 ? QFrame::Box : QFrame::NoFrame);
      if ((row.look & kBorder) != 0) {
        EXPECT_EQ(label->lineWidth(), 1);
      }
    }
  }

  // Nothing on a panel that the table does not name.
  for (int i = 0; i < 6; ++i) {
    std::set<QString> onPanel;
    // Only direct children, so the parts inside a list or drop-down are not taken for extra
    // controls.
    for (QWidget* child : Named(QString("picFrame_%1").arg(i))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      onPanel.insert(child->objectName());
    }
    EXPECT_EQ(onPanel, listed[i]) << "panel " << i;
  }
}

}  // namespace
}  // namespace orch::test
