#pragma once
// The records window of a profile: its best time, fewest deaths and most
// points per level, each with its date, plain runs first and the runs with
// the assist or after a demonstration marked.
#include <QDialog>
#include <string>

class QLabel;
class QTableWidget;

namespace orch {

class RecordsWindow : public QDialog {
  Q_OBJECT
 public:
  RecordsWindow(const std::string& profileDir, const std::string& profileName, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  QLabel* note() const { return note_; }

 private:
  QTableWidget* table_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace orch
