#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DB {

// The integrity check kept beside every save file: "<save file>.sha256", a small text file with
// the SHA-256 digests (64 lowercase hex digits, one a line) of the save file's bytes, ended by
// "self <digest>", the digest of the lines above it, so a damaged check is told from a damaged
// save. Checks written before the last line existed hold the digests alone and read as before.
// The save file itself keeps its format byte for byte.
//
// A save is written check first: the check names the new bytes and the bytes of the file being
// replaced, so whichever of the two a crash leaves on disk still matches.
namespace SaveCheck {

inline constexpr std::string_view kExtension = ".sha256";

enum class Verdict {
    Unchecked,     // no check beside the file (or none that reads): loaded as before
    Intact,        // the file's digest is one the check names
    Damaged,       // the check names other bytes: the file changed after it was written
    CheckDamaged,  // the check itself changed after it was written: the file cannot be checked
};

// The check file of a save file.
std::string pathOf(std::string_view savePath);
// Lowercase hex SHA-256 of the bytes. Throws CipherError when the digest cannot be made.
std::string digestOf(std::string_view bytes);
// The check file's text for these digests.
std::string format(const std::vector<std::string>& digests);
// The well-formed digests of a check file's text; lines that are not one are skipped.
// Whether the check file's text is as it was written: its last line the digest of the lines
// above it, or (a check of older saves) nothing but digests.
bool isWhole(std::string_view text);
std::vector<std::string> digestsIn(std::string_view text);
// The verdict on `bytes` given the check file's text (none: there is no check file).
Verdict verify(std::string_view bytes, const std::optional<std::string>& checkText);

}  // namespace SaveCheck
}  // namespace DB
