// The one way the program puts a file on the disk: the new text goes into a temporary file beside
// the file meant, which takes that file's name only once it is whole. Only a regular file (or a
// name not taken yet) is ever replaced: a device, a pipe, a socket or a folder in its place, or
// behind a symbolic link, is refused. A temporary file never outlives the program: what is left
// when the program ends (normally, or by an interrupt, hang-up or termination signal) is removed.
// The readers' check of a file before it is opened is here too, beside the savers' one.
#pragma once

#include <optional>
#include <string>

#include "platform/rtl/Exceptions.h"

// The temporary file could not be made: the folder is missing or refuses it. Errno and Folder say
// why and where, for callers that word their own message.
class ETempFileFailed : public EInOutError {
 public:
  ETempFileFailed(const std::string& msg, int code, int err, std::string folder)
      : EInOutError(msg, code), Errno(err), Folder(std::move(folder)) {}
  int Errno;
  std::string Folder;
};

struct TempFile {
  std::string target;  // the file it will replace: the path asked for, links followed
  std::string path;    // the temporary file itself, in the target's folder
  int fd = -1;         // open for writing; the caller syncs and closes it
};

// The file a save to `requested` replaces, checked: links followed (unless `followLinks` is false:
// then a link there is refused as anything else that is no regular file); a write-protected file
// is refused whoever we are, and so are a name longer than its folder holds and a loop of links.
// Nothing is opened. EInOutError when refused.
std::string ReplaceTarget(const std::string& requested, bool followLinks = true);

// Checks the target (as ReplaceTarget) and makes an empty temporary file beside it with the
// permission bits `mode` (whatever the umask), or else those of the file it replaces. Its name fits
// the folder's limit on names however long the target's is. ETempFileFailed when it cannot be
// made.
TempFile CreateTempFor(const std::string& requested, std::optional<unsigned> mode = std::nullopt,
                       bool followLinks = true);

// The temporary file (synced and closed) takes the target's name, if the target is still a
// regular file or absent. On failure the temporary file is removed and EInOutError raised.
void PutInPlace(const TempFile& t);

// The temporary file (synced and closed) takes the target's name only if nothing has it, else the
// first free name beside it ("name (incomplete).ext", "name (incomplete 2).ext", ...). Returns the
// path it took. On failure the temporary file is removed and EInOutError raised.
std::string PutBeside(const TempFile& t);

// Removes the temporary file (already closed).
void DropTemp(const TempFile& t);

// ---- reading ----

// A file about to be read, checked before anything opens it (opening a device may act on it, a
// named pipe blocks): a name that is there but is no regular file, directly or behind links, is
// refused naming it and what it is ("File access denied: /x/seq.sim is a named pipe, not a
// regular file"), EInOutError code 5. A name that is not there passes: the open says so.
void RequireRegularFile(const std::string& path);
// The one way a file is opened for reading: without waiting (a named pipe in its place must not
// hang the caller), and only a regular file (a device such as /dev/zero would never end), refused
// as RequireRegularFile does, before the open and again once open. Returns the descriptor,
// blocking again, for the caller to close. A failed open: EInOutError by errno, a file that is not
// there naming the path looked for ("File not found: /x/a.set"); EFileTooLarge above maxBytes.
int OpenToRead(const std::string& path, std::optional<uintmax_t> maxBytes = std::nullopt);
