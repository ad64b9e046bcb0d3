#include "model/UnsentWork.h"

#include <vector>

namespace model {

namespace {

// In record order.
constexpr const char* kRecordWords[] = {
    "device ID",        "settings",    "calibration",        "statistics",
    "external module",  "description", "Bluetooth settings", "control logic",
    "starter configuration", "communication settings",
};
static_assert(std::size(kRecordWords) == wire::kRecordCount);

}  // namespace

UnsentWork::Records UnsentWork::Of(std::initializer_list<wire::RecordId> ids) {
  Records r;
  for (wire::RecordId id : ids) r.set(static_cast<size_t>(id));
  return r;
}

UnsentWork::Records UnsentWork::WholeRead() {
  Records r;
  r.set();
  r.reset(static_cast<size_t>(wire::RecordId::Statistics));
  return r;
}

std::string UnsentWork::NamesOf(Records r) {
  std::vector<const char*> names;
  for (size_t i = 0; i < wire::kRecordCount; ++i)
    if (r.test(i)) names.push_back(kRecordWords[i]);
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

}  // namespace model
