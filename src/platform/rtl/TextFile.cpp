/*
 * Implements TextFile on a stdio stream. Reset opens an existing file through OpenToRead. Rewrite
 * writes into a temporary file from CreateTempFor, which Close renames over the target through
 * PutInPlace, or CloseBeside places through PutBeside. pending_ holds that temporary file from
 * Rewrite until closing, and failure_ keeps the first write error so that closing drops the
 * temporary file instead of putting a partial one in place. Every error path ends in Fail, which
 * raises EInOutError for path_.
 */
#include "platform/rtl/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileErrors.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"

TextFile::~TextFile() { CloseQuietly(); }

// Used by the destructor, Assign, Reset and Rewrite. An fclose error is ignored here.
void TextFile::CloseQuietly() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  mode_ = Mode::Closed;
  // A rewrite never closed is not whole: the older file keeps its place.
  DropPending();
}

// Also clears failure_, so the next rewrite starts with no old error.
void TextFile::DropPending() {
  if (!pending_.path.empty()) DropTemp(pending_);
  pending_ = {};
  failure_ = 0;
}

void TextFile::Assign(const std::string& path) {
  CloseQuietly();
  path_ = MapPath(path);
}

// Only the first write error of a rewrite is kept; an err of 0 is stored as EIO so that failure_
// stays nonzero.
void TextFile::Fail(int err, bool writing) {
  if (writing && !pending_.path.empty() && failure_ == 0) failure_ = err ? err : EIO;
  RaiseFor(path_, EInOutError::CodeFromErrno(err, writing));
}

void TextFile::Reset(std::optional<uintmax_t> maxBytes) {
  CloseQuietly();
  if (path_.empty()) throw EInOutError(3);
  // If fdopen fails, the descriptor is closed here, because no stream owns it yet.
  const int fd = NamingFile(path_, [&] { return OpenToRead(path_, maxBytes); });
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    const int err = errno;
    ::close(fd);
    Fail(err, false);
  }
  file_ = f;
  mode_ = Mode::Input;
}
void TextFile::Rewrite() {
  CloseQuietly();
  if (path_.empty()) throw EInOutError(3);
  // On fdopen failure the temporary file is closed and dropped before Fail, so no stray file is
  // left beside the target.
  TempFile pending = NamingFile(path_, [&] { return CreateTempFor(path_); });
  std::FILE* f = ::fdopen(pending.fd, "wb");
  if (!f) {
    const int err = errno;
    ::close(pending.fd);
    DropTemp(pending);
    Fail(err, true);
  }
  file_ = f;
  mode_ = Mode::Output;
  pending_ = std::move(pending);
  failure_ = 0;
}

// file_ is cleared before anything can raise, so a second close reports the not-open error 103
// instead of closing the stream twice.
bool TextFile::CloseFile() {
  if (!file_) RaiseFor(path_, 103);
  std::FILE* f = file_;
  const bool writing = mode_ == Mode::Output;
  file_ = nullptr;
  mode_ = Mode::Closed;
  // errno is zeroed before each call, so a failure that sets no errno is still recorded, as EIO.
  errno = 0;
  // A rewritten file's data is on the disk before it takes a name.
  if (!pending_.path.empty() && failure_ == 0 && (std::fflush(f) != 0 || ::fsync(fileno(f)) != 0))
    failure_ = errno ? errno : EIO;
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  const int err = closed ? 0 : (errno ? errno : EIO);
  if (pending_.path.empty()) {
    if (!closed) Fail(err, writing);
    return false;
  }
  // A recorded write error takes precedence over an fclose error. Either way the temporary file is
  // dropped and the target keeps its old content.
  if (const int failure = failure_ ? failure_ : err) {
    DropPending();
    Fail(failure, true);
  }
  return true;
}

void TextFile::Close() {
  if (!CloseFile()) return;
  // pending_ is emptied before the rename, so a later CloseQuietly finds nothing to drop.
  const TempFile pending = std::exchange(pending_, {});
  NamingFile(path_, [&] { PutInPlace(pending); });
}

std::string TextFile::CloseBeside() {
  // A read or a plain close gives path_ back unchanged.
  if (!CloseFile()) return path_;
  const TempFile pending = std::exchange(pending_, {});
  return NamingFile(path_, [&] { return PutBeside(pending); });
}

void TextFile::CheckMode(Mode wanted) const {
  if (!file_) RaiseFor(path_, 103);
  if (mode_ != wanted) RaiseFor(path_, wanted == Mode::Input ? 104 : 105);
}

void TextFile::Flush() {
  if (!file_) RaiseFor(path_, 103);
  if (mode_ == Mode::Output && std::fflush(file_) != 0) Fail(errno, true);
}

// Peeks one byte and pushes it back. clearerr lets a later ReadLn run after a peek at the end.
bool TextFile::Eof() {
  CheckMode(Mode::Input);
  const int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) Fail(errno, false);
    std::clearerr(file_);  // keep the stream usable; EOF is sticky otherwise
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

std::string TextFile::ReadLn() {
  CheckMode(Mode::Input);
  std::string line;
  for (;;) {
    const int c = std::getc(file_);
    if (c == EOF) {
      if (std::ferror(file_)) Fail(errno, false);
      std::clearerr(file_);
      return line;
    }
    if (c == '\n') return line;
    // CR LF counts as one break. A lone CR ends the line too, and the byte after it is pushed back
    // for the next read.
    if (c == '\r') {
      const int next = std::getc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      if (next == EOF && std::ferror(file_)) Fail(errno, false);
      std::clearerr(file_);
      return line;
    }
    line += static_cast<char>(c);
  }
}

void TextFile::Write(const std::string& s) {
  CheckMode(Mode::Output);
  if (!s.empty() && std::fwrite(s.data(), 1, s.size(), file_) != s.size()) Fail(errno, true);
}

// "a\nb" is written as "a b\r\n".
void TextFile::WriteLn(const std::string& s) {
  // A CR or LF inside the text would end the line early: it is written as a blank.
  std::string line = s;
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Write(line + "\r\n");
}
