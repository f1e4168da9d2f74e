// Nicknames: the letter-to-digit swap, the random characters and the two-word form.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/club/club_state_fixture.h"
#include "data/world/nick_generator.h"

class NickGeneratorTest : public ClubStateTest {
  protected:
    void push(std::initializer_list<int> draws) {
        for (int value : draws)
            random->pushInt(value);
    }
};

TEST_F(NickGeneratorTest, SwapsAtMostOneLetterPerWord) {
    struct Case {
        const char* word;
        std::vector<int> draws;  // one per character; missing draws hit (0)
        const char* expected;
    };
    for (const Case& c :
         {Case{"i", {}, "1"}, Case{"e", {}, "3"}, Case{"a", {}, "4"}, Case{"s", {}, "5"},
          Case{"g", {}, "6"}, Case{"t", {}, "7"}, Case{"o", {}, "0"}, Case{"bogie", {}, "b0gie"},
          Case{"Oslo", {}, "0slo"}, Case{"bone", {0, 2, 0, 0}, "bon3"}, Case{"xyz", {}, "xyz"}}) {
        for (int draw : c.draws)
            random->pushInt(draw);
        EXPECT_EQ(DB::NickGenerator::changeLettersForNumbers(c.word), c.expected) << c.word;
        while (random->pendingInts() > 0)
            random->range(0, 1);
    }
}

TEST_F(NickGeneratorTest, RandomCharactersUseDigitsZeroToEight) {
    std::string digits;
    for (int i = 0; i < 300; ++i) {
        push({i % 2 == 0 ? 0 : 50});  // multiples of ten give a digit
        digits += DB::NickGenerator::getRandomChar();
    }
    for (char c : digits)
        EXPECT_TRUE(c >= '0' && c <= '8') << c;
    push({1});
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(DB::NickGenerator::getRandomChar())));
    push({2});
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(DB::NickGenerator::getRandomChar())));
}

TEST_F(NickGeneratorTest, TwoWordFormTakesShortWordsAndFallsBackWithoutOne) {
    // Not a random string, two words, first pick "elephant": no word is short enough.
    push({1, 2, 0});
    EXPECT_EQ(DB::NickGenerator::generateNick({"elephant", "giraffes"}), "3LEPHANT");

    // First pick "elephant" then "cat"; "elephant" is drawn again as "dog". The second word
    // only ever gets a character at its end.
    push({1, 2, 0, 1, 2});
    push({1, 1, 1, 1, 1, 1});  // "dog": insert path, nothing inserted, no swap
    push({1, 0, 0, 1});        // "cat": insert path, front refused, a letter at the end
    push({1, 1, 1, 1});
    std::string nick = DB::NickGenerator::generateNick({"elephant", "cat", "dog"});
    EXPECT_EQ(nick.substr(0, 6), "dogcat");
    EXPECT_EQ(nick.size(), 7u);
}
