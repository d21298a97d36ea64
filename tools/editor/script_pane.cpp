/*
 * A Qt pane that edits one of the level's scripts at a time, with current_ naming the shown script
 * (0 when there is none). The text edit is only a view: each edit turns its lines into game bytes
 * and writes them to the document with setScript. A line the game's text cannot carry is instead
 * reported to the document through setUnstorable, and mayLeave then refuses to switch scripts. The
 * document's scriptsChanged signal drives the list and the text back. showCurrent rewrites the
 * text only when it differs from the level, and loading_ keeps those writes out of textEdited.
 */
#include "editor/script_pane.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include "editor/game_text.h"
#include "editor/level_io.h"
#include "editor/script_check.h"
#include "editor/undo_keys.h"
#include "levels/script_lines.h"

namespace orch::editor {
namespace {

// What each command word does, for the list of commands.
const char* CommandHint(const std::string& word) {
  // A word with no entry here gets an empty hint.
  static const std::map<std::string, const char*> hints = {
      {"SET_X", "X = the number"},        {"SET_Y", "Y = the number"},
      {"SET_V", "V = the number"},        {"SET_S", "S = the number as text (the title of messages)"},
      {"SET_T", "T = the number as text"}, {"S_MSG", "shows the text in a message titled S"},
      {"P_SND", "plays a sound: \\sound\\name.wav"}, {"C_BLK", "the tile at X, Y becomes V"},
      {"M_FRT", "moves the player to X, Y"}, {"HELTH", "adds V to the player's energy"},
      {"POINT", "adds V points"},          {"LEVEL", "jumps to level V"},
      {"O_DOR", "opens the doors of link id V"}, {"S_TIM", "waits V seconds"}};
  auto it = hints.find(word);
  return it == hints.end() ? "" : it->second;
}

}  // namespace

ScriptPane::ScriptPane(LevelDocument* doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  list_ = new QComboBox(this);
  list_->setMinimumWidth(140);
  add_ = new QPushButton(tr("New script"), this);
  remove_ = new QPushButton(tr("Remove"), this);
  editor_ = new QPlainTextEdit(this);
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setUndoRedoEnabled(false);  // the level's own undo covers every edit
  LetUndoKeysThrough(editor_);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  problems_ = new QListWidget(this);
  problems_->setMaximumHeight(110);
  verdict_ = new QLabel(this);
  verdict_->setTextFormat(Qt::PlainText);
  commands_ = new QListWidget(this);
  commands_->setMaximumHeight(150);
  for (const std::string& word : levels::ScriptCommandWords()) {
    auto* item = new QListWidgetItem(QString::fromStdString(word) + "  " + CommandHint(word), commands_);
    // The bare word is kept apart from the shown text, so insertCommand never inserts the hint.
    item->setData(Qt::UserRole, QString::fromStdString(word));
  }

  auto* top = new QHBoxLayout;
  top->addWidget(list_, 1);
  top->addWidget(add_);
  top->addWidget(remove_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(editor_, 1);
  layout->addWidget(verdict_);
  layout->addWidget(problems_);
  layout->addWidget(new QLabel(tr("Commands (double-click to insert):"), this));
  layout->addWidget(commands_);

  // Choosing the shown script again does nothing. A refused leave keeps current_, and mayLeave
  // puts the list back on that script.
  connect(list_, &QComboBox::activated, this, [this](int index) {
    const int number = list_->itemData(index).toInt();
    if (number == current_ || !mayLeave()) return;
    current_ = number;
    showCurrent();
  });
  connect(add_, &QPushButton::clicked, this, [this] { openScript(NewScriptNumber(doc_->level(), doc_->path())); });
  connect(remove_, &QPushButton::clicked, this, [this] {
    // Removal goes through the document, and the scriptsChanged handler below then picks another
    // script.
    if (current_ > 0) doc_->setScript(current_, std::nullopt);
  });
  connect(editor_, &QPlainTextEdit::textChanged, this, &ScriptPane::textEdited);
  connect(commands_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { insertCommand(item->data(Qt::UserRole).toString()); });
  // A problem activated puts the cursor where it lies.
  connect(problems_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // showProblems stores the line (from 1) under Qt::UserRole and the column under Qt::UserRole +
    // 1, while blocks count from 0.
    QTextBlock block = editor_->document()->findBlockByNumber(item->data(Qt::UserRole).toInt() - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // The move is clamped to the block's end. Column 5 on the line "ab" (block length 3) moves
    // min(4, 2) = 2 characters, to just after "b".
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        std::min(item->data(Qt::UserRole + 1).toInt() - 1, block.length() - 1));
    editor_->setTextCursor(cursor);
    editor_->setFocus();
  });
  connect(doc_, &LevelDocument::scriptsChanged, this, [this](int number) {
    // -1 means a wholesale change. When the shown script is gone, the lowest-numbered remaining
    // script becomes current, or 0 when none is left.
    if (number == -1 || !doc_->level().scripts.count(current_)) {
      current_ = doc_->level().scripts.empty() ? 0 : doc_->level().scripts.begin()->first;
    }
    reloadList();
    // The text is shown again only when the change touches the shown script or none is chosen, so
    // edits to other scripts leave the cursor alone.
    if (number == -1 || number == current_ || current_ == 0) showCurrent();
  });
  reloadList();
  showCurrent();
}

void ScriptPane::openScript(int number) {
  // Reopening the shown script skips the leave check, so it still refreshes the pane.
  if (number < 1 || (number != current_ && !mayLeave())) return;
  // A missing script is made empty through the document, which makes it a step of the level.
  if (!doc_->level().scripts.count(number)) doc_->setScript(number, std::vector<std::string>{});
  current_ = number;
  reloadList();
  showCurrent();
  emit scriptShown(number);
}

void ScriptPane::reloadList() {
  // Keeps clear() and setCurrentIndex from emitting the list's signals while it is rebuilt.
  const QSignalBlocker block(list_);
  list_->clear();
  for (const auto& [number, lines] : doc_->level().scripts) {
    list_->addItem(tr("script %1").arg(number), number);
    if (number == current_) list_->setCurrentIndex(list_->count() - 1);
  }
  remove_->setEnabled(current_ > 0);
}

bool ScriptPane::mayLeave() {
  // With no unstorable text waiting, any other script may open.
  if (doc_->unstorable().empty()) return true;
  reloadList();  // back on the script that is still open
  verdict_->setText(tr("Script %1 holds a character the game's text cannot carry: mend it before opening another "
                       "script.")
                        .arg(current_));
  return false;
}

QStringList ScriptPane::editorLines() const {
  // Block by block: the plain text of the whole edit turns a no-break space
  // into a blank.
  QStringList lines;
  for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
    // A block can hold line separators, and each one starts a script line of its own.
    lines << block.text().split(QChar::LineSeparator);
  }
  // A new line being started at the end is no line of the script yet.
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

void ScriptPane::showCurrent() {
  auto it = doc_->level().scripts.find(current_);
  editor_->setEnabled(it != doc_->level().scripts.end());
  if (it == doc_->level().scripts.end()) {
    loading_ = true;
    editor_->clear();
    loading_ = false;
  } else if (GameLinesOf(editorLines()) != it->second) {
    QString text;
    // Every game line ends with a newline here; editorLines drops the empty line left after the
    // last one.
    for (const std::string& line : it->second) text += TextOfGameBytes(line) + "\n";
    loading_ = true;
    editor_->setPlainText(text);
    loading_ = false;
  }
  // The pane shows what the level holds: nothing is held back any more.
  doc_->setUnstorable("");
  showProblems();
}

void ScriptPane::textEdited() {
  // Writes made by showCurrent, and typing with no script chosen, are not edits of the level.
  if (loading_ || current_ < 1) return;
  ScriptProblem unstorable;
  // Only fully storable text reaches the level. Otherwise the level keeps its last good lines and
  // the document holds the first unstorable problem as text, which mayLeave checks.
  if (const auto bytes = GameLinesOf(editorLines(), &unstorable)) {
    doc_->setUnstorable("");
    doc_->setScript(current_, *bytes);
  } else {
    doc_->setUnstorable("script " + std::to_string(current_) + ", " + ProblemText(unstorable));
  }
  showProblems();
}

void ScriptPane::showProblems() {
  problems_->clear();
  int errors = 0;
  // The editor's text is checked rather than the level's lines, so an unstorable character shows
  // as an error at its column.
  for (const ScriptProblem& p : CheckScript(editorLines())) {
    auto* item = new QListWidgetItem(QString::fromStdString(ProblemText(p)), problems_);
    item->setForeground(p.warning ? QColor(160, 110, 0) : QColor(200, 0, 0));
    item->setData(Qt::UserRole, p.line);
    item->setData(Qt::UserRole + 1, p.column);
    if (!p.warning) ++errors;
  }
  if (current_ < 1) {
    verdict_->setText(tr("No script chosen."));
  } else if (errors > 0) {
    verdict_->setText(tr("Script %1 has errors: the level cannot be saved until they are mended.").arg(current_));
  } else {
    verdict_->setText(tr("Script %1 compiles.").arg(current_));
  }
}

void ScriptPane::insertCommand(const QString& word) {
  if (current_ < 1) return;
  QTextCursor cursor = editor_->textCursor();
  cursor.movePosition(QTextCursor::StartOfBlock);
  const bool empty = cursor.block().text().isEmpty();
  // On "SET_X 3", "S_MSG \n" goes in at the start of the block. The cursor then steps back over
  // the newline to rest after "S_MSG ", with the old line below. On an empty line the word and a
  // space are enough.
  cursor.insertText(empty ? word + " " : word + " \n");
  if (!empty) cursor.movePosition(QTextCursor::PreviousCharacter);
  editor_->setTextCursor(cursor);
  editor_->setFocus();
}

}  // namespace orch::editor
