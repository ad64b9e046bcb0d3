#pragma once
// The relay's revision as a relay's answer or an opened file leaves it in the model, given as the
// window names it ("Rev 4e"; "" for none known).
#include <string>

#include "main/Main.h"

inline void SetRelayRevision(TForm1& f, const std::string& name) {
  f.Relay.Live.Revision = name.size() > 4 ? name.substr(4) : std::string();
}
