#pragma once
// Giving the keyboard back to a window when another window of the program
// that had it (the game's) has gone.
class QWidget;

namespace orch {

// Raises the window and asks for the keyboard. The X server turns away a
// request whose time is older than the last change of the keyboard's owner,
// and the game's window took the keyboard after this window last heard the
// time; so on X the window first fetches the server's time afresh.
void TakeKeyboardBack(QWidget* window);

}  // namespace orch
