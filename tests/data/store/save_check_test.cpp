#include "data/store/save_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DB::SaveCheck::Verdict;

// Every byte of a written check, replaced by every other value: the save it checks is never
// called damaged; the check is found damaged, or the change left it meaning the same.
TEST(SaveCheckFile, NoChangeOfOneByteOfTheCheckCallsASoundSaveDamaged) {
    const std::string save = "the bytes of a sound save";
    const std::string replaced = "the bytes of the save it replaced";
    const std::string check =
        DB::SaveCheck::format({DB::SaveCheck::digestOf(save), DB::SaveCheck::digestOf(replaced)});
    ASSERT_EQ(DB::SaveCheck::verify(save, check), Verdict::Intact);
    ASSERT_EQ(DB::SaveCheck::verify("other bytes", check), Verdict::Damaged);
    int checkDamaged = 0;
    for (size_t at = 0; at < check.size(); ++at)
        for (int value = 0; value < 256; ++value) {
            if (static_cast<char>(value) == check[at]) continue;
            std::string changed = check;
            changed[at] = static_cast<char>(value);
            const Verdict verdict = DB::SaveCheck::verify(save, changed);
            ASSERT_NE(verdict, Verdict::Damaged)
                << "byte " << at << " set to " << value << ": " << changed;
            if (verdict == Verdict::CheckDamaged) ++checkDamaged;
        }
    // Only a line end turned into a carriage return before it leaves the check as it was.
    EXPECT_GE(checkDamaged, static_cast<int>(check.size() * 255 - 3));
}

}  // namespace
