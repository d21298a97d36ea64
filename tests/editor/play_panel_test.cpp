// Play-testing from the editor with stand-ins for the game and the
// recorder: small programs that note the arguments they were started with
// and end with a chosen status. The level is saved first, and the figures
// are worked out again after a save and after a recording.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "editor/editor_window.h"
#include "editor/play_panel.h"
#include "frontend/qt_app.h"

namespace orch::editor {
namespace {

namespace fs = std::filesystem;

// A program that writes its arguments, one a line, to <itself>.args, runs
// the extra shell lines and ends with the status.
QString FakeProgram(const QTemporaryDir& dir, const QString& name, int status, const QString& extra = QString()) {
  // The script writes each argument on its own line to its own path plus ".args", runs the extra
  // shell lines, prints "no such level" to standard error and exits with the chosen status; the
  // status-1 case of the first play test expects that text at the end of the panel's message.
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  // The extra lines fill %1 before the status fills %2, so a status is never read as part of the
  // extra text.
  file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n%1\necho 'no such level' >&2\nexit %2\n")
                 .arg(extra)
                 .arg(status)
                 .toUtf8());
  file.close();
  // Setting the owner's execute bit lets the script be started directly through its /bin/sh first
  // line.
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  return path;
}

QStringList ArgumentsOf(const QString& program) {
  QFile file(program + ".args");
  // A program that was never started has no ".args" file, so this gives an empty list, which the
  // unsaved-level test relies on.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  // printf ends every argument with a line feed, so the split leaves one empty piece at the end;
  // dropping it makes a run with no arguments give an empty list too.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

// Waits (up to 20 s) for the started program to end; its status.
int WaitFor(PlayPanel* panel) {
  // The status stays -2 when the panel is not running or when finished does not arrive before the
  // timeout.
  int status = -2;
  QEventLoop loop;
  QObject::connect(panel, &PlayPanel::finished, &loop, [&](int code) {
    status = code;
    loop.quit();
  });
  // The timer has the loop as its context, so after 20000 ms it ends the wait whether or not the
  // program has finished.
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  if (panel->running()) loop.exec();
  return status;
}

// The window is declared after both folders, so it is destroyed before they are removed and can
// still stop a running game whose files sit in them.
struct Stage {
  QTemporaryDir programs;
  QTemporaryDir levels;
  std::unique_ptr<EditorWindow> window;

  void Open(int gameStatus, const QString& recorderExtra = QString(), const QString& gameExtra = QString()) {
    EditorSetup setup;
    setup.programDir = ORCH_PROGRAM_DIR;
    setup.gamePath = FakeProgram(programs, "game", gameStatus, gameExtra);
    setup.recorderPath = FakeProgram(programs, "recorder", 0, recorderExtra);
    window = std::make_unique<EditorWindow>(setup);
    // Any error or note fails the test unless the test puts its own handler in place first.
    window->showError = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    window->showNote = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    // A level that was never saved goes to "try.level" with no dialog, which is why the tests
    // expect "try.Orl" and a "scripts" folder beside it.
    window->askSavePath = [this] { return levels.filePath("try.level"); };
  }
  QString Level(const char* name) const { return levels.filePath(name); }
};

TEST(PlayPanel, PlayTestSavesTheLevelAndStartsTheGameOnItsLevelFile) {
  struct Case {
    int status;
    QString said;
  } cases[] = {{0, "You reached the exit."},
               {3, "You left the level before its exit."},
               {1, "The game could not play the level: no such level"}};
  for (const Case& c : cases) {
    Stage stage;
    stage.Open(c.status);
    EditorWindow* window = stage.window.get();
    // The pencil edit leaves the document modified, so finding it unmodified after play shows that
    // play saved it first.
    window->document()->editCells(PencilCells(window->document()->level(), LayerKind::Tiles, {3, 3}, 2), "Pencil");
    window->play()->playButton()->click();
    EXPECT_EQ(WaitFor(window->play()), c.status);
    EXPECT_FALSE(window->document()->modified()) << "the level was not saved first";
    EXPECT_TRUE(fs::exists(stage.Level("try.Orl").toStdString()));
    EXPECT_TRUE(fs::is_directory(stage.Level("scripts").toStdString())) << "the scripts folder it names is missing";
    EXPECT_EQ(ArgumentsOf(stage.programs.filePath("game")),
              (QStringList{"--play-level", stage.Level("try.Orl"), "--scripts", stage.Level("scripts")}));
    EXPECT_EQ(window->play()->status()->text(), c.said);
    EXPECT_TRUE(window->play()->playButton()->isEnabled());
  }
}

// The shipped source whose name starts so ("02-" for level 2).
fs::path ShippedSource(const std::string& prefix) {
  for (const fs::directory_entry& entry : fs::directory_iterator(ORCH_LEVEL_SOURCE_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".level") return entry.path();
  }
  ADD_FAILURE() << "no shipped source starts with " << prefix;
  return {};
}

TEST(PlayPanel, ASourceOpenedWithoutItsLevelFileIsCompiledBeforeItIsPlayed) {
  // An author opens a source that was never compiled (or was changed in a
  // text editor since): the game must not be sent to a missing or stale file.
  for (const bool stale : {false, true}) {
    Stage stage;
    stage.Open(0);
    EditorWindow* window = stage.window.get();
    const fs::path source = stage.Level("mine.level").toStdString();
    fs::copy_file(ShippedSource("02-"), source);
    // In the stale case the folder holds a compiled level that is an hour older than the source,
    // and that level was compiled from another source.
    if (stale) {
      fs::copy_file(fs::path(ORCH_PROGRAM_DIR) / "levels/1.Orl", stage.Level("mine.Orl").toStdString());
      fs::last_write_time(stage.Level("mine.Orl").toStdString(), fs::last_write_time(source) - std::chrono::hours(1));
    }
    ASSERT_TRUE(window->openPath(QString::fromStdString(source.string())));
    ASSERT_FALSE(window->document()->modified());
    window->play()->playButton()->click();
    EXPECT_EQ(WaitFor(window->play()), 0) << (stale ? "stale" : "missing");
    // The level file must be at least as new as the source, which shows play compiled it again
    // instead of sending the old file or a missing one.
    EXPECT_GE(fs::last_write_time(stage.Level("mine.Orl").toStdString()), fs::last_write_time(source));
    EXPECT_EQ(ArgumentsOf(stage.programs.filePath("game")),
              (QStringList{"--play-level", stage.Level("mine.Orl"), "--scripts", stage.Level("scripts")}));
  }
}

TEST(PlayPanel, ALevelThatCannotBeSavedIsNotPlayed) {
  Stage stage;
  stage.Open(0);
  EditorWindow* window = stage.window.get();
  QStringList errors;
  window->showError = [&](const QString& text) { errors << text; };
  // "OOPS!" is no known command, so the save fails, exactly one error is shown, and the game never
  // writes its ".args" file.
  window->document()->setScript(2, std::vector<std::string>{"OOPS!"});
  window->play()->playButton()->click();
  EXPECT_FALSE(window->play()->running());
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(ArgumentsOf(stage.programs.filePath("game")).isEmpty());
}

TEST(PlayPanel, RecordingWritesTheSolutionBesideTheLevelAndTheFiguresShowIt) {
  Stage stage;
  // The stand-in recorder writes a solution that stands still for 5 passes.
  stage.Open(0, "printf 'seed 1\\n- 5\\n' > \"$5\"");
  EditorWindow* window = stage.window.get();
  // Saving works out the figures, and with no solution file beside the level they report
  // "solution: none".
  ASSERT_TRUE(window->save());
  EXPECT_TRUE(window->play()->figures()->toPlainText().contains("solution: none"))
      << window->play()->figures()->toPlainText().toStdString();
  EXPECT_TRUE(window->play()->figures()->toPlainText().contains("exit: "));
  window->play()->recordButton()->click();
  EXPECT_EQ(WaitFor(window->play()), 0);
  EXPECT_EQ(ArgumentsOf(stage.programs.filePath("recorder")),
            (QStringList{"--level-file", stage.Level("try.Orl"), "--scripts", stage.Level("scripts"),
                         stage.Level("try.solution")}));
  EXPECT_EQ(window->play()->status()->text(), "The solution is recorded.");
  const QString figures = window->play()->figures()->toPlainText();
  EXPECT_TRUE(figures.contains("solution: 5 passes")) << figures.toStdString();
  EXPECT_TRUE(figures.contains("\n  walk: 1 distinct cells in 0 moving steps;")) << figures.toStdString();
  EXPECT_TRUE(figures.contains("\n  route: the shortest takes 37 steps, beside the solution's 0 moving steps; in the "
                               "game: the route leaves the level\n"))
      << figures.toStdString();
}

TEST(PlayPanel, TheFiguresShowTheirWarningsFirst) {
  Stage stage;
  stage.Open(0);
  EditorWindow* window = stage.window.get();
  // A chaser walled in on every side.
  for (const MapCell cell : {MapCell{10, 10}, MapCell{9, 10}, MapCell{11, 10}, MapCell{10, 9}, MapCell{10, 11}}) {
    // The centre cell gets code 78 and its four side neighbours get 1, so the chaser there has no
    // open side; the expected figures treat that as a chaser walled in.
    const int16_t code = cell == MapCell{10, 10} ? 78 : 1;
    window->document()->editCells(PencilCells(window->document()->level(), LayerKind::Tiles, cell, code), "Pencil");
  }
  ASSERT_TRUE(window->save());
  const QString figures = window->play()->figures()->toPlainText();
  EXPECT_TRUE(figures.startsWith("Warnings:\n  the chaser at column 10, row 10 cannot move: it is walled in\n\nlevel 1"))
      << figures.toStdString();
  EXPECT_EQ(figures.count("cannot move"), 1) << "each warning once";
  EXPECT_TRUE(figures.contains("\n  chaser at column 10, row 10: can reach 1 cell\n")) << figures.toStdString();
}

TEST(PlayPanel, ClosingWhileTheGameRunsAsksAndStaysOpenUnlessTheAuthorAgrees) {
  Stage stage;
  // The game notes its process id, and stays that process while it runs.
  stage.Open(0, QString(), "echo $$ > \"$0.pid\"; exec sleep 30");
  EditorWindow* window = stage.window.get();
  window->show();
  int asked = 0;
  bool agree = false;
  window->askToStopRunning = [&] {
    ++asked;
    return agree;
  };
  EXPECT_TRUE(window->close()) << "nothing runs: the window closes without asking";
  EXPECT_EQ(asked, 0);
  window->show();
  window->play()->playButton()->click();
  ASSERT_TRUE(window->play()->running());
  // With agree false the close is refused, and the window stays visible with the game still
  // running.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->play()->running()) << "the game was stopped although the author said no";
  agree = true;
  // Agreeing lets the close go through; the window object still lives in the stage until it is
  // reset below.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(asked, 2);

  // The editor's window goes once closed, as at the end of the editor, and
  // takes the game with it.
  QFile pidFile(stage.programs.filePath("game.pid"));
  // The shell writes the pid file only after it has started, so the test waits up to 10 seconds
  // for the file to have content.
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       pidFile.size() == 0 && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
  const pid_t game = static_cast<pid_t>(QString::fromUtf8(pidFile.readAll()).trimmed().toInt());
  ASSERT_GT(game, 0);
  // Signal 0 only checks whether the process exists; 0 here means the game is still alive.
  ASSERT_EQ(::kill(game, 0), 0) << "the game ended before the window went";
  const auto before = std::chrono::steady_clock::now();
  // Destroying the window must stop the game; the two-second limit is far below the 30-second
  // sleep, so the game cannot simply have run out on its own.
  stage.window.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << "the game was not stopped at once";
  errno = 0;
  // kill gives -1 with ESRCH when no process with that id exists any more.
  EXPECT_EQ(::kill(game, 0), -1) << "the game still runs after the author agreed to stop it";
  EXPECT_EQ(errno, ESRCH);
}

// Nothing reads what the game prints: it goes nowhere rather than piling
// up in the editor for as long as the game runs.
TEST(PlayPanel, TheGamesStandardOutputGoesNowhere) {
  Stage stage;
  // readlink on /proc/$$/fd/1 names whatever the game's standard output is connected to, and the
  // script writes that name beside itself.
  stage.Open(0, QString(), "out=$(readlink /proc/$$/fd/1); printf '%s\\n' \"$out\" > \"$0.stdout\"");
  EditorWindow* window = stage.window.get();
  window->play()->playButton()->click();
  EXPECT_EQ(WaitFor(window->play()), 0);
  QFile out(stage.programs.filePath("game.stdout"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(out.readAll()).trimmed(), "/dev/null");
}

TEST(PlayPanel, AMissingGameIsToldNotStarted) {
  Stage stage;
  stage.Open(0);
  EditorSetup setup;
  setup.programDir = ORCH_PROGRAM_DIR;
  // The game path names a file that was never written, so starting it must fail, and the panel's
  // status must say so.
  setup.gamePath = stage.programs.filePath("no-such-game");
  EditorWindow window(setup);
  // A save path is given so the save before play goes through without a dialog and the failure
  // comes from the missing game alone.
  window.askSavePath = [&] { return stage.Level("lonely.level"); };
  window.play()->playButton()->click();
  EXPECT_FALSE(window.play()->running());
  EXPECT_TRUE(window.play()->status()->text().contains("is not there to run")) << window.play()->status()->text().toStdString();
}

}  // namespace
}  // namespace orch::editor
