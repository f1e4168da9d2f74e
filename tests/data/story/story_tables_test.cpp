/*
 * Loads small story and catalogue tables as text and checks two kinds of lookup: by a column value
 * through a getBy function, and by a row's id through a named pointer on the DAO. A named pointer
 * is null when its id is not in the loaded text, so code that uses one has to allow for null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "data/story/story_catalogs.h"
#include "data/story/story_state.h"

namespace DB {
namespace {

class StoryTablesTest : public ClubStateTest {};

TEST_F(StoryTablesTest, TheFirstCallPlannedForACalendarTypeIsTheOne) {
    load(tableSection("History_Future_Calls", {"id", "calendarType", "callerId", "dialogueName"},
                      {{"1", "FRIENDLY_MATCH", "4", "friendly"},
                       {"2", "NEXT_HISTORY_MATCH", "5", "first"},
                       {"3", "NEXT_HISTORY_MATCH", "6", "second"}}));
    // Rows 2 and 3 share the type, and the earlier one, with caller 5, wins.
    auto call = DAO::History_Future_Calls->getBycalendarType("NEXT_HISTORY_MATCH");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->callerId, 5);
    EXPECT_EQ(call->dialogueName.str(), "first");
    // Only the exact name matches.
    EXPECT_EQ(DAO::History_Future_Calls->getBycalendarType("next_history_match"), nullptr);
    EXPECT_EQ(DAO::History_Future_Calls->getBycalendarType("CEO_MATCH"), nullptr);
}

TEST_F(StoryTablesTest, NamedRowsMissingFromTheTextAreLeftEmptyAlone) {
    std::vector<std::vector<std::string>> deco;
    for (const char* id : {"Poster_06", "Poster_07", "Poster_08", "Vinly_06"})
        deco.push_back({id, "_deco", "Poster", "100", "1"});
    // Takes out Poster_07, the second entry; the next line adds a second Poster_06 at a price of
    // 200 instead of 100.
    deco.erase(deco.begin() + 1);
    deco.push_back({"Poster_06", "_deco_again", "Poster", "200", "2"});
    load(tableSection("List_deco", {"id", "Loco_Key", "Type", "Price", "Unlock_Level"}, deco) +
         tableSection("Templates_CreatePlayer_Profiles", {"id", "Loco_Key_description"},
                      {{"winner", "_profile_winner"}}));
    CList_decoDAO& decorations = *DAO::List_deco;
    EXPECT_EQ(decorations.Poster_07, nullptr);
    ASSERT_NE(decorations.Poster_08, nullptr);
    ASSERT_NE(decorations.Vinly_06, nullptr);
    // The count covers the declared names, not the loaded rows: it is 38 although the text has
    // four rows, one of them a repeat.
    EXPECT_EQ(decorations.namedRows().size(), 38u);
    // A repeated id replaces the earlier row.
    ASSERT_NE(decorations.Poster_06, nullptr);
    EXPECT_EQ(decorations.Poster_06->Price, 200);
    EXPECT_EQ(DAO::Templates_CreatePlayer_Profiles->winner->Loco_Key_description.str(),
              "_profile_winner");
    EXPECT_EQ(DAO::Templates_CreatePlayer_Profiles->balanced, nullptr);
    // No text was loaded for these two tables, yet their names are still counted.
    EXPECT_EQ(DAO::List_Mother_Relacionship->namedRows().size(), 15u);
    EXPECT_EQ(DAO::Template_Presential_Tournaments->namedRows().size(), 2u);
}

}  // namespace
}  // namespace DB
