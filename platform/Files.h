// Files named the way the game names them: Windows-style paths under the program folder.
#pragma once
#include <cstdio>
#include <string>

namespace platform {

// Full path of the running executable, in Linux form ("/a/b/tavolin"); empty when unknown.
std::string ExecutablePath();
// Lets a test pose as an executable in another folder; an empty path restores the real one.
void SetExecutablePathForTesting(const std::string& path);

// Turns a game path into the Linux path to open: backslashes become slashes, and below the
// program folder each component is matched without regard to case, as the game's files were
// named on a case-insensitive file system. A component with no match is kept as written, so a
// file about to be created gets the name it was given.
std::string ResolvePath(const char* path);

// fopen of ResolvePath(path).
FILE* OpenFile(const char* path, const char* mode);

// Writes `data` to a new file beside `path`, flushed to disk, then renames it over `path`:
// either the whole new contents stand or the old file is left as it was.
bool ReplaceFileContents(const char* path, const void* data, size_t size);

}  // namespace platform
