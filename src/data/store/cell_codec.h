#pragma once

#include <string>
#include <string_view>

#include "data/store/db_string.h"

namespace DB {

// The cell encodings of the table text, shared by the whole game. They use no C++ locale:
// "." is the decimal point and "," a group separator, whatever the user's locale.

// A plain 32-bit decimal integer (blanks around it, optional sign); anything else reads 0.
int parseint(std::string_view data);
// A decimal number ("," allowed as group separator, optional exponent); anything else reads 0.
float parsefloat(std::string_view data);
// True exactly for a trimmed, case-insensitive "true".
bool parsebool(std::string_view data);
// Backslash + "n" becomes a line feed; nothing else is touched.
DbString parsestring(std::string_view data);

std::string formatint(int value);
// The general format with at most 7 significant digits: 0.5, 1234.568, 1E-05, 1.234568E+07.
std::string formatfloat(float value);
std::string formatbool(bool value);
// Absent writes nothing; a line feed is written as backslash + "n".
std::string formatstring(const DbString& value);

// The appending forms used by the row writer (no temporary strings).
void appendint(std::string& out, int value);
void appendfloat(std::string& out, float value);
void appendstring(std::string& out, const DbString& value);

// The forms that write to a buffer with room for kLongestNumberCell characters and return the
// end of what they wrote.
inline constexpr int kLongestNumberCell = 24;
char* writeint(char* out, int value);
char* writefloat(char* out, float value);

// Removes white space (ASCII and the Unicode space characters, UTF-8) from both ends.
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace DB
