#pragma once
// Play-testing: one button starts the real game on the saved level file, one
// records a solution of it with the recorder, and the side panel shows the
// level's figures (gated or not, the plain walk, the shortest route, the walk
// its solution makes and how it plays), its warnings first, worked out again
// whenever the level is saved or a solution recorded.
#include <QProcess>
#include <QWidget>
#include <functional>

#include "editor/level_document.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orch::editor {

// The arguments the game and the recorder are started with: a list, never a
// command line for a shell.
QStringList PlayTestArguments(const QString& levelFile, const QString& scriptsFolder);
QStringList RecordArguments(const QString& levelFile, const QString& scriptsFolder, const QString& solutionFile);

// The figures text of a level, with its solution file when there is one.
QString FiguresOfLevel(const LevelData& level, const QString& solutionFile);

class PlayPanel : public QWidget {
  Q_OBJECT

 public:
  PlayPanel(LevelDocument* doc, QString gamePath, QString recorderPath, QWidget* parent = nullptr);
  ~PlayPanel() override;

  // Asked before a play-test or a recording: saves the level; false when it
  // is not saved (the author cancelled or it has an error).
  std::function<bool()> ensureSaved;

  void playTest();
  void record();
  void refreshFigures();

  QPushButton* playButton() const { return play_; }
  QPushButton* recordButton() const { return record_; }
  QLabel* status() const { return status_; }
  QPlainTextEdit* figures() const { return figures_; }
  bool running() const { return process_ != nullptr; }

 signals:
  void finished(int exitCode);

 private:
  void start(const QString& program, const QStringList& arguments, bool recording);
  QString solutionPath() const;

  LevelDocument* doc_;
  QString gamePath_;
  QString recorderPath_;
  QProcess* process_ = nullptr;
  QPushButton* play_;
  QPushButton* record_;
  QLabel* status_;
  QPlainTextEdit* figures_;
};

}  // namespace orch::editor
