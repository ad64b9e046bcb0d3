#pragma once
// Which request a message the program wrote to the line carries, for tests that follow the wire.
#include <string>

#include "wire/Requests.h"

// The request a message written to the line carries (0 when it is none of them).
inline int RequestOfMessage(const std::string& m) {
  using namespace wire;
  for (const RequestInfo& r : kRequests)
    if (r.Kind == MessageKind::Fixed && m == r.Message) return r.Code;
  if (m == "*z#" || (m.size() == 62 && m.compare(0, 2, "*Z") == 0)) return ReqSimulation;
  if (m.compare(0, 3, "*MA") == 0) return ReqDownloadCommExtBlock0;
  if (m.compare(0, 3, "*MB") == 0) return ReqDownloadCommExtBlock1;
  if (m.compare(0, 7, "*?>#*?E") == 0) return ReqEvent;
  if (m.size() == 18 && m.compare(0, 2, "*R") == 0) return ReqDownloadRTC;
  for (const RequestInfo& r : kRequests)
    if (r.Kind == MessageKind::RecordWrite && m.size() > 2 && m[0] == '*' &&
        m[1] == Layout(r.Record).Letter())
      return r.Code;
  return 0;
}
