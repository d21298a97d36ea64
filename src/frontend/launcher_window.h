#pragma once
// The launcher window frmMain: a menu bar of six pictures over six panels
// (New, Open, Save, Options, About, Quit). Every control carries its name as
// its object name ("lblStart", "List_0", "lblmisc_10", "picFrame_3").
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace orch {

class MenuPicture;
class PicturePanel;

class LauncherWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LauncherWindow(QWidget* parent = nullptr);

  // What the window calls on the world outside; tests put in their own.
  std::function<void()> startGame;                                 // StartGame
  std::function<QString(QWidget*, const QString&)> browseForFolder;  // BrowseForFolder
  std::function<void()> quitProgram;                               // ends the event loop

  // Whether a game runs inside a click now; the window ignores its events.
  bool GameInProgress() const { return gameInProgress_; }

  // The window's actions, as its events run them.
  void MenuHighlight(int i);
  void OpenPanel(int i);
  void Start();
  void Play();
  void LoadChosenProfile(const QString& name);
  void ChooseSaveTarget(const QString& entry);
  void Save();
  void Apply();
  void Browse();
  void Quit();
  // Opens the records window of the profile chosen in the Open list.
  void ShowRecords();
  // Shows a records window; tests put in their own.
  std::function<void(QWidget*, const std::string& profileName)> showRecordsWindow;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs an action unless a game is in progress; a failure that escapes it
  // ends the action without a message.
  void Guarded(const std::function<void()>& action);
  void RunGameInside();
  void WindowLoad();
  void ReadOptionsFromStore();
  void RebuildList(int which);
  void FitOuterSize();
  void BuildMenu();
  void BuildNewPanel(QWidget* panel);
  void BuildOpenPanel(QWidget* panel);
  void BuildSavePanel(QWidget* panel);
  void BuildOptionsPanel(QWidget* panel);
  void BuildAboutPanel(QWidget* panel);
  void BuildQuitPanel(QWidget* panel);

  QPixmap backdrop_;
  std::array<MenuPicture*, 6> menu_{};
  std::array<PicturePanel*, 6> panels_{};
  std::array<QListWidget*, 2> lists_{};
  QLineEdit* txtNewName_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblLevel_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLineEdit* txtNAme_ = nullptr;
  QLabel* lblName2_ = nullptr;
  QLabel* lblScore2_ = nullptr;
  QLabel* lblLevel2_ = nullptr;
  QLabel* saveWarning_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QComboBox* cmbColor_ = nullptr;
  QComboBox* cmbSpeed_ = nullptr;
  std::string loadedProfile_;  // the file name of the profile last loaded
  QLineEdit* txtFullGame_ = nullptr;
  QLabel* lblAbout_ = nullptr;
  bool gameInProgress_ = false;
  bool quitting_ = false;
  bool placed_ = false;
};

}  // namespace orch
