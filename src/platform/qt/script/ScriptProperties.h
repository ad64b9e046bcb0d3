#pragma once
// What an until or expect step reads of its target, and whether it holds.
#include <QString>
#include <optional>
#include <string>

#include "platform/qt/QtScriptStep.h"

class QtBackend;

namespace qtb {

// The step's property of its target as text; nullopt with the reason when it cannot be read now
// (no box open, no such form yet: read again until the deadline). A property the target can
// never have throws StepFails.
std::optional<std::string> ReadTarget(QtBackend& backend, const ScriptStep& s, QString& why);

// Whether the text read compares with the step's text as the step asks.
bool Holds(const ScriptStep& s, const std::string& have);

}  // namespace qtb
