/*
 * Builds the records dialog of a profile from ShowableRecords. It shows a note label above a
 * five-column, read-only table and a Close button. Every widget is created with the dialog as
 * parent, so the dialog owns and deletes them. table() and note() hand these widgets out.
 */
#include "frontend/records_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frontend/records_view.h"

namespace orch {

RecordsWindow::RecordsWindow(const std::string& profileDir, const std::string& profileName, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmRecords");
  setWindowTitle(QString::fromStdString("Best Times: " + profileName));
  RecordsShown shown = ShowableRecords(profileDir, profileName);

  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(QString::fromStdString(shown.note), this);
  note_->setObjectName("lblRecordsNote");
  note_->setTextFormat(Qt::PlainText);  // a name from the player is never markup
  note_->setWordWrap(true);
  // The label still sits in the layout; it is only hidden when there is nothing to say.
  note_->setVisible(!shown.note.empty());
  layout->addWidget(note_);

  // The row count is fixed up front from the rows, so every setItem below lands inside the table.
  table_ = new QTableWidget(static_cast<int>(shown.rows.size()), 5, this);
  table_->setObjectName("tblRecords");
  table_->setHorizontalHeaderLabels({"Level", "Run", "Fastest", "Fewest deaths", "Most points"});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  for (int r = 0; r < static_cast<int>(shown.rows.size()); ++r) {
    const RecordsRow& row = shown.rows[static_cast<size_t>(r)];
    // This order must match the header labels above: level, run, fastest, fewest deaths, most
    // points.
    const std::string cells[] = {row.level, row.kind, row.time, row.deaths, row.points};
    for (int c = 0; c < 5; ++c) table_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[c])));
  }
  // Columns are sized to their text first. Stretching the last section afterwards lets only "Most
  // points" absorb spare width.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button emits rejected, which reject turns into closing the dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, 360);
}

}  // namespace orch
