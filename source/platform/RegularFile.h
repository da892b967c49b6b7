// Files the game reads by name are plain files on disk. Anything else found under such a
// name (a FIFO, a device, a folder, a socket) is refused before it is opened: opening a
// FIFO for reading waits for a writer, for ever when none comes, and a device such as
// /dev/zero never ends. A refused name is logged once, in one line that names it, and the
// caller goes on as it does for a file that is not there.
#pragma once

#include <string>

namespace platform {

enum class FileCheck { Regular, Missing, Refused };

// What `path` names, after symbolic links; a name that is there but is no regular file is
// logged as refused.
FileCheck checkRegularFile(const std::string& path);

// The file opened read-only (close-on-exec), or -1 when it is missing, refused (logged as
// by checkRegularFile) or cannot be opened; errno then tells why (ENOENT for missing).
// The open itself cannot block: a name swapped for a FIFO after the check is refused too.
int openRegularFile(const std::string& path);

}  // namespace platform
