// Replacing a file's whole content so that a crash or a full disk mid-write never
// leaves a half-written file behind: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Writes `bytes` as the new content of `path` (created when missing, mode 0644 less
// the umask). On failure the old file is untouched, the temporary file is removed,
// `error` (when given) says why and the result is false.
bool replaceFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The process that made `fileName` (a name without folder) as the temporary file of a
// replaceFile, ".<name>.tmp-<process>-<number>"; 0 for any other name.
long temporaryFileWriter(const std::string& fileName);

enum class ReadFailure { None, Missing, TooLarge, Unreadable };

// Reads a whole regular file of at most `limit` bytes. False when it cannot be opened or
// read, or when it holds more than `limit` bytes (logged in one line that names it, once in
// the run for each file as it stands: the caller's limit fits what the file is, so a larger
// one is damaged or made to take the memory); `failure` (when given) tells why.
bool readWholeFile(const std::string& path, std::string& bytes, std::size_t limit, ReadFailure* failure = nullptr);

}  // namespace platform
