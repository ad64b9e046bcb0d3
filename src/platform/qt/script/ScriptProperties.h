#pragma once
// What an until or expect step reads of its target, and whether it holds.
#include <QString>
#include <optional>
#include <string>

#include "platform/qt/QtScriptStep.h"

class QtBackend;

namespace qtb {

// A property's text as the user reads it: a widget's text as it is, the model's (in its code
// page) turned to Unicode, so that text garbled on its way to the screen never matches what is
// expected.
struct Shown {
  Shown(QString t) : text(std::move(t)) {}
  Shown(const std::string& cp1252);
  Shown(const char* ascii) : text(QString::fromLatin1(ascii)) {}
  QString text;
};

// The step's property of its target as text; nullopt with the reason when it cannot be read now
// (no box open, no such form yet: read again until the deadline). A property the target can
// never have throws StepFails.
std::optional<Shown> ReadTarget(QtBackend& backend, const ScriptStep& s, QString& why);

// Whether the text read compares with the step's text as the step asks.
bool Holds(const ScriptStep& s, const QString& have);

}  // namespace qtb
