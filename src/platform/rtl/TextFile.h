// A line-oriented text file in the classic Assign/Reset/Rewrite style. Bytes
// pass through unchanged (Windows-1252); WriteLn ends lines with CR LF.
// Every failure raises EInOutError, including reading or closing a file that
// is not open.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/rtl/FileReplace.h"

class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Takes Windows "c:\..." paths too (see MapPath). An open file is closed first.
  void Assign(const std::string& path);
  // Opens for reading; a missing file: "File not found: <path>" (code 2). Only a regular file
  // opens, never blocking on a pipe; one that is not is refused before it is opened, named with
  // what it is (code 5); one larger than maxBytes: EFileTooLarge.
  void Reset(std::optional<uintmax_t> maxBytes = std::nullopt);
  // Opens for writing. The text goes to a new file beside the target, which takes the target's
  // name at Close: until then an older file of that name stays whole, and after a failed write, or
  // when the file is never closed (the program ends first), it is never replaced. Only a regular
  // file is replaced: a write-protected one (its mode bits, whoever we are), a folder, a device, a
  // pipe or a socket, directly or through a link, is refused.
  void Rewrite();
  // Not open: "I/O error 103". After a rewrite, puts the new file in the target's place, or drops
  // it when a write to it failed (and raises that failure again).
  void Close();
  // As Close, but a rewritten file replaces nothing: it takes the target's name only when no file
  // has it, else a free name beside it. Returns the path it took.
  std::string CloseBeside();
  // seam: the tests put what was written on the disk, to see the older file stay whole meanwhile.
  void Flush();

  bool Eof();
  // Reads up to CR LF, LF or CR; at the end of the file returns "".
  std::string ReadLn();
  void Write(const std::string& s);
  void WriteLn(const std::string& s = "");

  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

 private:
  enum class Mode { Closed, Input, Output };
  void CheckMode(Mode wanted) const;
  [[noreturn]] void Fail(int err, bool writing);
  // Closes without raising; a rewritten file is dropped.
  void CloseQuietly();
  void DropPending();
  // Closes; true when a rewritten file, whole, waits for its name.
  bool CloseFile();

  std::string path_;
  std::FILE* file_ = nullptr;
  Mode mode_ = Mode::Closed;
  TempFile pending_;          // the new file of a rewrite, renamed to its target at Close
  int failure_ = 0;           // the errno of a failed write to it
};
