// Windows-1252 <-> Unicode. The five bytes the code page leaves undefined
// (81 8D 8F 90 9D) map to the C1 controls of the same number, so every byte
// survives a round trip through Unicode.
#pragma once

#include <string>

std::string Win1252ToUtf8(const std::string& s);
// Characters outside the code page, and malformed UTF-8, become '?'.
std::string Utf8ToWin1252(const std::string& s);
std::string Utf16ToWin1252(const std::u16string& s);
// A name of the file system (UTF-8 on this system) as the program's text, to be quoted in a
// message, a status bar or a log: every character the code page has as itself, one it lacks as
// '?'. Bytes that are no UTF-8 (a name written in another encoding) pass as the code page's own.
// The name itself stays as the file system has it wherever a file is opened.
std::string PathText(const std::string& path);
// The C library's text for an error number, in the user's language (UTF-8 on this system), as
// the program's text: a German "Ger\xE4t" stays one letter, not two bytes of UTF-8. A language
// with letters the code page lacks (Russian, Czech) gets the C library's English text instead.
std::string SystemErrorText(int errnum);
std::u16string Win1252ToUtf16(const std::string& s);
