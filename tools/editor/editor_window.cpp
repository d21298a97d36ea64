/*
 * The level editor's main window. It owns the LevelDocument and the tile pictures, puts a MapView
 * inside a scroll area in the centre, a palette dock on the left and Script, Properties and
 * Play-test tabs on the right, and wires their signals together. Dialogs are reached through
 * std::function members set in the constructor, and the open, save, close and stop prompts all go
 * through them. Opening resets the document from OpenLevel. Saving refuses while the document
 * holds unstorable script text; otherwise it writes through SaveLevel and then calls markSaved.
 * maybeSave guards New, Open and closing against losing changes.
 */
#include "editor/editor_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/level_io.h"
#include "editor/palette_widget.h"
#include "editor/play_panel.h"
#include "editor/properties_pane.h"
#include "editor/script_pane.h"

namespace orch::editor {
namespace {

// Plain text keeps Qt from reading a path or message that contains "<" as rich text.
void PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

EditorWindow::EditorWindow(const EditorSetup& setup, QWidget* parent) : QMainWindow(parent), setup_(setup) {
  // The result is cast back to the button pressed so that maybeSave can switch on Save and
  // Discard; anything else counts as cancel.
  askToSave = [this] {
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"),
                    tr("The level has changes that are not saved. Save them?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  askSavePath = [this] {
    // An empty string means the dialog was cancelled, which saveAs treats as nothing saved.
    return QFileDialog::getSaveFileName(this, tr("Save the level source"), QString(), tr("Level sources (*.level)"),
                                        nullptr, QFileDialog::DontUseNativeDialog);
  };
  askOpenPath = [this] {
    return QFileDialog::getOpenFileName(this, tr("Open a level"), QString(),
                                        tr("Levels (*.level *.Orl);;Level sources (*.level);;Level files (*.Orl)"),
                                        nullptr, QFileDialog::DontUseNativeDialog);
  };
  askToStopRunning = [this] {
    QMessageBox box(QMessageBox::Warning, tr("Level editor"),
                    tr("The game is still running a play-test or a recording. Closing the editor stops it. Close "
                       "anyway?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // No is the default, so pressing Enter does not stop a running game.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  showError = [this](const QString& text) { PlainMessage(this, QMessageBox::Warning, tr("Level editor"), text); };
  showNote = [this](const QString& text) { PlainMessage(this, QMessageBox::Information, tr("Level editor"), text); };

  // The document holds a new untitled level, and its tileset's pictures are loaded, before MapView
  // and the palette are built on them.
  doc_.reset(NewLevel(), "");
  pictures_.load(setup_.programDir, QString::fromStdString(doc_.level().tileset));
  map_ = new MapView(&doc_, &pictures_, this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(map_);
  scroll->setAlignment(Qt::AlignCenter);
  setCentralWidget(scroll);
  // buildDocks needs map_ to exist, since it reads map_->value() and map_->layer().
  buildDocks();
  buildMenus();
  statusBar()->showMessage(tr("Ready"));

  connect(map_, &MapView::hovered, this, [this](const QString& text) {
    // Empty hover text leaves the last message in place instead of clearing the bar.
    if (!text.isEmpty()) statusBar()->showMessage(text);
  });
  // Map messages stay for 8000 ms.
  connect(map_, &MapView::message, this, [this](const QString& text) { statusBar()->showMessage(text, 8000); });
  // The picked value goes to the palette for tiles and to the spin box otherwise, and also
  // straight to the map. That way it takes effect even when the spin box already held it and so
  // emits no valueChanged.
  connect(map_, &MapView::picked, this, [this](LayerKind layer, int16_t value) {
    if (layer == LayerKind::Tiles) {
      palette_->showCode(value);
    } else {
      value_->setValue(value);
    }
    map_->setValue(value);
  });
  // A chosen trigger opens its script and brings the Script tab forward, showing the dock if it
  // was hidden.
  connect(map_, &MapView::triggerChosen, this, [this](int number) {
    scripts_->openScript(number);
    sideDock_->show();
    if (auto* tabs = qobject_cast<QTabWidget*>(sideDock_->widget())) tabs->setCurrentWidget(scripts_);
  });
  connect(&doc_, &LevelDocument::modifiedChanged, this, [this](bool) { updateTitle(); });
  connect(&doc_, &LevelDocument::pathChanged, this, &EditorWindow::updateTitle);
  updateTitle();
  resize(1500, 900);
  map_->setFocus();
}

EditorWindow::~EditorWindow() {
  // The document goes before the panes that show it: nothing it says while
  // it empties its undo stack may reach them.
  QObject::disconnect(doc_.undoStack(), nullptr, nullptr, nullptr);
  QObject::disconnect(&doc_, nullptr, nullptr, nullptr);
}

void EditorWindow::buildDocks() {
  // Left: the layer to paint, its value, the palette.
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  layer_ = new QComboBox(left);
  layer_->addItems({tr("Tiles"), tr("Links (key and door ids)"), tr("Triggers (script numbers)")});
  value_ = new QSpinBox(left);
  // The spin box spans the full int16_t range, matching the casts in its handlers. It starts
  // disabled because Tiles is the first layer.
  value_->setRange(-32768, 32767);
  value_->setEnabled(false);
  palette_ = new PaletteWidget(&pictures_, left);
  leftLayout->addWidget(new QLabel(tr("Paint on:"), left));
  leftLayout->addWidget(layer_);
  leftLayout->addWidget(new QLabel(tr("Link id or script number:"), left));
  leftLayout->addWidget(value_);
  leftLayout->addWidget(palette_, 1);
  auto* leftDock = new QDockWidget(tr("Palette"), this);
  leftDock->setObjectName("palette");
  leftDock->setWidget(left);
  addDockWidget(Qt::LeftDockWidgetArea, leftDock);
  palette_->showCode(map_->value());

  connect(layer_, &QComboBox::currentIndexChanged, this, &EditorWindow::chooseLayer);
  connect(value_, &QSpinBox::valueChanged, this, [this](int v) {
    // In the Tiles layer the palette owns the value, so the spin box is ignored there.
    if (map_->layer() != LayerKind::Tiles) map_->setValue(static_cast<int16_t>(v));
  });
  connect(palette_, &PaletteWidget::codeChosen, this, [this](int16_t code) {
    // Choosing a tile switches to the Tiles layer. That runs chooseLayer, which takes the
    // palette's current item, and the next line then sets the chosen code explicitly.
    if (layer_->currentIndex() != 0) layer_->setCurrentIndex(0);
    map_->setValue(code);
  });

  // Right: the script, the properties, the play-test panel.
  auto* tabs = new QTabWidget(this);
  scripts_ = new ScriptPane(&doc_, tabs);
  properties_ = new PropertiesPane(&doc_, setup_.programDir, tabs);
  play_ = new PlayPanel(&doc_, setup_.gamePath, setup_.recorderPath, tabs);
  // A play-test or a recording runs on the saved files; a source opened
  // without its level file, or changed since it was compiled, is saved
  // (and so compiled) first, like a changed one.
  play_->ensureSaved = [this] {
    // save() may fall through to Save As. A cancelled or failed save returns false to the play
    // panel, which then has no saved files to run.
    if (doc_.modified() || doc_.path().empty() || !LevelFileIsCurrent(doc_.path())) return save();
    return true;
  };
  tabs->addTab(scripts_, tr("Script"));
  tabs->addTab(properties_, tr("Properties"));
  tabs->addTab(play_, tr("Play-test"));
  sideDock_ = new QDockWidget(tr("Level"), this);
  sideDock_->setObjectName("side");
  sideDock_->setWidget(tabs);
  sideDock_->setMinimumWidth(430);
  addDockWidget(Qt::RightDockWidgetArea, sideDock_);
  // Starting widths of 260 and 440 pixels for the two docks.
  resizeDocks({leftDock, sideDock_}, {260, 440}, Qt::Horizontal);

  // A new tileset reloads the pictures, then repaints the palette and map from them.
  connect(properties_, &PropertiesPane::tilesetChanged, this, [this](const QString& name) {
    pictures_.load(setup_.programDir, name);
    palette_->refresh();
    map_->update();
  });
}

void EditorWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New"), QKeySequence::New, this, [this] { newLevel(); });
  file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
    // Unsaved changes are settled before the file dialog appears, so cancelling either one leaves
    // the current level open.
    if (!maybeSave()) return;
    const QString path = askOpenPath();
    if (!path.isEmpty()) openPath(path);
  });
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { save(); });
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveAs(); });
  file->addSeparator();
  // close() goes through closeEvent, so Quit gets the same running-game and unsaved-changes
  // checks.
  file->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  // The stack's own actions follow canUndo and canRedo and the command texts; the same QAction
  // objects appear in the menu and on the toolbar.
  QAction* undo = doc_.undoStack()->createUndoAction(this, tr("&Undo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = doc_.undoStack()->createRedoAction(this, tr("&Redo"));
  // Both redo keys on every platform (QKeySequence::Redo alone names only the
  // first of the platform's keys).
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, this, [this] { map_->setZoom(map_->zoom() + 1); });
  view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, this, [this] { map_->setZoom(map_->zoom() - 1); });
  QAction* grid = view->addAction(tr("&Grid"));
  grid->setCheckable(true);
  grid->setChecked(map_->grid());
  grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(grid, &QAction::toggled, map_, &MapView::setGrid);
  QAction* overlays = view->addAction(tr("Links and &triggers"));
  overlays->setCheckable(true);
  overlays->setChecked(map_->overlays());
  overlays->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(overlays, &QAction::toggled, map_, &MapView::setOverlays);

  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName("tools");
  tools_ = new QActionGroup(this);
  const std::tuple<Tool, QString, Qt::Key> entries[] = {{Tool::Pencil, tr("Pencil"), Qt::Key_P},
                                                       {Tool::Rectangle, tr("Rectangle"), Qt::Key_R},
                                                       {Tool::Fill, tr("Fill"), Qt::Key_F},
                                                       {Tool::Pick, tr("Pick"), Qt::Key_K},
                                                       {Tool::Link, tr("Link key and doors"), Qt::Key_L}};
  for (const auto& [tool, name, key] : entries) {
    QAction* action = bar->addAction(name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(key));
    action->setData(static_cast<int>(tool));
    action->setChecked(tool == Tool::Pencil);
    tools_->addAction(action);
    // The binding is copied into a named capture because a structured binding cannot be captured
    // directly before C++20.
    connect(action, &QAction::triggered, this, [this, tool = tool] { setTool(tool); });
  }
  bar->addSeparator();
  bar->addAction(undo);
  bar->addAction(redo);
}

void EditorWindow::setTool(Tool tool) {
  map_->setTool(tool);
  // Each action's int data is compared with the tool, so the check mark always follows the tool
  // actually set.
  for (QAction* a : tools_->actions()) a->setChecked(a->data().toInt() == static_cast<int>(tool));
  if (tool == Tool::Link) {
    // The Link tool works on the tiles layer. Setting index 0 runs chooseLayer if the layer was
    // different.
    layer_->setCurrentIndex(0);
    statusBar()->showMessage(tr("Click a key, then the doors it opens."));
  }
}

void EditorWindow::chooseLayer(int index) {
  const LayerKind kinds[] = {LayerKind::Tiles, LayerKind::Links, LayerKind::Triggers};
  // The clamp maps out-of-range indices, such as -1 from an empty combo box, to the ends of the
  // list.
  const LayerKind kind = kinds[std::clamp(index, 0, 2)];
  map_->setLayer(kind);
  value_->setEnabled(kind != LayerKind::Tiles);
  if (kind == LayerKind::Tiles) {
    const QListWidgetItem* item = palette_->currentItem();
    // With no palette item selected, tile code 0 is painted.
    map_->setValue(static_cast<int16_t>(item ? item->data(Qt::UserRole).toInt() : 0));
  } else {
    // Trigger values start at 1, so a 0 or negative spin-box value is raised to 1 before it
    // reaches the map.
    if (kind == LayerKind::Triggers && value_->value() < 1) value_->setValue(1);
    map_->setValue(static_cast<int16_t>(value_->value()));
  }
}

void EditorWindow::updateTitle() {
  const QString name = doc_.path().empty() ? tr("untitled.level") : QFileInfo(QString::fromStdString(doc_.path())).fileName();
  // The [*] placeholder shows a mark only while setWindowModified(true) is in effect.
  setWindowTitle(tr("%1[*] - Orchardia level editor").arg(name));
  setWindowModified(doc_.modified());
}

void EditorWindow::newLevel() {
  if (!maybeSave()) return;
  doc_.reset(NewLevel(), "");
  play_->refreshFigures();
}

bool EditorWindow::openPath(const QString& path) {
  std::vector<std::string> warnings;
  bool handWritten = false;
  try {
    // The document is reset only after OpenLevel returns, so a LevelIoError leaves the current
    // level untouched.
    const LevelData level = OpenLevel(path.toStdString(), &warnings);
    // A level file is saved as a source beside it, never over itself.
    const std::string source = SourcePathFor(path.toStdString());
    // A path equal to its own source path means a .level source was opened. A level file opens
    // untitled, so the first save asks for a name.
    const bool isSource = source == path.toStdString();
    // A hand-written source is one whose text differs from what saving would write, so the author
    // is warned before it is rewritten.
    handWritten = isSource && !SourceIsCanonical(source, level);
    doc_.reset(level, isSource ? source : "");
  } catch (const LevelIoError& e) {
    showError(tr("The level cannot be opened.\n\n%1").arg(QString::fromStdString(e.what())));
    return false;
  }
  play_->refreshFigures();
  if (handWritten) {
    const QString note = tr("Saving rewrites %1 in the canonical form: its comments, blank lines and own layout "
                            "are not kept.")
                             .arg(QFileInfo(path).fileName());
    statusBar()->showMessage(note);
    // Only the first warning is shown, with the total count.
    showNote(warnings.empty() ? note
                              : tr("%1\n\nOpened with %2 warning(s): %3")
                                    .arg(note)
                                    .arg(warnings.size())
                                    .arg(QString::fromStdString(warnings.front())));
    return true;
  }
  statusBar()->showMessage(warnings.empty() ? tr("Opened %1").arg(path)
                                            : tr("Opened with %1 warning(s): %2")
                                                  .arg(warnings.size())
                                                  .arg(QString::fromStdString(warnings.front())));
  return true;
}

bool EditorWindow::save() {
  if (doc_.path().empty()) return saveAs();
  return saveTo(doc_.path());
}

bool EditorWindow::saveAs() {
  QString path = askSavePath();
  if (path.isEmpty()) return false;
  // A missing extension is added, so "garden" is saved as "garden.level".
  if (!path.endsWith(".level")) path += ".level";
  return saveTo(path.toStdString());
}

bool EditorWindow::saveTo(const std::string& path) {
  // A script line that the level cannot hold yet is not in it: saving now
  // would write the script without what the author typed.
  if (!doc_.unstorable().empty()) {
    showError(tr("Nothing was saved.\n\n%1: %2")
                  .arg(QString::fromStdString(path), QString::fromStdString(doc_.unstorable())));
    return false;
  }
  std::vector<std::string> warnings;
  try {
    SaveLevel(doc_.level(), path, &warnings, doc_.scriptsRemovedSinceSave(path));
  } catch (const LevelIoError& e) {
    showError(tr("Nothing was saved.\n\n%1").arg(QString::fromStdString(e.what())));
    return false;
  }
  // markSaved runs only after SaveLevel succeeds. A failed save leaves the document modified and
  // on its old path.
  doc_.markSaved(path);
  play_->refreshFigures();
  statusBar()->showMessage(warnings.empty()
                               ? tr("Saved %1 and its level file").arg(QString::fromStdString(path))
                               : tr("Saved, with a warning: %1").arg(QString::fromStdString(warnings.front())));
  return true;
}

bool EditorWindow::maybeSave() {
  if (!doc_.modified()) return true;
  // Cancel, or any other answer, returns false, and callers take that as "stop".
  switch (askToSave()) {
    case QMessageBox::Save:
      return save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // The play panel stops the game when the window goes: never unasked.
  if (play_->running() && !askToStopRunning()) {
    event->ignore();
    return;
  }
  // A failed save or a cancelled Save As also keeps the window open.
  if (maybeSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace orch::editor
