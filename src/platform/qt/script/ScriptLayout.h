#pragma once
// The steps that measure a window's layout, one function a check: what of the target's layout
// fails the step's check, empty when it holds. The script runner's switch names the check of each
// verb.
#include <QString>

#include "platform/qt/QtScriptStep.h"

class QtBackend;
class TControl;

namespace qtb::layout {

// fits: the target shows all of its contents.
QString Fits(QtBackend& backend, const ScriptStep& s, TControl& c);
// still: no scroll bar shows on the target or anything inside it.
QString Still(QtBackend& backend, const ScriptStep& s, TControl& c);
// tabs: every tab of a page control shows its caption whole.
QString Tabs(QtBackend& backend, const ScriptStep& s, TControl& c);
// beside, under: the target stands just right of (under) the named control of its window.
QString Placed(QtBackend& backend, const ScriptStep& s, TControl& c);
// numbers: every numeric field inside the target shows its widest value whole.
QString Numbers(QtBackend& backend, const ScriptStep& s, TControl& c);
// names: every list, grid and read-only text inside the target shows its items whole.
QString Names(QtBackend& backend, const ScriptStep& s, TControl& c);
// reach: every button inside the target can be scrolled into view on the screen.
QString Reach(QtBackend& backend, const ScriptStep& s, TControl& c);

}  // namespace qtb::layout
