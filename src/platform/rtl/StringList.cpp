/*
 * Holds an ordered list of lines and loads or saves it as a whole file, keeping the encoding read
 * for the next save. A load reads all bytes through OpenToRead, picks the encoding by its
 * byte-order mark and splits the text in SetText. A save joins the lines with CR LF, encodes them
 * and writes through a temporary file in SaveWhole. Each method that changes the lines calls
 * Changed.
 */
#include "platform/rtl/StringList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileErrors.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"

namespace {

[[noreturn]] void Fail(int err, bool writing) {
  throw EInOutError(EInOutError::CodeFromErrno(err, writing));
}

std::string ReadWholeFile(const std::string& path, std::optional<uintmax_t> maxBytes) {
  // An empty path is refused as an invalid filename (code 3) before anything is opened.
  if (path.empty()) throw EInOutError(3);
  const int fd = OpenToRead(path, maxBytes);
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A read interrupted by a signal is retried; any other failure closes the descriptor before
      // raising.
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      Fail(err, false);
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
    // The limit checked at open is checked again on the bytes read, so a file that grows past
    // maxBytes still raises EFileTooLarge.
    if (maxBytes && data.size() > *maxBytes) {  // grew while being read
      ::close(fd);
      throw EFileTooLarge();
    }
  }
  ::close(fd);
  return data;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // A write may take fewer bytes than asked; done advances by what it took until all of data is
    // out.
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void SaveWhole(const std::string& requested, const std::string& data, std::optional<unsigned> mode,
               bool followLinks) {
  const TempFile t = CreateTempFor(requested, mode, followLinks);
  // The data is on the disk before it takes the old file's place: a disk that fills up only when
  // it writes back (delayed allocation, network file systems) says so here, while the old file
  // is still whole, and never after the rename.
  if (!WriteAll(t.fd, data) || ::fsync(t.fd) != 0) {
    const int err = errno;
    ::close(t.fd);
    DropTemp(t);
    Fail(err, true);
  }
  // A close can still report a failed write, so it is checked before the rename; either failure
  // removes the temporary file and leaves the old one whole.
  if (::close(t.fd) != 0) {
    const int err = errno;
    DropTemp(t);
    Fail(err, true);
  }
  PutInPlace(t);
}

std::u16string DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
  std::u16string out;
  out.reserve((bytes.size() - start) / 2);
  // Two bytes make one unit; an odd last byte is left out.
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    const unsigned char a = static_cast<unsigned char>(bytes[i]);
    const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
    out += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  }
  return out;
}

}  // namespace

void TStringList::Changed() {
  if (OnChange) OnChange();
}

// limit is the highest index allowed: Count() - 1 to read, change or delete, and Count() for
// Insert, which may append.
void TStringList::CheckIndex(int i, int limit) const {
  if (i < 0 || i > limit)
    throw EStringListError("List index out of bounds (" + std::to_string(i) + ")");
}

const std::string& TStringList::operator[](int i) const {
  CheckIndex(i, Count() - 1);
  return lines_[static_cast<size_t>(i)];
}

std::string TStringList::Get(int i) const {
  // Unlike operator[], an index out of range gives an empty string instead of throwing.
  return i >= 0 && i < Count() ? lines_[static_cast<size_t>(i)] : std::string();
}

void TStringList::Put(int i, const std::string& s) {
  CheckIndex(i, Count() - 1);
  lines_[static_cast<size_t>(i)] = s;
  Changed();
}

int TStringList::Add(const std::string& s) {
  lines_.push_back(s);
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int i, const std::string& s) {
  CheckIndex(i, Count());
  lines_.insert(lines_.begin() + i, s);
  Changed();
}

void TStringList::Delete(int i) {
  CheckIndex(i, Count() - 1);
  lines_.erase(lines_.begin() + i);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list sends no notification.
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int TStringList::IndexOf(const std::string& s) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == s) return static_cast<int>(i);
  return -1;
}


// CR LF, a lone CR and a lone LF each end a line; a last line without one is kept, and a final
// terminator adds no empty line. "a\r\nb\rc\n" gives a, b, c.
void TStringList::SetText(const std::string& text) {
  std::vector<std::string> lines;
  const size_t n = text.size();
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text, start, i - start);
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(text, start, n - start);
  lines_ = std::move(lines);
  Changed();
}

void TStringList::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

void TStringList::Assign(const TStringList& other) {
  if (this == &other) return;
  lines_ = other.lines_;
  // The encoding is copied too, so saving the copy writes what the original file held.
  encoding_ = other.encoding_;
  Changed();
}

void TStringList::LoadFromFile(const std::string& path, std::optional<uintmax_t> maxBytes) {
  const std::string file = MapPath(path);
  const std::string bytes = NamingFile(file, [&] { return ReadWholeFile(file, maxBytes); });
  // Bytes shorter than a mark compare unequal, so such a file is read as Ansi.
  auto starts = [&](const char* bom, size_t len) { return bytes.compare(0, len, bom, len) == 0; };
  TTextEncoding enc = TTextEncoding::Ansi;
  std::string text;
  if (starts("\xEF\xBB\xBF", 3)) {
    enc = TTextEncoding::Utf8;
    text = Utf8ToWin1252(bytes.substr(3));
  } else if (starts("\xFF\xFE", 2)) {
    enc = TTextEncoding::Utf16LE;
    text = Utf16ToWin1252(DecodeUtf16(bytes, 2, false));
  } else if (starts("\xFE\xFF", 2)) {
    enc = TTextEncoding::Utf16BE;
    text = Utf16ToWin1252(DecodeUtf16(bytes, 2, true));
  } else {
    text = bytes;
  }
  // Set before SetText, so an OnChange handler already sees the new encoding.
  encoding_ = enc;
  SetText(text);
}

void TStringList::SaveToFile(const std::string& path, std::optional<unsigned> mode,
                             Links links) const {
  // A line holding CR or LF (a text from the relay) would break into several lines of the
  // file: those characters are written as blanks.
  std::string text;
  for (const auto& l : lines_) {
    const size_t from = text.size();
    text += l;
    // Only the part just appended is scanned, from its start to the end.
    std::replace_if(
        text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
    text += "\r\n";
  }
  std::string data;
  switch (encoding_) {
    case TTextEncoding::Ansi:
      data = text;
      break;
    case TTextEncoding::Utf8:
      data = "\xEF\xBB\xBF" + Win1252ToUtf8(text);
      break;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
      const bool be = encoding_ == TTextEncoding::Utf16BE;
      data = be ? "\xFE\xFF" : "\xFF\xFE";
      for (char16_t u : Win1252ToUtf16(text)) {
        // Each unit becomes two bytes, the high byte first for big-endian.
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        data += be ? hi : lo;
        data += be ? lo : hi;
      }
      break;
    }
  }
  const std::string file = MapPath(path);
  NamingFile(file, [&] { SaveWhole(file, data, mode, links == Links::Follow); });
}
