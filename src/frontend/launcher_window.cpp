/*
 * Builds and runs the launcher window: six menu pictures over six picture panels, with at most one
 * panel shown at a time. The constructor fills the replaceable hooks and builds the menu and
 * panels, then WindowLoad reads the stored options and hides every panel until OpenPanel shows
 * one. Start and Play pass the chosen colour, folder and speed to the world state and run the game
 * inside the call through RunGameInside. While that runs, gameInProgress_ makes Guarded drop
 * actions. The window closes only after Quit, and it sizes and centres itself when first shown.
 */
#include "frontend/launcher_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "audio/sound.h"
#include "frontend/folder_browser.h"
#include "frontend/keyboard_return.h"
#include "frontend/launcher_actions.h"
#include "frontend/launcher_fit.h"
#include "frontend/launcher_look.h"
#include "frontend/launcher_settings.h"
#include "frontend/picture_widgets.h"
#include "frontend/profiles.h"
#include "frontend/records_window.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/platform.h"
#include "game/settings.h"
#include "game/world_state.h"
#include "loop/main_loop.h"

namespace orch {
namespace {

// Both conversions treat the std::string as UTF-8.
QString Text(const std::string& s) { return QString::fromStdString(s); }
std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

LauncherWindow::LauncherWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  startGame = [] { StartGame(); };
  browseForFolder = [](QWidget* owner, const QString& text) { return BrowseForFolder(owner, text); };
  // The records window runs modally and is destroyed when this lambda returns.
  showRecordsWindow = [](QWidget* owner, const std::string& name) {
    RecordsWindow window(Host().ProfileDir(), name, owner);
    window.exec();
  };
  quitProgram = [] { QCoreApplication::quit(); };
  setObjectName("frmMain");
  setWindowTitle("Orchardia Launcher");
  setFont(DialogFont());

  BuildMenu();
  const QColor systemWindow = palette().color(QPalette::Window);
  // One back colour per panel index: Open (1) is red and Options (3) is black. The back colour
  // shows wherever the shared picture does not cover the 480x256 panel.
  const QColor backs[6] = {systemWindow, QColor(255, 0, 0), systemWindow, QColor(0, 0, 0), systemWindow, systemWindow};
  QPixmap panelPicture = ProgramPicture("\\gfx\\backdrop1.jpg");
  for (int i = 0; i < 6; ++i) {
    panels_[i] = new PicturePanel(this, backs[i], panelPicture);
    panels_[i]->setObjectName(QString("picFrame_%1").arg(i));
    panels_[i]->resize(480, 256);
  }
  // The panels must exist before these calls, since each Build method fills the panel it is given.
  BuildNewPanel(panels_[0]);
  BuildOpenPanel(panels_[1]);
  BuildSavePanel(panels_[2]);
  BuildOptionsPanel(panels_[3]);
  BuildAboutPanel(panels_[4]);
  BuildQuitPanel(panels_[5]);
  // Runs last because it needs the controls made by BuildMenu and the Build methods, such as
  // txtFullGame_ and menu_.
  WindowLoad();
}

void LauncherWindow::WindowLoad() {
  ReadOptionsFromStore();
  txtFullGame_->setText(Text(ShownLevelFolder()));
  // A first size only; FitOuterSize replaces it once the window is shown and its frame is known.
  setFixedSize(kLauncherOuterSize);
  backdrop_ = ProgramPicture("\\gfx\\backdrop2.jpg");
  for (int i = 0; i < 6; ++i) {
    menu_[i]->setPixmap(MenuLook(i, false));
    menu_[i]->setProperty("look", "picOff");
  }
  // Each panel sits below the menu bar at (8, 32), and each starts hidden, so no panel shows until
  // one is opened.
  for (PicturePanel* panel : panels_) {
    panel->move(8, 32);
    panel->hide();
  }
}

void LauncherWindow::ReadOptionsFromStore() {
  check1_->setChecked(ShownSwitch(kSettingPlayMidi));
  check2_->setChecked(ShownSwitch(kSettingPlaySfx));
  cmbColor_->setCurrentText(Text(ShownColourEntry()));
  // The speed is stored as a number and shown as its combo entry text.
  cmbSpeed_->setCurrentText(Text(GameSpeedEntry(ShownGameSpeed())));
}

void LauncherWindow::Guarded(const std::function<void()>& action) {
  if (gameInProgress_) return;
  // Only GameFailure is caught; any other exception passes on to the caller.
  try {
    action();
  } catch (const GameFailure&) {
    // The launcher carries on as before, without a message.
  }
}

void LauncherWindow::RunGameInside() {
  // Set before the game starts so that events handled while it runs are dropped by Guarded.
  gameInProgress_ = true;
  try {
    startGame();
  } catch (const GameFailure&) {
    // A start that failed leaves the launcher as it was.
  }
  // Cleared whether the start succeeded or failed, then the keyboard is handed back to the
  // launcher.
  gameInProgress_ = false;
  TakeKeyboardBack(this);
}

// Turns every entry off, then lights entry i, which must be 0 to 5. The "look" property tracks
// which picture is showing.
void LauncherWindow::MenuHighlight(int i) {
  for (int k = 0; k < 6; ++k) {
    menu_[k]->setPixmap(MenuLook(k, false));
    menu_[k]->setProperty("look", "picOff");
  }
  menu_[i]->setPixmap(MenuLook(i, true));
  menu_[i]->setProperty("look", "picOn");
}

void LauncherWindow::OpenPanel(int i) {
  try {
    PlaySound("\\sound\\menu.wav");
  } catch (const GameFailure&) {
  }
  // Hides and unframes all six panels first, so only panel i ends up shown and boxed.
  for (int k = 0; k < 6; ++k) {
    panels_[k]->move(8, 32);
    panels_[k]->hide();
    menu_[k]->setFrameShape(QFrame::NoFrame);
  }
  menu_[i]->setFrameShape(QFrame::Box);
  menu_[i]->setLineWidth(1);
  // Each carriage return becomes a line feed, so a "\r\n" pair yields two line breaks.
  if (i == 4) lblAbout_->setText(Text(BuildAboutText()).replace('\r', '\n'));
  // Reopening Options rereads the store, which discards any changes left in the boxes without
  // Apply.
  if (i == 3) ReadOptionsFromStore();
  if (i == 1) RebuildList(0);
  if (i == 2) {
    RebuildList(1);
    const WorldState& w = World();
    // Shows the game now in the world state, not the loaded profile's saved values.
    lblScore2_->setText("Score: " + Text(DecimalText(w.Score)));
    lblLevel2_->setText("Level: " + Text(DecimalText(w.LevelNumber)));
    lblName2_->setText("Name: " + Text(w.PlayerName));
    // Lets each label grow to fit its new text.
    for (QLabel* label : {lblScore2_, lblLevel2_, lblName2_}) label->adjustSize();
  }
  panels_[i]->show();
}

void LauncherWindow::RebuildList(int which) {
  QListWidget* list = lists_[which];
  list->clear();
  for (const std::string& name : ListProfiles(which)) list->addItem(Text(name));
}

void LauncherWindow::Start() {
  bool named = PrepareNewGame(Std(cmbColor_->currentText()), Std(txtFullGame_->text()), Std(txtNewName_->text()));
  // PrepareNewGame returning false starts nothing and leaves the world's speed untouched.
  if (!named) return;
  // Like the colour depth, the speed shown governs the game, applied or not.
  World().GameSpeed = static_cast<int16_t>(GameSpeedOf(Std(cmbSpeed_->currentText())));
  // A new game keeps its records under the player's own name.
  World().RecordsName = World().PlayerName;
  RunGameInside();
}

void LauncherWindow::Play() {
  PreparePlay(Std(cmbColor_->currentText()), Std(txtFullGame_->text()));
  World().GameSpeed = static_cast<int16_t>(GameSpeedOf(Std(cmbSpeed_->currentText())));
  // The records go to the profile played from.
  World().RecordsName = loadedProfile_.empty() ? World().PlayerName : loadedProfile_;
  RunGameInside();
}

void LauncherWindow::LoadChosenProfile(const QString& name) {
  // After a failed load, the labels, lists and loadedProfile_ keep their old values.
  if (!LoadProfile(Std(name))) return;
  loadedProfile_ = Std(name);
  const WorldState& w = World();
  lblName_->setText(Text(w.PlayerName));
  lblLevel_->setText(Text(DecimalText(w.ProfileLevel)));
  lblScore_->setText(Text(DecimalText(w.ProfileScore)));
  // Shows the profile's stored level and score, not the current game's.
  for (QLabel* label : {lblName_, lblLevel_, lblScore_}) label->adjustSize();
  RebuildList(0);
  RebuildList(1);
}

void LauncherWindow::ChooseSaveTarget(const QString& entry) {
  // Choosing "<NEW>" empties the name box and opens it for typing. Choosing an existing profile
  // shows saveWarning_ and fills the box read-only with that name.
  bool fresh = entry == kNewProfileEntry;
  saveWarning_->setVisible(!fresh);
  txtNAme_->setText(fresh ? QString() : entry);
  txtNAme_->setReadOnly(!fresh);
  // The player types the new name next: the cursor waits in the box.
  if (fresh) txtNAme_->setFocus(Qt::OtherFocusReason);
}

void LauncherWindow::Save() {
  if (!SaveCurrentGame(Std(txtNAme_->text()))) return;
  // Both lists are rebuilt so a newly saved name appears in Open and Save.
  RebuildList(0);
  RebuildList(1);
}

void LauncherWindow::Apply() {
  try {
    // The speed is applied first, and its failure does not keep the other options from being
    // applied.
    ApplyGameSpeed(GameSpeedOf(Std(cmbSpeed_->currentText())));
  } catch (const GameFailure&) {
    // the other options are still worth keeping; their box tells of failures
  }
  ApplyOptions(check1_->isChecked(), check2_->isChecked(), Std(cmbColor_->currentText()), Std(txtFullGame_->text()));
}

void LauncherWindow::Browse() {
  QString folder = browseForFolder(this, "Please Select the Location of the Full Game.");
  // An empty answer leaves the folder box as it was.
  if (!folder.isEmpty()) txtFullGame_->setText(folder);
}

void LauncherWindow::ShowRecords() {
  QListWidgetItem* item = lists_[0]->currentItem();
  // With nothing selected in the Open list, the last loaded profile is used; with neither, nothing
  // opens.
  std::string name = item != nullptr ? Std(item->text()) : loadedProfile_;
  if (name.empty()) return;
  showRecordsWindow(this, name);
}

void LauncherWindow::Quit() {
  // Set before close() so that closeEvent accepts this close.
  quitting_ = true;
  close();
  quitProgram();
}

void LauncherWindow::paintEvent(QPaintEvent*) {
  // Nothing is drawn over the default background when the picture is missing or not yet loaded.
  if (backdrop_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, backdrop_);
}

void LauncherWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show fits and centres the window; later shows leave its size and place alone.
  if (placed_) return;
  placed_ = true;
  FitOuterSize();
  // The window manager may add its frame only after the window is shown.
  QTimer::singleShot(200, this, [this] { FitOuterSize(); });
}

void LauncherWindow::FitOuterSize() {
  // The frame's extra size is frameGeometry minus geometry, which LauncherInsideSize turns into
  // the fixed inside size.
  setFixedSize(LauncherInsideSize(frameGeometry().size() - geometry().size()));
  if (QScreen* screen = this->screen()) {
    QRect area = screen->availableGeometry();
    // move() places the frame, so subtracting half the outer size centres the whole framed window
    // on the available area.
    move(area.center() - QPoint(kLauncherOuterSize.width() / 2, kLauncherOuterSize.height() / 2));
  }
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
  // Only Quit ends the program.
  if (quitting_) {
    event->accept();
  } else {
    // A title-bar close is ignored and the window stays open.
    event->ignore();
  }
}

}  // namespace orch
