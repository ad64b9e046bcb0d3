#pragma once
// The user's work in the editors, as two facts kept apart, per configuration record:
// - not on the relay: what a read would replace. An edit (one that changes what a write would
//   send) or a settings file opened marks a record; a read of the record or a write the relay
//   confirmed clears it. A transmit writes one record (two for the settings), so it clears only
//   what it wrote. Of it, what a write sent and the relay did not confirm (no echo, or none that
//   could be read) may be on the relay after all: the questions say so.
// - in no file: what the program's end would lose. An edit marks a record; a file opened (a
//   settings or a calibration file) holds what it brought, a save holds what it wrote (a settings
//   file everything), and the relay holds a record read or written.
// Each record remembers the file it was last opened from or saved to, so that a question can say
// where its work came from.
// Beside the records, the Test page's simulation sequence, which only a file ever holds.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "wire/RecordLayouts.h"

namespace model {

class UnsentWork {
 public:
  using Records = std::bitset<wire::kRecordCount>;

  // Constant, so that a command table can name the records a command writes.
  static constexpr Records Of(std::initializer_list<wire::RecordId> ids) {
    unsigned long long bits = 0;
    for (wire::RecordId id : ids) bits |= 1ull << static_cast<int>(id);
    return Records(bits);
  }
  // What the tool bar's full read brings back: every record but the statistics, which the
  // relay's own counts replace whenever their page is not in its edit mode.
  static constexpr Records WholeRead() {
    return Records(kAllBits & ~(1ull << static_cast<int>(wire::RecordId::Statistics)));
  }
  // Every record: what a connect replaces (its full read, then the statistics poll).
  static constexpr Records All() { return Records(kAllBits); }

  // The files that hold editors' work.
  enum class FileKind : uint8_t { Settings, Calibration };
  // Where a record's editors were last filled from or saved to.
  struct Source {
    FileKind kind = FileKind::Settings;
    std::string name;    // "" when no file
    bool saved = false;  // saved to rather than opened from
    bool operator==(const Source&) const = default;
  };

  // A user's change: on neither the relay nor a file.
  void Mark(wire::RecordId id) { Mark(Of({id})); }
  void Mark(Records r) { Set(offRelay_ | r, unsaved_ | r, opening_); }
  // A file reaching the editors: not on the relay, and (once FileOpened says which file) in that
  // file, whatever the editors' change handlers marked while it was read.
  void FileReaching(Records r) {
    maybeOnRelay_ &= ~r;
    Set(offRelay_ | r, unsaved_, opening_ | r);
  }
  // The file of FileReaching, read to its end. A line it refused leaves a default or the value
  // before in its editor, named in the file error log: nothing the user typed, so it is no work
  // that the program's end would lose.
  void FileOpened(const std::string& name, FileKind kind = FileKind::Settings);
  // The relay holds the record now (read, or a write it confirmed).
  void Clear(wire::RecordId id);
  // A write of the records went out and the relay did not confirm it: what of them is not on the
  // relay may be on it after all, until a read, a confirmed write, a file opened or a save. (An
  // edit since is surely not on it, which "may not" covers.)
  void SentUnconfirmed(Records r) { maybeOnRelay_ |= r & offRelay_; }
  // A save to the settings file `name`: everything the editors hold is in that file.
  void Saved(const std::string& name);
  // A save of the editors of `r` alone to the file `name`: in that file, still not on the relay.
  void SavedTo(Records r, const std::string& name, FileKind kind);

  // Not on the relay.
  bool Any() const { return offRelay_.any(); }
  bool Any(Records r) const { return (offRelay_ & r).any(); }
  Records Held() const { return offRelay_; }
  // Of those, the records a write sent without a confirmation: the relay may hold them or not.
  Records MaybeOnRelay() const { return maybeOnRelay_; }
  // In no file (nor on the relay): what the title's marker and the question at the end tell.
  Records Unsaved() const { return unsaved_; }
  // The file the editors of the record were last filled from or saved to.
  const Source& SourceOf(wire::RecordId id) const { return sources_[static_cast<size_t>(id)]; }
  // Whether anything the program would lose at its end is held: records or the sequence.
  bool AnyToLose() const { return unsaved_.any() || sequenceUnsaved_; }

  // The records of `r`, as a user names them ("settings, control logic
  // and starter configuration"); empty when none is.
  static std::string Names(Records r);
  // The record as a user names it ("control logic").
  static std::string Word(wire::RecordId id);
  // Words as a list in a sentence: "a", "a and b", "a, b and c".
  static std::string Join(const std::vector<std::string>& words);

  // The Test page's simulation sequence: changed in the table (typed, cut, pasted, a line
  // inserted or deleted), or held by the file `name` (opened or saved).
  void SequenceChanged() { SetSequence(true, sequenceFile_); }
  void SequenceInFile(const std::string& name, bool saved) {
    sequenceSaved_ = saved;
    SetSequence(false, name);
  }
  bool SequenceUnsaved() const { return sequenceUnsaved_; }
  // The sequence file the table was last opened from or saved to; "" when none.
  const std::string& SequenceFile() const { return sequenceFile_; }
  bool SequenceSaved() const { return sequenceSaved_; }

  // Told whenever what is held changes.
  std::function<void()> OnChanged;

 private:
  static constexpr unsigned long long kAllBits = (1ull << wire::kRecordCount) - 1;
  void Set(Records offRelay, Records unsaved, Records opening);
  void SetSequence(bool unsaved, const std::string& file);
  Records offRelay_, unsaved_;
  Records maybeOnRelay_;  // within offRelay_
  Records opening_;  // the records a file being read reaches
  std::array<Source, wire::kRecordCount> sources_;
  bool sequenceUnsaved_ = false;
  std::string sequenceFile_;
  bool sequenceSaved_ = false;
};

}  // namespace model
