#pragma once
// The editor's main window: the map in the middle, the palette and the
// layer to paint on the left, the script, the level's properties and the
// play-test panel on the right; File, Edit and View menus, a tool bar and a
// status bar naming the tile under the pointer.
#include <QMainWindow>
#include <QMessageBox>
#include <functional>

#include "editor/level_document.h"
#include "editor/map_view.h"
#include "editor/tile_pictures.h"

class QActionGroup;
class QComboBox;
class QSpinBox;

namespace orch::editor {

class PaletteWidget;
class PlayPanel;
class PropertiesPane;
class ScriptPane;

struct EditorSetup {
  QString programDir;    // gfx/, midi/: the tilesets, fonts and music to choose from
  QString gamePath;      // the game, started for a play-test
  QString recorderPath;  // the solution recorder
};

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(const EditorSetup& setup, QWidget* parent = nullptr);
  ~EditorWindow() override;

  LevelDocument* document() { return &doc_; }
  MapView* map() const { return map_; }
  PaletteWidget* palette() const { return palette_; }
  ScriptPane* scripts() const { return scripts_; }
  PropertiesPane* properties() const { return properties_; }
  PlayPanel* play() const { return play_; }
  QComboBox* layerChoice() const { return layer_; }
  QSpinBox* valueChoice() const { return value_; }

  // Opens a level; false (after telling the author why) when it cannot.
  bool openPath(const QString& path);
  // Saves to the document's own path, or asks for one.
  bool save();
  bool saveAs();
  void newLevel();

  // How the window asks the author; tests answer instead of a person.
  std::function<QMessageBox::StandardButton()> askToSave;
  std::function<QString()> askSavePath;
  std::function<QString()> askOpenPath;
  std::function<void(const QString&)> showError;
  std::function<void(const QString&)> showNote;
  // Whether the running play-test or recording may be stopped (on close).
  std::function<bool()> askToStopRunning;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool maybeSave();
  bool saveTo(const std::string& path);
  void buildMenus();
  void buildDocks();
  void updateTitle();
  void chooseLayer(int index);
  void setTool(Tool tool);

  EditorSetup setup_;
  LevelDocument doc_;
  TilePictures pictures_;
  MapView* map_ = nullptr;
  PaletteWidget* palette_ = nullptr;
  ScriptPane* scripts_ = nullptr;
  PropertiesPane* properties_ = nullptr;
  PlayPanel* play_ = nullptr;
  QComboBox* layer_ = nullptr;
  QSpinBox* value_ = nullptr;
  QActionGroup* tools_ = nullptr;
  QDockWidget* sideDock_ = nullptr;
};

}  // namespace orch::editor
