// The wizard's first page: the editor and its boxes, the shield and shirt designers with their
// palette, the stored look of the new club, and the region and country popup.

#include "ui/club/new_club/ui_ceo_creator_team_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../../../support/canvas_reference.h"
#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "characters/photocall_team.h"
#include "core/localization/locale_manager.h"
#include "creator_team_fixture.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/core/background_files.h"
#include "engine/render/texture_files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "support/ui_input.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"
#include "ui/framework/selection_widgets.h"

namespace {

using characters::LogoPart;
using characters::PhotocallTeam;
using DB::KYNConferences;
using engine::ui::Navigation;
using ui::UICEOCreatorTeam;
using ui::UICEOCreatorTeamEditor;

// At 60 frames a second this is about 0.67 s, so a half-second close has finished with some frames
// to spare.
constexpr int kHalfSecondFrames = 40;

// Every test starts with the wizard open on its first page and drives the real widgets: it invokes
// buttons, sets toggles, triggers events or sends keys and pad presses, then lets frames pass for
// the delayed closes. The preview checks go through the PhotocallTeam singleton, so they read the
// same materials the designers tint.
class TeamEditorTest : public CreatorTeamTest {
  protected:
    void SetUp() override {
        CreatorTeamTest::SetUp();
        // Two countries in the west, two in the east, one in America, two in Asia-Oceania.
        const std::pair<int, const char*> countries[] = {{8, "east_europe"},   {9, "east_europe"},
                                                         {10, "america"},      {11, "asia_oceania"},
                                                         {12, "asia_oceania"}, {13, "west_europe"}};
        // The rows are in the table before the wizard opens. This list gives the west just 13; the
        // other western country the tests expect, id 7, does not come from here.
        for (const auto& [id, region] : countries) {
            auto row = std::make_shared<DB::CCeo_List_Countries>();
            row->id = id;
            row->name = DB::DbString("country_" + std::to_string(id));
            // The region is stored as text, spelt like the KYNConferences enumerators.
            row->conference_id = DB::DbString(region);
            DB::DAO::Ceo_List_Countries->save(row, false);
        }
        wizard = openWizard(false);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use wizard and
        // editor without checking them again.
        ASSERT_TRUE(wizard);
        editor = wizard->teamEditorPanel.get();
        ASSERT_TRUE(editor);
    }

    ui::UICEOCreatorTeamShield& shield() { return *editor->shieldPanel; }
    ui::UICEOCreatorTeamShirts& shirts() { return *editor->shirtPanel; }
    ui::UICEOCreatorTeamConference& popup() { return *editor->conferencePopup; }
    static void click(engine::ui::Button* button) { button->onClick.invoke(); }
    // The part's enum value is used as the index, so the order of the four renderers in this array
    // must stay that of the LogoPart enumerators.
    static engine::Material* partMaterial(LogoPart part) {
        PhotocallTeam* rig = PhotocallTeam::Instance();
        engine::MeshRenderer* renderers[] = {rig->logoImage1.get(), rig->logoImage2.get(),
                                             rig->logoImage3.get(), rig->logoImage4.get()};
        return renderers[static_cast<int>(part)]->material().get();
    }
    // The order is name, shield, shirt. Tests compare the result with vectors of exactly three
    // modes, so another control added here means longer vectors there.
    static std::vector<Navigation::Mode> navigationOf(const UICEOCreatorTeamEditor& editor) {
        return {editor.nameInput->navigation.mode, editor.shieldBox->thisButton->navigation.mode,
                editor.shirtBox->thisButton->navigation.mode};
    }
    // Sends the event that tells of the pause screen opening or closing, without showing that
    // screen.
    static void pause(bool opened) {
        club::CEOHUDScreenOpenedClosed event(ui::GUIType::PAUSE, opened);
        core::GameMode_EventManager::TriggerEvent(event);
    }
    int listedCountry(size_t index) {
        // at() throws on a short list, so a missing country fails the test instead of reading past
        // the end.
        return popup().countryBoxInstanceList.at(index)->country->id;
    }

    // Plain pointers filled in by SetUp; the fixture does not own what they point to.
    UICEOCreatorTeam* wizard = nullptr;
    UICEOCreatorTeamEditor* editor = nullptr;
};

// --- Editor ---

TEST_F(TeamEditorTest, CustomizationIsOkOnlyOnceBothDesignersWereSaved) {
    EXPECT_FALSE(editor->IsCustomizationOk());

    // Closing unsaved keeps the box empty, but the choices stay in the designer.
    editor->OnShieldButton();
    EXPECT_TRUE(shield().gameObject().activeSelf());
    // While a designer is open the page behind it takes no input. The end of this test checks that
    // input comes back after the designers have closed.
    EXPECT_FALSE(editor->gameObject().getComponent<engine::ui::CanvasGroup>()->interactable);
    // Icon 9 differs from the starting 18, so finding it after an unsaved close proves that the
    // choice was kept and not reset.
    shield().ChangeLogoModel(LogoPart::Icons, 9);
    click(shield().closeButton.get());
    EXPECT_FALSE(shield().gameObject().activeSelf());
    EXPECT_FALSE(editor->shieldBox->IsOk());
    EXPECT_FALSE(shield().shieldSelected);
    EXPECT_EQ(shield().final_icon, 9);

    editor->OnShieldButton();
    click(shield().saveButton.get());
    // The flag is set by the click itself, while the panel needs the following frames to close.
    EXPECT_TRUE(shield().shieldSelected);
    frames(kHalfSecondFrames);
    EXPECT_FALSE(shield().gameObject().activeSelf());
    EXPECT_TRUE(editor->shieldBox->IsOk());
    // The shield alone is not enough; the shirt box is still empty.
    EXPECT_FALSE(editor->IsCustomizationOk());

    editor->OnShirtButton();
    PhotocallTeam* rig = PhotocallTeam::Instance();
    EXPECT_TRUE(rig->photoCameraTShirt->enabled()) << "the shirt designer's live view";
    click(shirts().saveButton.get());
    frames(kHalfSecondFrames);
    EXPECT_TRUE(editor->shirtBox->IsOk());
    EXPECT_TRUE(editor->IsCustomizationOk());
    EXPECT_TRUE(editor->gameObject().getComponent<engine::ui::CanvasGroup>()->interactable);
    // The live views stop with the page, not to draw on every frame of the career after it,
    // and go on again when it is back.
    editor->gameObject().setActive(false);
    // Both designers are closed by now, so it is the page's own deactivation that stops the two
    // cameras.
    EXPECT_FALSE(rig->photoCameraTShirt->enabled());
    EXPECT_FALSE(rig->photoCameraLogo->enabled());
    editor->gameObject().setActive(true);
    EXPECT_TRUE(rig->photoCameraTShirt->enabled());
    EXPECT_TRUE(rig->photoCameraLogo->enabled());
}

TEST_F(TeamEditorTest, TheClubNameLeavesOutWhatATableCellCannotHold) {
    ASSERT_TRUE(editor->nameInput);
    // Starts from an empty field, so the final text consists of the typed characters alone.
    editor->nameInput->setText("");
    editor->nameInput->activateInputField();
    // The literal types a backslash and then the letter n, not a line break. Both backslashes are
    // dropped and the n stays, which gives ClubnA.
    editor->nameInput->typeText("Club\\nA\\");
    EXPECT_EQ(editor->nameInput->text(), "ClubnA");
}

TEST_F(TeamEditorTest, ThePauseScreenTakesTheNavigationOnceAndGivesItBackOnce) {
    using Mode = Navigation::Mode;
    // Three entries, one for each control that navigationOf returns.
    const std::vector<Mode> off(3, Mode::None), on(3, Mode::Automatic);
    ASSERT_EQ(navigationOf(*editor), on);
    pause(true);
    EXPECT_EQ(navigationOf(*editor), off);
    // A second opening in a row changes nothing.
    editor->nameInput->navigation.mode = Mode::Explicit;
    pause(true);
    // Explicit is neither of the modes the editor sets here, so finding it untouched proves that
    // the second opening wrote nothing.
    EXPECT_EQ(editor->nameInput->navigation.mode, Mode::Explicit);
    // Puts back the mode the first opening had left, so the close starts from the real paused
    // state.
    editor->nameInput->navigation.mode = Mode::None;
    pause(false);
    EXPECT_EQ(navigationOf(*editor), on);
    // The same marker for the closing side: a second close must not write Automatic over it.
    editor->nameInput->navigation.mode = Mode::Explicit;
    pause(false);
    EXPECT_EQ(editor->nameInput->navigation.mode, Mode::Explicit);
    // Other screens are not its business.
    editor->nameInput->navigation.mode = Mode::Automatic;
    club::CEOHUDScreenOpenedClosed other(ui::GUIType::CEO_CREATE_TEAM, true);
    core::GameMode_EventManager::TriggerEvent(other);
    EXPECT_EQ(navigationOf(*editor), on);
}

TEST_F(TeamEditorTest, TheSponsorBoxShowsTheSeasonMoneyWithItsWeeklyQuarterAndTheObjective) {
    using core::LocaleManager;
    auto sponsor = addSponsor(20, 1, 200000);
    ui::UICEOCreatorTeamEditorBox& box = *wizard->teamSponsor->sponsorBox;
    box.SetSponsors(sponsor);
    EXPECT_TRUE(box.IsOk());
    // The season amount is followed by its weekly share in brackets: 200000 / 4 = 50000. The
    // expected text is built with the same locale calls, so it holds in whatever language is
    // loaded.
    EXPECT_EQ(box.primaryBudgetText->text(),
              LocaleManager::formatMoney(200000, 0) + " (" + LocaleManager::formatMoney(50000, 0) +
                  "/" + LocaleManager::getLiteral("_ui_common_week") + ")");
    EXPECT_EQ(box.objectiveText->text(),
              LocaleManager::getLiteral("_ui_objetive_sponsors_win_league"));

    // In Challenger with an active main sponsor of objective 2, whatever sponsor is shown.
    team->KynTeam()->current_division = DB::DbString("LeagueChallenger");
    // The team's own main sponsor gets objective 2, while the sponsor handed to the box stays the
    // one with the win-the-league text.
    team->SetMainSponsor(DB::DAO::Ceo_List_Sponsors->getByid(2),
                         DB::DAO::Ceo_List_Sponsors_Objectives->getByid(2), kClubSeason);
    // Same argument as before, yet the text changes: in this division the objective comes from the
    // team's main sponsor and not from the sponsor passed in.
    box.SetSponsors(sponsor);
    EXPECT_EQ(box.objectiveText->text(),
              LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"));
    // If the lookup gave back the bare key, the comparison above would match on the key alone.
    // This makes sure there is a real text behind it.
    EXPECT_NE(LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"),
              "_ui_objetive_sponsors_top_three");
}

TEST_F(TeamEditorTest, SaveTeamOverwritesARowInPlaceOrMakesOne) {
    auto existing = std::make_shared<DB::Ckyn_team_customize_data>();
    // The old values 3 and 2 differ from what the designers hold, so a row that was not
    // overwritten would show.
    existing->id = 7;
    existing->tshirt_team = 3;
    existing->logo_icon = 2;
    DB::DAO::kyn_team_customize_data->save(existing, false);
    shield().ChangeLogoModel(LogoPart::Backgrounds, 7);
    shield().final_color1 = engine::Color(0, 0.2f, 1, 1);
    shirts().ChangeShirtModel(12);

    // 7 has a row already and takes the overwrite path; 55 has none and takes the creating path.
    for (int teamId : {7, 55}) {
        SCOPED_TRACE(teamId);
        // Counted anew in each round, just before the save, so the growth measured belongs to that
        // save.
        const size_t before = DB::DAO::kyn_team_customize_data->fill()->size();
        editor->SaveTeam(teamId);
        auto row = DB::DAO::kyn_team_customize_data->getByid(teamId);
        ASSERT_TRUE(row);
        if (teamId == 7) {
            // Compares pointers, not contents: the stored object itself is changed, so whoever
            // already holds it sees the new look.
            EXPECT_EQ(row, existing);
            EXPECT_EQ(DB::DAO::kyn_team_customize_data->fill()->size(), before);
        } else {
            EXPECT_EQ(DB::DAO::kyn_team_customize_data->fill()->size(), before + 1);
        }
        EXPECT_EQ(row->tshirt_team, 12);
        EXPECT_EQ(row->logo_background, 7);
        EXPECT_EQ(row->logo_screen, shield().final_screen);
        EXPECT_EQ(row->logo_icon, shield().final_icon);
        // Two hex digits for each channel: red 0 is 00, green 0.2 * 255 = 51 is 33, blue 1 is FF.
        EXPECT_EQ(row->logo_color_01.str(), "0033FF");
        EXPECT_EQ(row->logo_color_02.str(), core::Extensions::ColorToString(shield().final_color2));
        EXPECT_EQ(row->shirt_color_01.str(),
                  core::Extensions::ColorToString(shirts().final_color1));
        // The emblem and shirt are queued to be drawn anew from the row.
        EXPECT_GE(PhotocallTeam::Instance()->queued() +
                      (PhotocallTeam::Instance()->isWorking() ? 1u : 0u),
                  1u);
        // The order matters: the frames let the queued emblem be drawn, and finishAll then waits
        // for its file to be written. Waiting first would find nothing to wait for.
        frames(120);
        engine::background_files::finishAll();  // images are written by the file worker
        EXPECT_TRUE(std::filesystem::exists(PhotocallTeam::logoFile(teamId)));
    }
}

// --- Designers and palette ---

TEST_F(TeamEditorTest, TheShieldStartsOneModelOnFromItsPositionsWithTheDefaultColours) {
    // The starting numbers are positions: background 5, screen 2, icon 18.
    EXPECT_EQ(shield().final_background, 5);
    EXPECT_EQ(shield().final_screen, 2);
    EXPECT_EQ(shield().final_icon, 18);
    // Sizes are asserted before indexing, so a shorter list stops the test instead of reading out
    // of range.
    ASSERT_EQ(shield().shieldsToggle.size(), 13u);
    ASSERT_EQ(shield().iconsToggle.size(), 39u);
    // Models count from 1 and the toggles from 0: background 5 is toggle 4, icon 18 is toggle 17.
    EXPECT_TRUE(shield().shieldsToggle[4]->thisToggle->isOn());
    EXPECT_TRUE(shield().iconsToggle[17]->thisToggle->isOn());
    // The sprite name carries the model number in two digits, so 5 becomes 05. The frame has no
    // choice of its own and follows the background's number.
    EXPECT_EQ(partMaterial(LogoPart::Backgrounds)->mainTexture,
              engine::loadTextureAsset("Shields/Backgrounds/sprite_shield_back_05"));
    EXPECT_EQ(partMaterial(LogoPart::Frames)->mainTexture,
              engine::loadTextureAsset("Shields/Frames/sprite_shield_frame_05"));

    ui::UICEOCreatorTeamColor& palette = *shield().colorPanel;
    const std::vector<int>& defaults = shield().defaultColorIndexes;
    // The three colours are read from the first three default indexes, which must therefore exist.
    ASSERT_GE(defaults.size(), 3u);
    EXPECT_EQ(shield().final_color1, palette.GetColorAt(defaults[0]));
    EXPECT_EQ(shield().final_color2, palette.GetColorAt(defaults[1]));
    EXPECT_EQ(shield().final_color3, palette.GetColorAt(defaults[2]));
    // The frame is tinted with the first colour, the one the background uses.
    EXPECT_EQ(partMaterial(LogoPart::Frames)->color(), palette.GetColorAt(defaults[0]));
    // The selected slot is held as a LogoPart value, and the page starts on the first one.
    EXPECT_EQ(shield().selectedcolor, static_cast<int>(LogoPart::Backgrounds));
    EXPECT_TRUE(shield().colorsToggle[0]->isOn());

    // Index 0 reads white, not the first box; past the end as well.
    palette.colors[0]->color = engine::Color(1, 0, 0, 1);
    // Box 0 was just painted red, so white here cannot have come from the box.
    EXPECT_EQ(palette.GetColorAt(0), engine::Color::white());
    // size() is one past the last valid index, the smallest value that is out of range.
    EXPECT_EQ(palette.GetColorAt(static_cast<int>(palette.colors.size())), engine::Color::white());
}

TEST_F(TeamEditorTest, AColourSlotTintsItsOwnPartsAndABackgroundChoiceShowsBothSprites) {
    editor->OnShieldButton();
    ui::UICEOCreatorTeamColor& palette = *shield().colorPanel;
    // Copies taken before any pick, to show later that the other parts kept their colour.
    const engine::Color frame = partMaterial(LogoPart::Frames)->color();
    const engine::Color background = partMaterial(LogoPart::Backgrounds)->color();

    // The slot has to be chosen before the palette box, because a pick goes to whichever slot is
    // on at that moment. Slot 1 stands for the screen part and final_color2.
    shield().colorsToggle[1]->setIsOn(true);
    palette.colors[5]->toggle->setIsOn(true);
    const engine::Color picked = palette.colors[5]->color;
    EXPECT_EQ(partMaterial(LogoPart::Screens)->color(), picked);
    EXPECT_EQ(shield().colorsImage[1]->color, picked);
    EXPECT_EQ(shield().final_color2, picked);
    EXPECT_EQ(partMaterial(LogoPart::Backgrounds)->color(), background);
    EXPECT_EQ(partMaterial(LogoPart::Frames)->color(), frame);

    // Slot 0 drives two parts, background and frame, while the screen keeps the colour picked a
    // moment ago.
    shield().colorsToggle[0]->setIsOn(true);
    palette.colors[9]->toggle->setIsOn(true);
    EXPECT_EQ(partMaterial(LogoPart::Backgrounds)->color(), palette.colors[9]->color);
    EXPECT_EQ(partMaterial(LogoPart::Frames)->color(), palette.colors[9]->color);
    EXPECT_EQ(partMaterial(LogoPart::Screens)->color(), picked);

    // Toggle 6 is model 7, so both sprites end in 07.
    shield().shieldsToggle[6]->thisToggle->setIsOn(true);
    EXPECT_EQ(shield().final_background, 7);
    EXPECT_EQ(partMaterial(LogoPart::Backgrounds)->mainTexture,
              engine::loadTextureAsset("Shields/Backgrounds/sprite_shield_back_07"));
    EXPECT_EQ(partMaterial(LogoPart::Frames)->mainTexture,
              engine::loadTextureAsset("Shields/Frames/sprite_shield_frame_07"));
    DB::Ckyn_team_customize_data row;
    // SaveData fills the row it is given, so a local one outside the table is enough to see what
    // would be stored.
    shield().SaveData(row);
    EXPECT_EQ(row.logo_background, 7);
}

TEST_F(TeamEditorTest, WithoutThreeDefaultIndexesTheColoursStayTransparentBlack) {
    ui::UICEOCreatorTeamShield& designer = shield();
    // One index short of the three that the default colours need.
    designer.defaultColorIndexes = {1, 2};
    // SetUp has already opened the page with the default colours in place. Without clearing them,
    // a second Init that sets nothing would leave those and not the empty state under test.
    designer.final_color1 = designer.final_color2 = designer.final_color3 = engine::Color::clear();
    designer.Init(editor);
    DB::Ckyn_team_customize_data row;
    designer.SaveData(row);
    // Switching slot 1 on marks its swatch's colour, which no box has: nothing is picked.
    EXPECT_EQ(row.logo_color_01.str(), "000000");
    // The stored text has red, green and blue but no alpha, so a transparent black reads as plain
    // 000000.
    EXPECT_EQ(row.logo_color_02.str(), "000000");
    EXPECT_EQ(row.logo_color_03.str(), "000000");
}

TEST_F(TeamEditorTest, TheShirtStartsOnModelOneAndItsSaveFiresAcceptThenClosesHalfASecondOn) {
    EXPECT_EQ(shirts().final_tshirt, 1);
    // The third slot goes with final_color3 and the third shirt renderer. As on the shield, the
    // slot is switched on before the palette box.
    shirts().colorsButton[2]->setIsOn(true);
    shirts().colorPanel->colors[3]->toggle->setIsOn(true);
    EXPECT_EQ(shirts().final_color3, shirts().colorPanel->colors[3]->color);
    EXPECT_EQ(PhotocallTeam::Instance()->TShirtRenderer3->material()->color(),
              shirts().colorPanel->colors[3]->color);

    editor->OnShirtButton();
    auto* animator = shirts().gameObject().getComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    click(shirts().saveButton.get());
    // Checked straight after the click, before a frame has run.
    EXPECT_TRUE(animator->isTriggerSet("Accept"));
    // 20 frames are about 0.33 s, short of the half second: the panel is still open and the box
    // still empty, so the box is filled by the close and not by the click.
    frames(20);
    EXPECT_TRUE(shirts().gameObject().activeSelf());
    EXPECT_FALSE(editor->shirtBox->IsOk());
    // The rest of the 40 frames, counted from the click.
    frames(kHalfSecondFrames - 20);
    EXPECT_FALSE(shirts().gameObject().activeSelf());
    EXPECT_TRUE(editor->shirtBox->IsOk());
}

// --- Region and country popup ---

TEST_F(TeamEditorTest, TheFirstOpeningListsTheWestAndCancelConfirmsIt) {
    editor->OnCountryButton();
    // Nothing has been confirmed yet, so the popup opens on the west.
    EXPECT_EQ(popup().preSelectedConference, KYNConferences::west_europe);
    // The western countries are 7 and 13; the first one listed is selected without a click, which
    // is why Save is already on.
    ASSERT_EQ(popup().countryBoxInstanceList.size(), 2u);
    EXPECT_EQ(popup().selectedCountry->id, 7);
    EXPECT_TRUE(popup().conferenceToggle[0]->isOn());
    EXPECT_TRUE(popup().saveButton->interactable());

    click(popup().closeButton.get());
    // With no earlier confirmed choice to go back to, closing accepts what is selected, here
    // country 7.
    EXPECT_TRUE(popup().conferenceSelected);
    frames(kHalfSecondFrames);
    EXPECT_FALSE(popup().gameObject().activeSelf());
    ASSERT_TRUE(wizard->selectedCountry);
    EXPECT_EQ(wizard->selectedCountry->id, 7);
    EXPECT_EQ(wizard->selectedConference, KYNConferences::west_europe);
    EXPECT_TRUE(editor->conferencePanel->countryFilledBox->activeSelf());
    EXPECT_EQ(editor->conferencePanel->countryText->text(),
              core::LocaleManager::getLiteral("spain"));
}

TEST_F(TeamEditorTest, RegionsListInEnumerationOrderAndKeepASelectionOnlyInItsOwnRegion) {
    editor->OnCountryButton();
    // Toggle positions follow the enumeration: 0 west, 1 east, 2 America, 3 Asia-Oceania. America
    // lists just country 10.
    popup().conferenceToggle[2]->setIsOn(true);
    EXPECT_EQ(popup().preSelectedConference, KYNConferences::america);
    EXPECT_EQ(popup().selectedCountry->id, 10);

    popup().conferenceToggle[1]->setIsOn(true);
    // Takes the second eastern country, because the first would be selected anyway and could not
    // show whether the choice was kept.
    popup().countryBoxInstanceList[1]->thisToggle->setIsOn(true);
    EXPECT_EQ(popup().selectedCountry->id, 9);
    popup().conferenceToggle[2]->setIsOn(true);
    EXPECT_EQ(popup().selectedCountry->id, 10);
    popup().conferenceToggle[1]->setIsOn(true);
    // 8 and not 9: going to America replaced the selection with 10, which is not in the east, so
    // the first eastern country is taken again.
    EXPECT_EQ(popup().selectedCountry->id, 8);
    EXPECT_EQ(listedCountry(0), 8);

    // Hover shows a name, leaving shows the selected one.
    engine::ui::PointerEventData pointer;
    // Hovering changes the shown name but not the selection, which is why leaving the box brings
    // back country 8.
    popup().countryBoxInstanceList[1]->onPointerEnter(pointer);
    EXPECT_EQ(popup().selectedCountryName->text(), core::LocaleManager::getLiteral("country_9"));
    popup().countryBoxInstanceList[1]->onPointerExit(pointer);
    EXPECT_EQ(popup().selectedCountryName->text(), core::LocaleManager::getLiteral("country_8"));
}

TEST_F(TeamEditorTest, AConfirmedAsiaReopensThereAndCancelRestoresTheOpeningChoice) {
    editor->OnCountryButton();
    // Asia-Oceania lists 11 and 12, so box 1 is country 12, again not the one preselected.
    popup().conferenceToggle[3]->setIsOn(true);
    popup().countryBoxInstanceList[1]->thisToggle->setIsOn(true);
    click(popup().saveButton.get());
    frames(kHalfSecondFrames);
    ASSERT_EQ(wizard->selectedCountry->id, 12);

    editor->OnCountryButton();
    // A reopened popup starts from the confirmed region and country instead of the west.
    EXPECT_EQ(popup().preSelectedConference, KYNConferences::asia_oceania);
    EXPECT_TRUE(popup().conferenceToggle[3]->isOn());
    EXPECT_FALSE(popup().conferenceToggle[0]->isOn());
    EXPECT_EQ(popup().selectedCountry->id, 12);
    // Moves the selection to America without saving, so that the cancel has something to undo.
    popup().conferenceToggle[2]->setIsOn(true);
    click(popup().closeButton.get());
    frames(kHalfSecondFrames);
    // Unlike on the first opening, there is a confirmed choice now, and cancelling returns to it.
    EXPECT_EQ(wizard->selectedCountry->id, 12);
    EXPECT_EQ(wizard->selectedConference, KYNConferences::asia_oceania);
}

TEST_F(TeamEditorTest, ARegionWithoutCountriesKeepsSaveOff) {
    // 10 is the one American country, so that region is left empty. It is deleted before the popup
    // opens.
    DB::DAO::Ceo_List_Countries->Delete(DB::DAO::Ceo_List_Countries->getByid(10));
    editor->OnCountryButton();
    popup().conferenceToggle[2]->setIsOn(true);
    EXPECT_TRUE(popup().countryBoxInstanceList.empty());
    // With no country to select there is nothing to confirm, and Save stays off.
    EXPECT_FALSE(popup().saveButton->interactable());
}

TEST_F(TeamEditorTest, ThePlainPickerOnlyCallsItsCallback) {
    // Built on an object of its own, apart from the wizard, and given a callback in place of the
    // editor.
    auto& picker =
        *engine::GameObject::create("Picker")->addComponent<ui::UICEOCreatorTeamConference>();
    std::vector<int> confirmed;
    picker.Init([&](KYNConferences, const ui::CountryPtr& country) {
        // The country may be null; 0 stands for that here, so the list would show it instead of
        // the test crashing.
        confirmed.push_back(country ? country->id : 0);
    });
    // Set directly, since this picker has no boxes to click.
    picker.selectedCountry = DB::DAO::Ceo_List_Countries->getByid(11);
    picker.Close();
    frames(kHalfSecondFrames);
    // A single entry also proves that the callback ran just once.
    EXPECT_EQ(confirmed, std::vector<int>{11});
    EXPECT_FALSE(picker.gameObject().activeSelf());
    // The callback is the whole result: the wizard's own choice stays empty.
    EXPECT_FALSE(wizard->selectedCountry);
}

// --- The whole page by a player ---

TEST_F(TeamEditorTest, APlayerFinishesThePageByKeyboardAndByPad) {
    ASSERT_TRUE(ui_input::useKeyboard());
    editor->nameInput->setText("Harbour Club");
    // setText is not an edit by the player, so the end of editing is announced by hand with the
    // same text.
    editor->nameInput->onEndEdit.invoke("Harbour Club");
    frames(2);

    // The shield by keyboard: Return on its box, Tab to a background, Return, Tab to Save.
    ASSERT_TRUE(ui_input::tabTo(editor->shieldBox->thisButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(2);
    ASSERT_TRUE(shield().gameObject().activeSelf());
    ASSERT_TRUE(ui_input::tabTo(shield().shieldsToggle[8]->thisToggle->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(shield().final_background, 9);
    ASSERT_TRUE(ui_input::tabTo(shield().colorPanel->colors[3]->gameObject(), 200));
    ui_input::press(engine::KeyCode::Return);
    // No colour slot was touched, so the first one is still on and takes the pick.
    EXPECT_EQ(shield().final_color1, shield().colorPanel->colors[3]->color);
    ASSERT_TRUE(ui_input::tabTo(shield().saveButton->gameObject(), 200));
    ui_input::press(engine::KeyCode::Return);
    frames(kHalfSecondFrames);
    EXPECT_TRUE(editor->shieldBox->IsOk());

    // The shirt and the region by pad.
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // Switches to pad mode by hand, with the dispatcher off. From here on focus is set directly on
    // each control and A acts on whatever has it.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    gui->SetFocus(&editor->shirtBox->thisButton->gameObject());
    // One frame passes between setting the focus and pressing, here and at the later pad presses.
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(2);
    ASSERT_TRUE(shirts().gameObject().activeSelf());
    gui->SetFocus(&shirts().shirtsBox[4]->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    // Shirts count from 1 too: box 4 is model 5.
    EXPECT_EQ(shirts().final_tshirt, 5);
    gui->SetFocus(&shirts().saveButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(kHalfSecondFrames);
    EXPECT_TRUE(editor->shirtBox->IsOk());

    gui->SetFocus(&editor->conferencePanel->selectCountryButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(2);
    ASSERT_TRUE(popup().gameObject().activeSelf());
    gui->SetFocus(&popup().conferenceToggle[1]->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(popup().preSelectedConference, KYNConferences::east_europe);
    // Focus alone selects a country for a pad player. There is no A press here, unlike on the
    // region toggle before it.
    gui->SetFocus(&popup().countryBoxInstanceList[1]->gameObject());
    frames(10);
    EXPECT_EQ(popup().selectedCountry->id, 9);
    gui->SetFocus(&popup().saveButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(kHalfSecondFrames);
    ASSERT_TRUE(wizard->selectedCountry);
    EXPECT_EQ(wizard->selectedCountry->id, 9);
    // The name, shield, shirt and country have all been set by now, so the page lets the player go
    // on.
    EXPECT_TRUE(wizard->nextButtonFirst->interactable());
}

// VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='TeamEditorTest.TheShieldDesigner*'
TEST_F(TeamEditorTest, TheShieldDesignerLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "creator_team_shield_designer.png", 640,
        360, [this] {
            // Brings the page into the state to be compared: a fixed name, the designer open, then
            // five frames to settle before the picture is taken.
            editor->nameInput->setText("Harbour Club");
            editor->OnShieldButton();
            frames(5);
        });
}

}  // namespace
