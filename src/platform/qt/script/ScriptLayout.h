#pragma once
// The steps that measure a window's layout (fits, still, tabs, beside, under, numbers, reach,
// names), each one check in the table of ScriptLayout.cpp.
#include <QString>

#include "platform/qt/QtScriptStep.h"

class QtBackend;
class TControl;

namespace qtb {

// Whether the verb is one of the layout's checks.
bool ChecksLayout(Verb verb);

// What of the target's layout fails the step's check; empty when it holds.
QString LayoutFault(QtBackend& backend, const ScriptStep& s, TControl& c);

}  // namespace qtb
