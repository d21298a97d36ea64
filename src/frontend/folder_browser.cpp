/*
 * Opens a modal folder picker starting at the desktop, or at the home folder when the desktop path
 * is empty or missing.
 */
#include "frontend/folder_browser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace orch {

QString BrowseForFolder(QWidget* owner, const QString& instruction) {
  QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (start.isEmpty() || !QDir(start).exists()) start = QDir::homePath();
  return QFileDialog::getExistingDirectory(owner, instruction, start, QFileDialog::ShowDirsOnly);
}

}  // namespace orch
