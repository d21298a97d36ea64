/*
 * Runs the game or the recorder as a child process on the level file of the saved document,
 * reports how it ended in a status label, and builds the figures text of a level. playTest and
 * record first save through ensureSaved, then hand a program and an argument list to start, which
 * owns the one QProcess. While it runs, both buttons are off and further starts are ignored. A
 * recording that ends with code 0 works the figures out again with the new solution file. finished
 * carries the exit code, or -1 when the process crashed or never started.
 */
#include "editor/play_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "editor/level_io.h"
#include "levels/figures.h"
#include "levels/file_io.h"
#include "levels/replay.h"

namespace orch::editor {

QStringList PlayTestArguments(const QString& levelFile, const QString& scriptsFolder) {
  return {"--play-level", levelFile, "--scripts", scriptsFolder};
}

QStringList RecordArguments(const QString& levelFile, const QString& scriptsFolder, const QString& solutionFile) {
  return {"--level-file", levelFile, "--scripts", scriptsFolder, solutionFile};
}

QString FiguresOfLevel(const LevelData& level, const QString& solutionFile) {
  levels::Solution solution;
  bool hasSolution = false;
  QString note;
  // With no solution file name (the level is unsaved) or no file on disk, the figures are worked
  // out without a solution.
  if (!solutionFile.isEmpty() && QFileInfo::exists(solutionFile)) {
    try {
      solution = levels::ParseSolution(levels::ReadWholeFile(solutionFile.toStdString()));
      hasSolution = true;
    } catch (const std::exception& e) {
      // A solution that cannot be read does not stop the figures: they are worked out without it,
      // and the read error leads the text.
      note = QObject::tr("The solution file cannot be read: %1\n").arg(QString::fromStdString(e.what()));
    }
  }
  try {
    // The level goes into a replay set of its own under number 1, and the figures are asked for
    // that number.
    levels::ReplaySet set({{1, level}});
    const levels::LevelFigures figures = levels::FiguresOf(set, 1, level, hasSolution ? &solution : nullptr, true);
    // What needs the author's eye comes first; the figures follow without it.
    QString text = note;
    const std::vector<std::string> warnings = levels::FiguresWarnings(figures);
    if (!warnings.empty()) {
      text += QObject::tr("Warnings:\n");
      for (const std::string& w : warnings) text += "  " + QString::fromStdString(w) + "\n";
      text += "\n";
    }
    // Lines that start with "  warning: " are left out, as the warnings already head the text;
    // empty lines are dropped too.
    for (const QString& line : QString::fromStdString(levels::FiguresText(figures)).split('\n', Qt::SkipEmptyParts)) {
      if (!line.startsWith(QStringLiteral("  warning: "))) text += line + "\n";
    }
    if (!hasSolution) text += QObject::tr("\nNo solution yet: record one to prove the level can be finished.\n");
    return text;
  } catch (const std::exception& e) {
    // Any exception from the figures becomes text, with the solution note kept in front.
    return note + QObject::tr("The figures could not be worked out: %1\n").arg(QString::fromStdString(e.what()));
  }
}

PlayPanel::PlayPanel(LevelDocument* doc, QString gamePath, QString recorderPath, QWidget* parent)
    : QWidget(parent), doc_(doc), gamePath_(std::move(gamePath)), recorderPath_(std::move(recorderPath)) {
  play_ = new QPushButton(tr("Play-test in the game"), this);
  record_ = new QPushButton(tr("Record a solution"), this);
  status_ = new QLabel(this);
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  figures_ = new QPlainTextEdit(this);
  figures_->setReadOnly(true);
  figures_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(play_);
  layout->addWidget(record_);
  layout->addWidget(status_);
  layout->addWidget(new QLabel(tr("Figures of the saved level:"), this));
  layout->addWidget(figures_, 1);
  connect(play_, &QPushButton::clicked, this, &PlayPanel::playTest);
  connect(record_, &QPushButton::clicked, this, &PlayPanel::record);
}

PlayPanel::~PlayPanel() {
  if (process_) {
    // Disconnecting first stops the finished handler from running on a panel being destroyed while
    // the process is killed; the wait lasts at most 3 seconds.
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(3000);
  }
}

QString PlayPanel::solutionPath() const {
  // The solution sits beside the level source with the extension changed, so "levels/cave.lvl"
  // gives "levels/cave.solution"; an unsaved document gives an empty path.
  if (doc_->path().empty()) return QString();
  return QString::fromStdString(std::filesystem::path(doc_->path()).replace_extension(".solution").string());
}

void PlayPanel::playTest() {
  // This returns silently when a process runs, when the save is refused, or when there is still no
  // path. The save is asked for before the path is checked, since saving can give the document its
  // path; when ensureSaved is unset, no save is asked for.
  if (process_ || (ensureSaved && !ensureSaved()) || doc_->path().empty()) return;
  const std::string source = doc_->path();
  start(gamePath_,
        PlayTestArguments(QString::fromStdString(LevelFilePathFor(source)),
                          QString::fromStdString(ScriptsFolderOfSource(source))),
        false);
}

void PlayPanel::record() {
  if (process_ || (ensureSaved && !ensureSaved()) || doc_->path().empty()) return;
  const std::string source = doc_->path();
  start(recorderPath_,
        RecordArguments(QString::fromStdString(LevelFilePathFor(source)),
                        QString::fromStdString(ScriptsFolderOfSource(source)), solutionPath()),
        true);
}

void PlayPanel::start(const QString& program, const QStringList& arguments, bool recording) {
  // A missing or non-executable program only sets the status; no process starts and the buttons
  // stay on.
  if (!QFileInfo(program).isExecutable()) {
    status_->setText(tr("%1 is not there to run.").arg(program));
    return;
  }
  // A level without scripts still names its own (empty) scripts folder, so
  // no trigger of it runs a script of the program's folder.
  QDir().mkpath(QString::fromStdString(ScriptsFolderOfSource(doc_->path())));
  // The panel is the parent, so the process object is deleted with it if it is still running.
  process_ = new QProcess(this);
  process_->setProcessChannelMode(QProcess::SeparateChannels);
  // Only the errors are read (to tell the author why the game failed); what
  // the game prints goes nowhere instead of piling up while it runs.
  process_->setStandardOutputFile(QProcess::nullDevice());
  play_->setEnabled(false);
  record_->setEnabled(false);
  status_->setText(recording ? tr("Recording: play the level to its exit.") : tr("Playing the level..."));
  connect(process_, &QProcess::finished, this, [this, recording](int code, QProcess::ExitStatus how) {
    // The errors are read before deleteLater; the object stays valid until control returns to the
    // event loop.
    const QString errors = QString::fromLocal8Bit(process_->readAllStandardError()).trimmed();
    process_->deleteLater();
    process_ = nullptr;
    play_->setEnabled(true);
    record_->setEnabled(true);
    // After a crash the exit code means nothing, so finished gets -1 below.
    if (how != QProcess::NormalExit) {
      status_->setText(tr("The game stopped unexpectedly."));
    } else if (recording) {
      status_->setText(code == 0 ? tr("The solution is recorded.") : tr("Nothing was recorded. %1").arg(errors));
      if (code == 0) refreshFigures();
    } else if (code == 0) {
      status_->setText(tr("You reached the exit."));
    } else if (code == 3) {
      status_->setText(tr("You left the level before its exit."));
    } else {
      status_->setText(tr("The game could not play the level: %1").arg(errors));
    }
    emit finished(how == QProcess::NormalExit ? code : -1);
  });
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // Only a failure to start is handled here, since Qt emits no finished signal for it; other
    // errors reach the finished handler. The process_ check skips an error that comes after the
    // process was already let go.
    if (error != QProcess::FailedToStart || !process_) return;
    status_->setText(tr("The game could not be started: %1").arg(process_->errorString()));
    process_->deleteLater();
    process_ = nullptr;
    play_->setEnabled(true);
    record_->setEnabled(true);
    emit finished(-1);
  });
  process_->start(program, arguments);
}

void PlayPanel::refreshFigures() {
  if (doc_->path().empty()) {
    figures_->setPlainText(tr("Save the level to see its figures."));
    return;
  }
  figures_->setPlainText(FiguresOfLevel(doc_->level(), solutionPath()));
}

}  // namespace orch::editor
