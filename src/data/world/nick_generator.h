#pragma once

// Gamer nicknames in the style of online handles: a dictionary word dressed up with digits,
// stray characters and capitals, two short words run together, or random characters.
// Only the word tables and the random sources are used, so the world generation calls it too.

#include <string>
#include <vector>

namespace DB {

class NickGenerator {
  public:
    static std::string generateFemaleNick();
    static std::string generateMaleNick();
    // A nickname from the word list; random characters when the list is empty.
    static std::string generateNick(const std::vector<std::string>& words);
    // 3 to 7 random characters.
    static std::string generateWord();
    static std::string modifyWord(const std::string& word, bool avoidStart);
    static std::string uppercaseRandomLetters(const std::string& word);
    // The word with one random character at its start or its end, or unchanged.
    static std::string insertCharsIntoWord(const std::string& word, bool avoidStart);
    // The first swappable letter whose draw hits becomes its digit; no further letter changes.
    static std::string changeLettersForNumbers(const std::string& word);
    // A digit 0 to 8, a lower-case or an upper-case letter; the letter and digit come from the
    // generator's own source, which follows the seed of a seeded run.
    static char getRandomChar();

    // The digit a lower-case letter turns into; 0 when it has none.
    static char numberFor(char lowerCaseLetter);

    // Forgets the word lists (read again on the next call).
    static void reset();
};

}  // namespace DB
