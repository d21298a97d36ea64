#pragma once
#include <QString>

class QWidget;

namespace orch {

// Lets the player pick a folder in a modal dialog owned by owner, with the
// instruction as its caption, starting at the desktop. Returns the folder's
// full path, or the empty text when the player cancels.
QString BrowseForFolder(QWidget* owner, const QString& instruction);

}  // namespace orch
