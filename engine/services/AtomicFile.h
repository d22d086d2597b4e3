#pragma once
// Writes a whole file so that it is either complete or absent: the bytes go to a temporary
// name in the same folder, every write, the flush to the disk and the close are checked, and
// only then is the file renamed to its name. On a full disk (or any other failure) nothing
// half-written is left, an earlier file of that name stays as it was, and the caller is told.
//
// Only a regular file (or a missing one) is replaced that way. A symbolic link to a regular
// file stays a link: its target is replaced the same way, in the target's folder. A path that
// names anything else (a device, a pipe, a link to one) is written directly, never replaced,
// and a pipe nobody reads is refused rather than waited on.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class AtomicFile {
public:
    // False with the reason in `error`.
    static bool write(const std::filesystem::path& target, std::string_view bytes, std::string& error);
    // Copies a file the same way (the source is read whole).
    static bool copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace eng
