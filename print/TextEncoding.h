#pragma once

#include <string>

// UTF-8 to Windows-1252 bytes for the sheet's WinAnsiEncoding font. A character that code page lacks, a
// malformed byte and NUL (the writer takes C strings) each become '?'.
std::string Utf8ToCp1252(const std::string& text);
