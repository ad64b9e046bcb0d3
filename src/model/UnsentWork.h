#pragma once
// What the editors hold that is neither on the relay nor in a file, kept per configuration
// record: an edit that changes what a write would send, or a settings file opened, marks a
// record; a read of the record, a write the relay confirmed, or a save clears it. A transmit
// writes one record (two for the settings), so it clears only what it wrote.
#include <bitset>
#include <functional>
#include <initializer_list>
#include <string>

#include "wire/RecordLayouts.h"

namespace model {

class UnsentWork {
 public:
  using Records = std::bitset<wire::kRecordCount>;

  static Records Of(std::initializer_list<wire::RecordId> ids);
  // What the full read brings back, and so what a settings file opened marks: every record but
  // the statistics, which are the relay's own counts.
  static Records WholeRead();

  void Mark(wire::RecordId id) { Set(held_ | Of({id})); }
  void Mark(Records r) { Set(held_ | r); }
  void Clear(wire::RecordId id) { Set(held_ & ~Of({id})); }
  void ClearAll() { Set({}); }
  bool Any() const { return held_.any(); }
  bool Any(Records r) const { return (held_ & r).any(); }
  Records Held() const { return held_; }

  // The records of `r` held, as a user names them ("settings, control logic and starter
  // configuration"); empty when none is.
  std::string Names(Records r) const { return NamesOf(r & held_); }
  // The records of `r`, named so, held or not.
  static std::string NamesOf(Records r);

  // Told whenever what is held changes.
  std::function<void()> OnChanged;

 private:
  void Set(Records r) {
    if (r == held_) return;
    held_ = r;
    if (OnChanged) OnChanged();
  }
  Records held_;
};

}  // namespace model
