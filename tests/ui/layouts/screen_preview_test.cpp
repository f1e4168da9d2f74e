/*
 * Opens screens by name over a freshly started main scene, as the preview tool does, and checks
 * what they show. The fixture registers scenes, spawner prefabs and layouts on the test runtime;
 * each test then calls openScreenAlone and reads the result through the GUI manager, the club mode
 * or the DAO tables. Some tests use the club that the preview founds, with its league, money and
 * match, while others begin with no gamers in the data and check the fixture ones made instead.
 * The screen size, the locale and the simulator's match data are global, so tests set them before
 * opening a screen.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/game_content.h"
#include "app/game_scenes.h"
#include "base/club/ceo_types.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/spawner_prefabs.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "preview/preview_match.h"
#include "preview/screen_preview.h"
#include "preview/screen_previews.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/preseason/start_league.h"
#include "ui/club/season_end/ui_ceo_end_season.h"
#include "ui/club/season_end/ui_ceo_sponsor_results.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/screen_layouts.h"

namespace {

// The main scene of the build with the screens' layouts, as the executable starts it.
class ScreenPreviewTest : public GameCoreTest {
  protected:
    // The base fixture comes first, because the registrations need its runtime. They must all be
    // done before a test opens a screen, since opening one starts the main scene and builds the
    // screen's layout from them.
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::ui::Screen::setSize(1920, 1080);
        core::GameScenes::registerAll(rt());
        // The gamer card asks for portraits of characters built from the spawner's template.
        house::registerSpawnerPrefabs(rt());
        layout::registerScreenLayouts(rt());
    }
    // Clears the forced size while the base fixture is still up, undoing SetUp in reverse, so that
    // a size set by one test does not reach the next.
    void TearDown() override {
        engine::ui::Screen::clearSize();
        GameCoreTest::TearDown();
    }

    // Gathers the types of the stacked copies that are open now, passing over empty entries and
    // copies without a screen. Two open copies of one type count once, so count() on the result is
    // 0 or 1.
    static std::set<ui::GUIType> openCopies() {
        std::set<ui::GUIType> types;
        for (const auto& copy : ui::UI::Get()->StackableOpenGUIs())
            if (copy && copy->screen && copy->screen->IsOpen()) types.insert(copy->screen->guiType);
        return types;
    }
};

// One screen to open. The name is what openScreenAlone receives and also becomes the test's
// suffix; stacked tells where the open screen is to be looked up.
struct PreviewCase {
    const char* name;
    ui::GUIType type;
    bool stacked;
};

class ScreenAloneTest : public ScreenPreviewTest,
                        public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(ScreenAloneTest, OpensAloneOverTheMainSceneStackedOrNot) {
    const PreviewCase& c = GetParam();
    engine::LogCapture log;
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), c.name));
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    ASSERT_NE(manager, nullptr);
    // A stacked screen is searched for among the open copies, another by its type in the manager.
    // Looking in the wrong place would miss a screen that did open.
    EXPECT_TRUE(c.stacked ? openCopies().count(c.type) == 1 : manager->IsScreenOpen(c.type));
    // The main scene brings its own menu, so the menu may be open only in the case that asks for
    // it.
    EXPECT_EQ(manager->IsScreenOpen(ui::GUIType::CEO_MAIN_MENU),
              c.type == ui::GUIType::CEO_MAIN_MENU)
        << "the main scene's own menu is closed";
    // Errors that begin with "NOT BUILT: " are accepted. Searching backwards from position 0 can
    // match only at the start: the prefix gives 0, while the same words further into the line give
    // npos and fail.
    for (const std::string& error : errors(log))
        EXPECT_EQ(error.rfind("NOT BUILT: ", 0), 0u) << error;
}

// The lambda names each case after its screen. GoogleTest needs these suffixes to be unique and
// made of letters, digits and underscores, so a screen can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    ScreenPreview, ScreenAloneTest,
    ::testing::Values(PreviewCase{"HUD_CEO", ui::GUIType::HUD_CEO, false},
                      PreviewCase{"CEO_ALERT", ui::GUIType::CEO_ALERT, false},
                      PreviewCase{"CEO_PLAYER_INFO", ui::GUIType::CEO_PLAYER_INFO, true},
                      PreviewCase{"CEO_MAIN_MENU", ui::GUIType::CEO_MAIN_MENU, false},
                      PreviewCase{"WEB_NEWS", ui::GUIType::WEB_NEWS, false},
                      PreviewCase{"TASK_RESULTS", ui::GUIType::TASK_RESULTS, false},
                      // Over the preview club.
                      PreviewCase{"CEO_TEAM", ui::GUIType::CEO_TEAM, false},
                      PreviewCase{"CEO_GAMER_BANINJURY", ui::GUIType::CEO_GAMER_BANINJURY, false},
                      PreviewCase{"CEO_FISIO", ui::GUIType::CEO_FISIO, false},
                      PreviewCase{"CEO_END_SEASON", ui::GUIType::CEO_END_SEASON, false},
                      PreviewCase{"CEO_SPONSOR_RESULTS", ui::GUIType::CEO_SPONSOR_RESULTS, false},
                      PreviewCase{"CEO_START_LEAGUE", ui::GUIType::CEO_START_LEAGUE, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenPreviewTest, ASecondScreenOpensOverAFreshMainSceneWithoutTheFirst) {
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_ALERT"));
    // The second call has to start over: neither the alert nor the main scene's menu may remain
    // beside the HUD.
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "HUD_CEO"));
    EXPECT_TRUE(ui::UI::Get()->IsScreenOpen(ui::GUIType::HUD_CEO));
    EXPECT_FALSE(ui::UI::Get()->IsScreenOpen(ui::GUIType::CEO_ALERT));
    EXPECT_FALSE(ui::UI::Get()->IsScreenOpen(ui::GUIType::CEO_MAIN_MENU));
}

TEST_F(ScreenPreviewTest, AClubScreenOpensOverAFoundedClubWithASeasonUnderWay) {
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_TEAM"));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    ASSERT_NE(team, nullptr) << "the screen runs beside the club mode";
    EXPECT_EQ(team->getTitularGamersDataCeo().size(), 5u);
    EXPECT_EQ(team->getSuplentGamersDataCeo().size(), 2u);
    EXPECT_NE(team->GetStaffByType(club::CEOStaffType::Coach, false), nullptr);
    EXPECT_EQ(team->GetActiveSponsors().size(), 2u) << "a main and a secondary sponsor";
    const int season = core::DM::Get()->getCurrentSeason();
    int played = 0;
    // Joins the table rows to their leagues and keeps the row of this club in a league of the
    // current season. Rows whose league is not found are skipped, and played stays 0 if none fits,
    // which fails the check below.
    for (const auto& row : *DB::DAO::kyn_league_team->fill())
        if (auto league = DB::DAO::kyn_league_data->getByid(row->idLeague);
            league && league->edition == season && row->idTeam == team->TeamId())
            played = row->games_played;
    EXPECT_GT(played, 0) << "the club's table of this season has rounds played";
    // A match behind and a match ahead together show that the season is neither unstarted nor
    // finished.
    EXPECT_NE(DB::Ckyn_league_dataDAO::getMyLastPlayedMatch(), nullptr);
    EXPECT_NE(DB::Ckyn_league_dataDAO::getMyNextMatch(), nullptr);
}

// The fixtures that name the player's club give it the name a new career founds it with.
TEST_F(ScreenPreviewTest, TheClubGoesByTheFoundedClubsNameOnEveryFixture) {
    // Opened first only to found the club, whose name is then read from its data and looked for on
    // the other screens.
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_TEAM"));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    ASSERT_NE(team, nullptr);
    auto founded = DB::DAO::kyn_team_data->getByid(team->TeamId());
    ASSERT_NE(founded, nullptr);
    const std::string name = founded->name.str();
    for (const char* screen :
         {"HUD_CEO", "CEO_WEB", "CEO_INFO_CEO", "CEO_START_SEASON_COMPETITIONS"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), screen));
        // Gives the screen three frames to fill its texts before they are read.
        for (int i = 0; i < 3; ++i)
            rt().frame();
        std::vector<std::string> shown;
        for (const engine::ui::Text* text : rt().findObjectsOfType<engine::ui::Text>())
            if (text->gameObject().activeInHierarchy()) shown.push_back(text->shownText());
        // A part of a text is enough, since a fixture line may hold both teams' names or other
        // words around the club's.
        const bool named = std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
            return text.find(name) != std::string::npos;
        });
        EXPECT_TRUE(named) << "no text names " << name;
    }
}

// The screens that show the club's money read the one club's bank, not a club of their own.
TEST_F(ScreenPreviewTest, TheClubsMoneyReadsTheSameOnItsScreens) {
    // The move first: the bank outlives a screen, so a later screen would read the earlier one's.
    for (const char* screen : {"CEO_MOVEHOUSE", "CEO_TEAM"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), screen));
        for (int i = 0; i < 3; ++i)
            rt().frame();
        const float bank = core::DM::Get()->GetMoney();
        // An amount above zero is required first; otherwise an empty bank could match a label that
        // happens to show nothing earned.
        ASSERT_GT(bank, 0.0f) << "the founded club has its sponsor's first payment";
        const std::string shown = core::LocaleManager::formatMoney(bank, 0);
        bool found = false;
        // The whole text must equal the amount, formatted by the game's own function. A partial
        // match would let 100 pass inside a longer figure.
        for (const engine::ui::Text* text : rt().findObjectsOfType<engine::ui::Text>())
            found = found || (text->gameObject().activeInHierarchy() && text->shownText() == shown);
        EXPECT_TRUE(found) << "no text shows " << shown;
    }
}

// The screens that reveal their parts in a timed sequence show them all when previewed.
TEST_F(ScreenPreviewTest, TimedRevealsArePlayedToTheirEnd) {
    // Gives null when the type has no loader, so the casts and assertions below can deal with a
    // missing screen.
    auto screenOf = [](ui::GUIType type) {
        ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(type);
        return loader ? loader->screen.get() : nullptr;
    };
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_END_SEASON"));
    auto* summary = dynamic_cast<ui::UICEOEndSeason*>(screenOf(ui::GUIType::CEO_END_SEASON));
    // Each link is tested before the next is followed, and the last box is the one read: being
    // active shows that the sequence has got that far.
    ASSERT_TRUE(summary && !summary->sponsorsBox.empty() && summary->sponsorsBox.back());
    EXPECT_TRUE(summary->sponsorsBox.back()->gameObject().activeInHierarchy());
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_SPONSOR_RESULTS"));
    auto* results =
        dynamic_cast<ui::UICEOSponsorResults*>(screenOf(ui::GUIType::CEO_SPONSOR_RESULTS));
    ASSERT_TRUE(results && results->effects && results->effects->nextButton);
    EXPECT_TRUE(results->effects->nextButton->gameObject().activeInHierarchy());
    EXPECT_EQ(rt().timeScale(), 1.0f) << "the sped-up reveal leaves the time scale as it was";
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_START_LEAGUE"));
    ui::UIScreenBase* start = screenOf(ui::GUIType::CEO_START_LEAGUE);
    ASSERT_NE(start, nullptr);
    auto* effects = start->gameObject().getComponentInChildren<ui::UICEOStartLeagueEffects>(true);
    // A missing component fails here instead of being dereferenced. The next button's box must
    // then be active without waiting for the timed reveal.
    ASSERT_TRUE(effects && effects->nextButtonBox);
    EXPECT_TRUE(effects->nextButtonBox->activeInHierarchy());
}

// The screen's window, the panel its page is drawn on.
const engine::GameObject* windowOf(const engine::GameObject& box) {
    // Climbs from the box itself through its parents to the nearest object named Window, and gives
    // null if the root is passed without one.
    for (const engine::Transform* at = &box.transform(); at; at = at->parent())
        if (at->gameObject().name() == "Window") return &at->gameObject();
    return nullptr;
}

TEST_F(ScreenPreviewTest, TheSponsorsPageHoldsItsSecondaryBoxesPickedOrNotInTheSmallWindow) {
    // Replaces the fixture's 1920 by 1080 before the screen opens, so the page is built for the
    // small window.
    engine::ui::Screen::setSize(1280, 720);
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_SPONSORS"));
    ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(ui::GUIType::CEO_SPONSORS);
    auto* page = dynamic_cast<ui::UICEOSponsors*>(loader ? loader->screen.get() : nullptr);
    ASSERT_TRUE(page && !page->secondarySponsorBoxes.empty());
    ui::UICEOSponsorsItem* box = page->secondarySponsorBoxes.front();
    ASSERT_TRUE(box->selectButton);
    const engine::GameObject* window = windowOf(box->gameObject());
    ASSERT_NE(window, nullptr);
    // y grows downward, so the bottom edge is y plus height. The cast is there because
    // rectTransformOf takes a mutable object; the rectangle is only read.
    auto bottom = [](const engine::GameObject& object) {
        const engine::ui::Rect r =
            engine::ui::rectTransformOf(const_cast<engine::GameObject&>(object)).pixelRect();
        return r.y + r.height;
    };
    // The unpicked state has to come first, as onSelect changes the same box for the second pass.
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "picked" : "not picked");
        if (picked) box->onSelect();
        for (int i = 0; i < 3; ++i)
            rt().frame();
        // Picking may change the box's parts, so the canvases are laid out again after the frames
        // and before the edges are measured.
        engine::ui::layoutCanvases(1280, 720);
        // A pixel clear of the window's edge, as the box's drawn edge rounds outward.
        EXPECT_LE(bottom(box->gameObject()), bottom(*window) - 1.0f);
        // The button may pass its box by half a pixel at most: with the box ending at 600, the
        // button may end at 600.5.
        EXPECT_LE(bottom(box->selectButton->gameObject()), bottom(box->gameObject()) + 0.5f);
    }
}

// The text as its canvas draws it in its box.
std::string drawnText(const engine::ui::Text& text) {
    // Populates a private draw list with the text's own pixel rectangle and the scale of its root
    // canvas, or 1 without a canvas, then joins the runs. This gives what fits the box, where
    // shownText gives the string before it is fitted. The canvases must have been laid out first.
    auto* canvas = text.gameObject().getComponentInParent<engine::ui::Canvas>();
    const float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.f;
    engine::GameObject& object = const_cast<engine::GameObject&>(text.gameObject());
    engine::render::DrawList list;
    engine::ui::DrawContext context{
        list, engine::ui::rectTransformOf(object).pixelRect(), scale, 1.f, {}};
    text.populate(context);
    std::string drawn;
    for (const auto& command : list.commands)
        if (auto* run = std::get_if<engine::render::TextRun>(&command)) drawn += run->text;
    return drawn;
}

// Ten cards across the small window: each gamer's full name and country read whole.
TEST_F(ScreenPreviewTest, ThePrematchCardsShowWholeNamesAndCountriesInBothLanguages) {
    engine::ui::Screen::setSize(1280, 720);
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        // Loaded before the screen opens, so that its names and countries are written in this
        // language.
        core::LocaleManager::loadLocale(language);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_PREMATCH"));
        rt().frame();
        engine::ui::layoutCanvases(1280, 720);
        ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(ui::GUIType::CEO_PREMATCH);
        auto* screen = dynamic_cast<ui::UICEOPrematch*>(loader ? loader->screen.get() : nullptr);
        ASSERT_NE(screen, nullptr);
        std::vector<engine::Ref<ui::UICEOCommonGamerAvatarBox>> cards = screen->leftGamers;
        cards.insert(cards.end(), screen->rightGamers.begin(), screen->rightGamers.end());
        // Five cards from the left and five from the right. The count is asserted so that a
        // missing side cannot pass by leaving fewer cards to check.
        ASSERT_EQ(cards.size(), 10u);
        for (const auto& card : cards)
            for (const engine::ui::Text* text :
                 {card->nameSurnameText.get(), card->countryNameText.get()}) {
                ASSERT_NE(text, nullptr);
                EXPECT_FALSE(text->shownText().empty());
                // The mark of a shortened text appears in what is drawn, so the search runs on
                // drawnText; shownText is there to make the message readable.
                EXPECT_EQ(drawnText(*text).find("\xE2\x80\xA6"), std::string::npos)
                    << text->shownText() << " is cut to " << drawnText(*text);
            }
    }
    // The locale is shared by the whole process, so English is put back for the tests that follow.
    core::LocaleManager::loadLocale("en");
}

// The stack id of the one open gamer card.
std::string openCardId() {
    // Gives an empty string unless exactly one copy is open and it is a stackable screen. A copy
    // without a screen also ends up here, since dynamic_cast turns null into null.
    const auto& copies = ui::UI::Get()->StackableOpenGUIs();
    if (copies.size() != 1 || !copies[0]) return "";
    auto* card = dynamic_cast<ui::UIStackableScreenBase*>(copies[0]->screen.get());
    return card ? card->StackableID() : "";
}

TEST_F(ScreenPreviewTest, WithNoGameLoadedAGamerCardShowsTheFixtureClubsGamer) {
    // The precondition of the test: only with an empty table does the later count of 1 prove that
    // the preview made the gamer itself.
    ASSERT_EQ(DB::DAO::Gamer_Data_Ceo->count(), 0u);
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_PLAYER_INFO"));
    EXPECT_EQ(DB::DAO::Gamer_Data_Ceo->count(), 1u);
    EXPECT_EQ(openCardId(), "CEO_PLAYER_INFO__990001");
}

// The starters' positions of a team, in order.
std::vector<int> starterPositions(const DB::Ckyn_team_dataPtr& team) {
    // Sorted so that the order of the rows does not matter: 3, 1, 5, 2, 4 becomes 1 to 5. A
    // missing or doubled position still shows in the comparison, and a null team gives an empty
    // list.
    std::vector<int> positions;
    if (team)
        for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true))
            positions.push_back(gamer->current_position);
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The match screens stand on the founded club's own starters, who have faces, against a team of
// its league with starters of its own; a second opening adds nobody.
TEST_F(ScreenPreviewTest, TheMatchScreensSetTheFoundedClubAgainstATeamOfItsLeague) {
    const std::vector<int> lineUp{1, 2, 3, 4, 5};
    size_t gamers = 0;
    // Two rounds of eleven screens: the second repeats each opening on data that the first has
    // already filled.
    for (int round = 0; round < 2; ++round)
        for (const char* name :
             {"CEO_PREMATCH", "CEO_PREMATCH_INFO", "CEO_MATCH_BANS", "CEO_MATCH_PICKS",
              "CEO_PREMATCH_AUTORESOLVE", "CEO_MATCH_PRESENTATION", "CEO_MATCH_SIMULATOR",
              "CEO_INFO_MATCH", "CEO_MATCH_RESULT", "CEO_NEW_DAY_MATCH_INFO",
              "CEO_TUTORIAL_MATCH"}) {
            SCOPED_TRACE(name);
            // Cleared before each opening, as the match data is static and would otherwise let the
            // previous screen's match pass for this one's.
            match::KYNMatchSimulator::matchData = nullptr;
            ASSERT_TRUE(vantaro::openScreenAlone(rt(), name));
            club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
            ASSERT_NE(team, nullptr);
            const auto& match = match::KYNMatchSimulator::matchData;
            ASSERT_NE(match, nullptr);
            ASSERT_TRUE(match->myTeam && match->rivalTeam);
            EXPECT_EQ(match->myTeam->id.get(), team->TeamId());
            EXPECT_NE(match->rivalTeam->id.get(), team->TeamId());
            EXPECT_FALSE(match->rivalTeam->icon.str().empty());
            EXPECT_EQ(starterPositions(match->myTeam), lineUp);
            EXPECT_EQ(starterPositions(match->rivalTeam), lineUp);
            // Collects the ids of the teams in the club's current leagues, to prove that the rival
            // is drawn from them and is not just another team in the data.
            std::set<int> league;
            for (const auto& current : DB::Ckyn_league_dataDAO::getMyCurrentLeagues())
                for (const auto& member :
                     DB::Ckyn_team_dataDAO::getTeamDataInLeague(current->id, -1))
                    league.insert(member->id.get());
            EXPECT_TRUE(league.count(match->rivalTeam->id.get())) << match->rivalTeam->name.str();
            // Zero means no count taken yet. The first opening sets the mark, and the later ones
            // must find the same number of gamers.
            if (gamers == 0) gamers = DB::DAO::Gamer_Data_Ceo->count();
            EXPECT_EQ(DB::DAO::Gamer_Data_Ceo->count(), gamers) << "no fixture gamer added";
            // The pre-match heads the rival's cards with that team's level.
            const std::string opened = name;
            if (opened != "CEO_PREMATCH" && opened != "CEO_PREMATCH_INFO") continue;
            // Both names lead to the same screen type, so CEO_PREMATCH is the one looked up for
            // either.
            ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(ui::GUIType::CEO_PREMATCH);
            auto* prematch =
                dynamic_cast<ui::UICEOPrematch*>(loader ? loader->screen.get() : nullptr);
            ASSERT_TRUE(prematch && prematch->rightTeamAverage);
            // The expected level is computed anew from the rival's skills and formatted by the
            // game's function, so the test holds no fixed number.
            EXPECT_EQ(prematch->rightTeamAverage->text(),
                      core::LocaleManager::formatNumberShort(
                          DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*match->rivalTeam, true), 0));
        }
    // Leaves no match behind in the static for a later test.
    match::KYNMatchSimulator::matchData = nullptr;
}

// With no game loaded the two teams are the data's first two, given fixture starters.
TEST_F(ScreenPreviewTest, WithNoGameLoadedTheMatchTeamsAreTwoFullFixtureTeams) {
    ASSERT_EQ(DB::DAO::Gamer_Data_Ceo->count(), 0u);
    const std::vector<int> lineUp{1, 2, 3, 4, 5};
    for (int round = 0; round < 2; ++round) {
        // Asks for the teams directly, without opening a screen, so the count below is the work of
        // this call alone.
        const std::vector<int> teams = vantaro::matchTeamsToShow();
        ASSERT_EQ(teams.size(), 2u);
        EXPECT_NE(teams[0], teams[1]);
        for (int id : teams) {
            auto team = DB::DAO::kyn_team_data->getByid(id);
            ASSERT_NE(team, nullptr);
            EXPECT_FALSE(team->icon.str().empty());
            EXPECT_EQ(starterPositions(team), lineUp);
        }
        // Two teams of five starters make 10. The second round must find them in place; if it
        // added its own, the count would reach 20.
        EXPECT_EQ(DB::DAO::Gamer_Data_Ceo->count(), 10u) << "a second call adds nobody";
    }
}

TEST_F(ScreenPreviewTest, OnlyTypesWithALayoutAreOffered) {
    const auto names = vantaro::openableScreens();
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const char* offered : {"HUD_CEO", "CEO_PLAYER_INFO", "CEO_ALERT", "WEB_NEWS"}) {
        EXPECT_TRUE(vantaro::isOpenableScreen(offered)) << offered;
        EXPECT_NE(std::find(names.begin(), names.end(), offered), names.end()) << offered;
    }
    for (const char* refused : {"CITY", "NONE", "hud_ceo", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(vantaro::isOpenableScreen(refused));
        // Starts after isOpenableScreen has been asked, so the single error expected below belongs
        // to the refused openScreenAlone.
        engine::LogCapture log;
        EXPECT_FALSE(vantaro::openScreenAlone(rt(), refused));
        EXPECT_EQ(errors(log).size(), 1u);
    }
}

TEST_F(ScreenPreviewTest, TheGameDrawsNothingUnderItsScreens) {
    auto backend = engine::HeadlessBackend::create(640, 360);
    ASSERT_TRUE(backend);
    vantaro::registerGameContent(rt(), *backend);
    engine::render::DrawList list;
    // Collects the passes with the game's content registered but no screen opened, so a command in
    // the list would be something drawn underneath the screens.
    backend->collectCanvasPasses(list);
    EXPECT_TRUE(list.commands.empty()) << list.commands.size() << " draws with no screen open";
    // Called before the local backend is destroyed at the end of the test.
    vantaro::disconnectDisplayOptions();
}

// A fixture registers its screen's opener in its own file, which nothing calls: the link keeps
// it, and no two fixtures claim one screen.
TEST(ScreenPreviews, EachFixtureFileRegistersItsScreenOnce) {
    // Uses plain TEST, with no runtime set up, so registration must already have taken place
    // before a test body runs.
    EXPECT_TRUE(vantaro::duplicatePreviews().empty());
    for (ui::GUIType type : {ui::GUIType::CEO_NPC_TEAM, ui::GUIType::CEO_WEB,
                             ui::GUIType::CEO_END_LEAGUE, ui::GUIType::CEO_PLAYER_INFO})
        EXPECT_NE(vantaro::previewOf(type), nullptr) << enumNameView(type);
    // A type without a preview of its own gives null, which shows that the lookups above do not
    // succeed for just any type.
    EXPECT_EQ(vantaro::previewOf(ui::GUIType::CEO_CREDITS), nullptr);
}

}  // namespace
