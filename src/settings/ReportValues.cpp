#include "settings/ReportValues.h"

#include "wire/Numeric.h"

// With lowByte, 257 reads as 1; past the texts, 12 shows as "012".
std::string ValueTable::Text(long long code) const {
  if (lowByte) code &= 0xFF;
  if (code >= 0 && code < static_cast<long long>(texts.size()))
    return std::string(texts[static_cast<size_t>(code)]);
  return wire::PadNum(code, 3);
}
