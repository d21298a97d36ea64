// The launcher's menu bar and the controls of its six panels, laid out as the
// player has always seen them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frontend/launcher_actions.h"
#include "frontend/launcher_look.h"
#include "frontend/launcher_settings.h"
#include "frontend/launcher_window.h"
#include "frontend/picture_widgets.h"
#include "frontend/plain_label.h"

namespace orch {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kMagenta(255, 0, 255);

// Creates a label of type Label (PlainLabel, or ClickLabel for clickable text) as a child of
// panel, so Qt deletes it with the panel. The colour goes through the palette. adjustSize sizes
// the label to its text, so it must come after the font is set.
template <typename Label = PlainLabel>
Label* AddLabel(QWidget* panel, const char* name, const QString& text, int x, int y, const QColor& colour,
                const QFont& font = DialogFont()) {
  auto* label = new Label(text, panel);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(label, colour);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Places the label through AddLabel, then replaces the size from adjustSize with the fixed box, so
// the wrapped text flows from the top-left inside it.
QLabel* AddWrappingLabel(QWidget* panel, const char* name, const QString& text, QRect box, const QColor& colour,
                         const QFont& font) {
  QLabel* label = AddLabel(panel, name, text, box.x(), box.y(), colour, font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(box);
  return label;
}

QLineEdit* AddTextBox(QWidget* panel, const char* name, QRect box) {
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(name);
  edit->setFont(DialogFont());
  edit->setGeometry(box);
  return edit;
}

// Both profile lists share one geometry, 161 x 186 at (32, 40), in red on black. Sorting is off,
// so entries keep the order in which they were added.
QListWidget* AddProfileList(QWidget* panel, const char* name) {
  auto* list = new QListWidget(panel);
  list->setObjectName(name);
  list->setSortingEnabled(false);
  list->setFont(ArialNarrowFont(9, true));
  SetBoxColours(list, kRed, kBlack);
  list->setGeometry(32, 40, 161, 186);
  return list;
}

// Every panel title sits at y 16 in white 12-point bold; only x varies.
QLabel* AddTitle(QWidget* panel, const char* name, const QString& text, int x) {
  return AddLabel(panel, name, text, x, 16, kWhite, ArialFont(12, true));
}

}  // namespace

void LauncherWindow::BuildMenu() {
  // Six pictures 83 wide make 498 pixels, the least inside width in launcher_fit.h.
  for (int i = 0; i < 6; ++i) {
    auto* picture = new MenuPicture(i, this);
    picture->setObjectName(QString("imgOptions_%1").arg(i));
    picture->setGeometry(83 * i, 0, 83, 25);
    picture->setPixmap(MenuLook(i, false));
    // Starts as picOff, matching the off picture just set.
    picture->setProperty("look", "picOff");
    // Both handlers take the entry index from the signal's argument and run inside Guarded.
    connect(picture, &MenuPicture::pointerOver, this, [this](int k) { Guarded([=, this] { MenuHighlight(k); }); });
    connect(picture, &MenuPicture::clicked, this, [this](int k) { Guarded([=, this] { OpenPanel(k); }); });
    menu_[i] = picture;
  }
}

void LauncherWindow::BuildNewPanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_0", "Start New Game.", 40);
  AddLabel(panel, "lblmisc_11", "Your Name:", 32, 48, kWhite);
  txtNewName_ = AddTextBox(panel, "txtNewName", QRect(96, 48, 249, 19));
  SetBoxColours(txtNewName_, kWhite, kBlack);
  // Pressing Return in the name box and clicking the start label both lead to Start.
  connect(txtNewName_, &QLineEdit::returnPressed, this, [this] { Guarded([this] { Start(); }); });
  auto* start = AddLabel<ClickLabel>(panel, "lblStart", "Start Orchardia...", 128, 152, kGreen, ArialBlackFont(14.25));
  connect(start, &ClickLabel::clicked, this, [this] { Guarded([this] { Start(); }); });
}

void LauncherWindow::BuildOpenPanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_1", "Load Existing Game.", 32);
  lists_[0] = AddProfileList(panel, "List_0");
  connect(lists_[0], &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item's text is copied, so the lambda given to Guarded holds a QString by value rather
    // than the item.
    QString name = item->text();
    Guarded([=, this] { LoadChosenProfile(name); });
  });
  lblName_ = AddLabel(panel, "lblName", "Name:", 200, 40, kWhite);
  lblLevel_ = AddLabel(panel, "lblLevel", "Level:", 200, 56, kWhite);
  lblScore_ = AddLabel(panel, "lblScore", "Score:", 200, 72, kWhite);
  auto* play = AddLabel<ClickLabel>(panel, "lblPlay", "Play from this level", 200, 96, kWhite,
                                    ArialNarrowFont(9.75, true));
  connect(play, &ClickLabel::clicked, this, [this] { Guarded([this] { Play(); }); });
  auto* records = AddLabel<ClickLabel>(panel, "lblRecords", "Best times...", 200, 120, kWhite,
                                       ArialNarrowFont(9.75, true));
  connect(records, &ClickLabel::clicked, this, [this] { Guarded([this] { ShowRecords(); }); });
}

void LauncherWindow::BuildSavePanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_2", "Save Current Game.", 32);
  lists_[1] = AddProfileList(panel, "List_1");
  connect(lists_[1], &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    QString entry = item->text();
    Guarded([=, this] { ChooseSaveTarget(entry); });
  });
  AddLabel(panel, "lblmisc_9", "Profile:", 216, 40, kWhite);
  txtNAme_ = AddTextBox(panel, "txtNAme", QRect(248, 40, 161, 19));
  SetBoxColours(txtNAme_, kWhite, kBlack);
  // Read-only, so the save target changes only through a choice in the list.
  txtNAme_->setReadOnly(true);
  lblName2_ = AddLabel(panel, "lblName2", "Name:", 216, 64, kWhite);
  lblScore2_ = AddLabel(panel, "lblScore2", "Score:", 216, 80, kWhite);
  lblLevel2_ = AddLabel(panel, "lblLevel2", "Level:", 216, 96, kWhite);
  auto* save = AddLabel<ClickLabel>(panel, "lblSave", "Save This game:", 216, 144, kWhite);
  connect(save, &ClickLabel::clicked, this, [this] { Guarded([this] { Save(); }); });
  saveWarning_ = AddWrappingLabel(panel, "lblmisc_10",
                                  "WARNING: This File already Exists, any existing information will be lost.",
                                  QRect(216, 160, 134, 69), kRed, ArialNarrowFont(12, true));
  // The warning starts hidden, and its text wraps inside a 134 x 69 box.
  saveWarning_->hide();
}

void LauncherWindow::BuildOptionsPanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_3", "Orchardia Options.", 32);
  check1_ = new QCheckBox(panel);
  check1_->setObjectName("Check1");
  // The check boxes have no text of their own; the labels at x 64 beside them carry it.
  check1_->setGeometry(40, 40, 13, 13);
  AddLabel(panel, "lblmisc_7", "Play MIDI", 64, 40, kWhite);
  check2_ = new QCheckBox(panel);
  check2_->setObjectName("Check2");
  check2_->setGeometry(40, 64, 13, 13);
  AddLabel(panel, "lblmisc_8", "Play SFX", 64, 64, kWhite);
  AddLabel(panel, "Label1", "Colour Depth:", 40, 88, kWhite);
  cmbColor_ = new QComboBox(panel);
  cmbColor_->setObjectName("cmbColor");
  cmbColor_->setEditable(false);
  cmbColor_->setFont(DialogFont());
  // Entries are added in kColourEntries order, so the selected text is always one that
  // ColourDepthOf reads as 8, 16 or 24.
  for (const char* entry : kColourEntries) cmbColor_->addItem(entry);
  cmbColor_->setGeometry(40, 104, 169, 21);
  AddLabel(panel, "lblSpeed", "Game speed:", 240, 88, kWhite);
  cmbSpeed_ = new QComboBox(panel);
  cmbSpeed_->setObjectName("cmbSpeed");
  cmbSpeed_->setEditable(false);
  cmbSpeed_->setFont(DialogFont());
  // Speeds are listed fastest first, from "100 %" to "50 %", the form that GameSpeedOf maps back
  // to a number.
  for (int speed : kGameSpeeds) cmbSpeed_->addItem(QString::fromStdString(GameSpeedEntry(speed)));
  cmbSpeed_->setGeometry(240, 104, 89, 21);
  auto* apply = AddLabel<ClickLabel>(panel, "lblApply", "Apply These Settings....", 40, 136, kWhite);
  connect(apply, &ClickLabel::clicked, this, [this] { Guarded([this] { Apply(); }); });
  // A plain 480 x 1 widget filled white draws the divider. autoFillBackground is needed for the
  // Window colour to be painted.
  auto* line = new QWidget(panel);
  line->setObjectName("Line1");
  line->setGeometry(0, 165, 480, 1);
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, kWhite);
  line->setPalette(p);
  AddLabel(panel, "lblmisc_14", "Load Full Game from here:", 32, 184, kWhite);
  txtFullGame_ = AddTextBox(panel, "txtFullGame", QRect(160, 184, 257, 19));
  auto* browse = new QPushButton("...", panel);
  browse->setObjectName("Command1");
  browse->setFont(DialogFont());
  browse->setGeometry(424, 184, 33, 17);
  connect(browse, &QPushButton::clicked, this, [this] { Guarded([this] { Browse(); }); });
}

void LauncherWindow::BuildAboutPanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_4", "About Orchardia", 32);
  // Built empty, with a one-pixel box frame around the 425 x 193 area.
  lblAbout_ = AddWrappingLabel(panel, "lblAbout", "", QRect(32, 40, 425, 193), kMagenta, NimrodFont(8.25, true));
  lblAbout_->setFrameShape(QFrame::Box);
  lblAbout_->setLineWidth(1);
}

void LauncherWindow::BuildQuitPanel(QWidget* panel) {
  AddTitle(panel, "lblmisc_5", "Quit Orchardia.", 32);
  AddWrappingLabel(panel, "lblmisc_6",
                   "Are you sure that you want to quit Orchardia. Any unsaved information Will be lost.",
                   QRect(32, 40, 391, 29), kMagenta, ArialFont(9.75, true, true));
  // Uses the same bold italic font as the warning above it, in red.
  auto* quit = AddLabel<ClickLabel>(panel, "lblQuit", "Yes, I want to quit", 32, 80, kRed, ArialFont(9.75, true, true));
  connect(quit, &ClickLabel::clicked, this, [this] { Guarded([this] { Quit(); }); });
}

}  // namespace orch
