#include "settings/ReportValues.h"

std::string_view ValueTable::Text(long long code) const {
  if (lowByte) code &= 0xFF;
  return code >= 0 && code < static_cast<long long>(texts.size()) ? texts[code] : fallback;
}
