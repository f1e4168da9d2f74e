/*
 * Turns dictionary words and random characters into nicknames. The two gendered entry points read
 * their word table on first use, keep the list in shared state and hand it to `generateNick`,
 * which returns random characters or passes one or two words through `modifyWord`. Choices are
 * drawn from `engine::Random`, the characters themselves from a separate generator. The number and
 * order of draws shape the result, so adding or moving one changes the later nicknames of a seeded
 * run.
 */
#include "data/world/nick_generator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "data/catalogs/random_names.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {

namespace {

constexpr size_t kShortWordLength = 5;

struct NickState {
    // Unset means not read yet; an empty list means the table was read and had no words, so it is
    // not read again until `reset`.
    std::optional<std::vector<std::string>> femaleWords;
    std::optional<std::vector<std::string>> maleWords;
    std::mt19937 own{std::random_device{}()};
    uint32_t seedsSeen = 0;
};

NickState& state() {
    static NickState nickState;
    return nickState;
}

int draw(int low, int highExclusive) {
    return engine::Random::Range(low, highExclusive);
}

// The generator's own source; a seeded run seeds it too, so the run repeats its nicknames.
std::mt19937& own() {
    NickState& s = state();
    // Comparing the count reseeds once per new seed; reseeding on each call would restart the
    // sequence and repeat the same draw.
    if (s.seedsSeen != engine::Random::seedCount()) {
        s.seedsSeen = engine::Random::seedCount();
        if (auto seed = engine::Random::lastSeed()) s.own.seed(*seed ^ 0x4e49434bu);
    }
    return s.own;
}

int ownDraw(int low, int highInclusive) {
    return std::uniform_int_distribution<int>(low, highInclusive)(own());
}

template <class Table>
std::vector<std::string> wordsOf(Table& table) {
    std::vector<std::string> words;
    for (const auto& row : *table.fill())
        words.push_back(row->id.str());
    if (words.empty()) engine::Log::warning("The nickname word list is empty: random nicknames");
    return words;
}

// Needs a non-empty list; `generateNick` returns earlier for an empty one.
const std::string& pick(const std::vector<std::string>& words) {
    return words[static_cast<size_t>(draw(0, static_cast<int>(words.size())))];
}

bool hasShortWord(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(),
                       [](const std::string& w) { return w.size() <= kShortWordLength; });
}

}  // namespace

std::string NickGenerator::generateFemaleNick() {
    auto& words = state().femaleWords;
    if (!words) words = wordsOf(*DB::DAO::Randonmatic_Nick_Female);
    return generateNick(*words);
}

std::string NickGenerator::generateMaleNick() {
    auto& words = state().maleWords;
    if (!words) words = wordsOf(*DB::DAO::Randonmatic_Nick_Male);
    return generateNick(*words);
}

std::string NickGenerator::generateNick(const std::vector<std::string>& words) {
    // One call in five gives random characters. The draw comes first, so it is consumed for an
    // empty list too.
    if (draw(0, 5) == 0 || words.empty()) return generateWord();
    int parts = draw(1, 3);
    std::string first = pick(words);
    // Without a short word the two-word form cannot be made: one word instead.
    if (parts == 1 || !hasShortWord(words)) return modifyWord(first, false);
    std::string second = pick(words);
    // The two loops can end because `hasShortWord` has found a word of at most five bytes.
    while (first.size() > kShortWordLength)
        first = pick(words);
    while (second.size() > kShortWordLength)
        second = pick(words);
    // Kept in its own statement: the operands of `+` have no fixed evaluation order, and both
    // calls draw random numbers.
    std::string front = modifyWord(first, false);
    return front + modifyWord(second, true);
}

std::string NickGenerator::generateWord() {
    int length = draw(3, 8);
    std::string word;
    for (int i = 0; i < length; ++i)
        word += getRandomChar();
    return word;
}

std::string NickGenerator::modifyWord(const std::string& word, bool avoidStart) {
    if (draw(0, 2) == 1) return changeLettersForNumbers(insertCharsIntoWord(word, avoidStart));
    return changeLettersForNumbers(uppercaseRandomLetters(word));
}

std::string NickGenerator::uppercaseRandomLetters(const std::string& word) {
    std::string out = word;
    for (char& c : out)
        if (draw(0, 3) == 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Without `avoidStart`, one case in four gains a character in front, one in four stays unchanged
// and two in four gain one at the end, built from `word` and not from `candidate`.
std::string NickGenerator::insertCharsIntoWord(const std::string& word, bool avoidStart) {
    std::string candidate = word;
    if (draw(0, 2) == 0 && !avoidStart) candidate = std::string(1, getRandomChar()) + word;
    if (draw(0, 2) == 1) return candidate;
    return word + getRandomChar();
}

std::string NickGenerator::changeLettersForNumbers(const std::string& word) {
    std::string out = word;
    bool changed = false;
    for (char& c : out) {
        // Drawn for each character even after the change, so the number of draws depends on the
        // length alone. In "gamer", a miss on g and a hit on a give "g4mer"; a hit on m finds no
        // digit and the search goes on.
        bool hit = draw(0, 3) == 0;
        if (changed || !hit) continue;
        char digit = numberFor(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (digit != 0) {
            c = digit;
            changed = true;
        }
    }
    return out;
}

char NickGenerator::getRandomChar() {
    int a = draw(0, 100);
    // Of the 100 values of `a`, 10 give a digit, the 50 odd ones a lower-case letter and the other
    // 40 an upper-case letter.
    if (a % 10 == 0) return static_cast<char>('0' + ownDraw(0, 8));
    if (a % 2 == 1) return static_cast<char>('a' + ownDraw(0, 25));
    return static_cast<char>('A' + ownDraw(0, 25));
}

char NickGenerator::numberFor(char lowerCaseLetter) {
    static const std::pair<char, char> swaps[] = {{'i', '1'}, {'e', '3'}, {'a', '4'}, {'s', '5'},
                                                  {'g', '6'}, {'t', '7'}, {'o', '0'}};
    for (const auto& [letter, digit] : swaps)
        if (letter == lowerCaseLetter) return digit;
    // The null character, not '0', which is the digit for o.
    return 0;
}

void NickGenerator::reset() {
    state().femaleWords.reset();
    state().maleWords.reset();
}

}  // namespace DB
