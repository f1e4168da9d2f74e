#include <filesystem>
#include <string>

#include "../../support/canvas_reference.h"
#include "../framework/screen_fixture.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "preview/club/missions/history_preview.h"
#include "preview/club/profile/profile_preview.h"

// The missions screen and the manager's profile drawn headless with fixture data, against the
// PNGs under tests/ui/reference/:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ClubStoryReferenceImage*'
namespace {

class ClubStoryReferenceImage : public ScreenTest {
  protected:
    static std::filesystem::path reference(const char* file) {
        return std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / file;
    }
};

// Two missions of the first house: a blocking one just started and one under way.
TEST_F(ClubStoryReferenceImage, TheMissionsScreenWithTwoMissionsLooksAsStored) {
    DB::DAO::Ceo_List_Missions->clear();
    DB::DAO::loadDinData(
        "###Ceo_List_Missions\n"
        "id\torder\tmission_type\tblocking\tisAutoComplete\ttitle\tobjective_type1\t"
        "objective_value1\tobjective_type2\tobjective_type3\ttrigger_tutorial\thouse_number\t\n"
        "TASK_REST\t6\tTASK\tTrue\tFalse\tTime to rest\tEVENT_PRESSET_REST\t1\tNONE\tNONE\t"
        "TUTORIAL_REST\t1\t\n"
        "REACH_CASH_1\t35\tMISSION\tFalse\tFalse\tSave 5,000\tREACH_CASH\t5000\tNONE\tNONE\t"
        "TUTORIAL_CASH\t1\t\n\n");
    expectCanvasesLookAs(reference("missions_two.png"), 640, 360,
                         [] { vantaro::openHistoryPreview(); });
}

// A career of three seasons: two ended, with their objective's verdict and score, one running.
TEST_F(ClubStoryReferenceImage, TheManagersProfileLooksAsStored) {
    expectCanvasesLookAs(reference("manager_profile.png"), 640, 360,
                         [] { vantaro::openProfilePreview(); });
}

}  // namespace
