/*
 * Changes UnsentWork's record sets and gives the words for records in questions. Every change to
 * the two visible sets passes through Set. Set also replaces opening_, keeps maybeOnRelay_ within
 * what is off the relay, and calls OnChanged only when either set differs. FileOpened reads
 * opening_, so FileReaching must come before it.
 */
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
// A new record needs its word here, in record order, or this fails to compile.
static_assert(std::size(kRecordWords) == wire::kRecordCount);

}  // namespace

void UnsentWork::FileOpened(const std::string& name, FileKind kind) {
  const Records opened = opening_;
  if (opened.none()) return;
  for (size_t i = 0; i < wire::kRecordCount; ++i)
    if (opened.test(i)) sources_[i] = {kind, name, false};
  // The opened records stay off the relay but leave the unsaved set, whatever the change handlers
  // marked during the read; opening_ is emptied.
  Set(offRelay_, unsaved_ & ~opened, {});
}

void UnsentWork::Clear(wire::RecordId id) {
  const Records r = Of({id});
  sources_[static_cast<size_t>(id)] = {};
  // opening_ is kept, so a file still being read still knows which records it reaches.
  Set(offRelay_ & ~r, unsaved_ & ~r, opening_);
}

void UnsentWork::Saved(const std::string& name) {
  sources_.fill({FileKind::Settings, name, true});
  Set({}, {}, {});
}

void UnsentWork::SavedTo(Records r, const std::string& name, FileKind kind) {
  for (size_t i = 0; i < wire::kRecordCount; ++i)
    if (r.test(i)) sources_[i] = {kind, name, true};
  Set(offRelay_, unsaved_ & ~r, opening_);
}

void UnsentWork::Set(Records offRelay, Records unsaved, Records opening) {
  opening_ = opening;
  // Example: maybeOnRelay_ {settings, control logic} with offRelay {settings} leaves {settings}.
  maybeOnRelay_ &= offRelay;
  if (offRelay == offRelay_ && unsaved == unsaved_) return;
  offRelay_ = offRelay;
  unsaved_ = unsaved;
  if (OnChanged) OnChanged();
}

void UnsentWork::SetSequence(bool unsaved, const std::string& file) {
  sequenceFile_ = file;
  if (unsaved == sequenceUnsaved_) return;
  sequenceUnsaved_ = unsaved;
  if (OnChanged) OnChanged();
}

std::string UnsentWork::Names(Records r) {
  std::vector<std::string> names;
  for (size_t i = 0; i < wire::kRecordCount; ++i)
    if (r.test(i)) names.push_back(kRecordWords[i]);
  return Join(names);
}

std::string UnsentWork::Word(wire::RecordId id) { return kRecordWords[static_cast<size_t>(id)]; }

std::string UnsentWork::Join(const std::vector<std::string>& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    // For a, b, c: i=1 adds ", " and i=2 adds " and ", giving "a, b and c"; an empty list gives
    // "".
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

}  // namespace model
