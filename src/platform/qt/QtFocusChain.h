#pragma once
// The Tab chain of a window, built from what the window shows: Tab and Shift+Tab walk the same
// list of stops, one way and the other.
#include <functional>

class QWidget;

namespace qtb {

// Moves the keyboard from where it is in `window` to the next stop of its chain (the previous
// one when `next` is false), round from the last to the first; false when nothing in the window
// takes the keyboard from Tab. What `last` names ends its container's part of the chain wherever
// it stands, as a dialog's cancel button does (a calculator's "X" in its top corner).
bool TabOn(QWidget* window, bool next, const std::function<bool(const QWidget*)>& last);

}  // namespace qtb
