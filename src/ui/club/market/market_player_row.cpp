/*
 * Fills one row of the market list from a contract, a character record and a gamer record, and
 * opens the gamer's card on a click. Init writes the texts, then RefreshProgressionImage and
 * TriggerLoadPhotos set the pictures from the records it stored. The portrait and the team logo
 * arrive through callbacks, and the same row may have been given another gamer by then. So Init
 * first hides what the last gamer left, and each callback compares the id it was started for with
 * the one the row holds now.
 */
#include "ui/club/market/market_player_row.h"

#include "base/util/enum_util.h"
#include "characters/photocall.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "league/careers/ceo_gamer_progression.h"
#include "match/ceo_game_info.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using core::LocaleManager;

void enable(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (image) image->setEnabled(on);
}

// A picture that was not shipped has no texture: it is not drawn as a blank square.
bool drawable(const std::shared_ptr<const engine::ui::Sprite>& sprite) {
    return sprite && sprite->texture;
}

}  // namespace

bool UICEOMarket_PlayersBox::Init(const DB::Ckyn_team_memberPtr& contract,
                                  const DB::CCharacter_BioPtr& _bio,
                                  const DB::CGamer_Data_CeoPtr& gamer) {
    teamMembership = contract;
    if (!contract) {
        engine::destroy(&gameObject());
        return false;
    }
    gamerData = gamer;
    bio = _bio;
    // Team id 0 is a free agent. What follows tests the team record and not the id, so a contract
    // whose team can't be found is also shown as a free player, with dashes for the money and the
    // years.
    team = contract->id_team != 0 ? DB::DAO::kyn_team_data->getByid(contract->id_team) : nullptr;
    if (!gamer) {
        engine::Log::error("Market row without a gamer record: gamer " +
                           std::to_string(contract->id_gamer));
        engine::destroy(&gameObject());
        return false;
    }
    // Hidden until TriggerLoadPhotos has a picture for this gamer. Without a character record the
    // portrait is never asked for, and the last gamer's face would otherwise stay.
    enable(countryImage, false);
    enable(faceImage, false);
    if (engine::ui::Button* button = playerbutton.get()) {
        // The row is initialised again for each gamer it shows. Without the removal the listeners
        // would pile up, and one click would open the card several times.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOMarket_PlayersBox::OnPlayerButton);
    }
    // Names are typed by players (a created club's gamers): never read as mark-up.
    setPlainText(nameText, DB::CGamer_Data_CeoDAO::GetNameLong(*gamer));
    setPlainText(ageText, bio ? LocaleManager::formatNumber(bio->age) : std::string());
    // The same average, with the same flag, that UICEOMarket_Players::sortCandidates orders the
    // list by, so the ratings shown agree with the order of the rows.
    setPlainText(ratingText, LocaleManager::formatNumber(
                                 DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true), 0));
    setText(rolText, match::CEOGameInfo::GetPositionName(gamer->natural_position));
    RefreshProgressionImage();
    setShown(injuriesImage.get(), false);
    enable(teamCountryImage, false);
    enable(teamLogoImage, false);
    if (team) {
        enable(relationshipImage, true);
        setPlainText(teamName, DB::Ckyn_team_dataDAO::getTeamName(*team));
        setPlainText(salaryText, LocaleManager::formatMoney(contract->salary, 0));
        setPlainText(clausuleText, LocaleManager::formatMoney(contract->clausule, 0));
        setPlainText(contractYearsText, std::to_string(contract->years));
    } else {
        enable(relationshipImage, false);
        setText(teamName, LocaleManager::getLiteral("_ui_gamer_free_player"));
        setPlainText(salaryText, "-");
        setPlainText(clausuleText, "-");
        setPlainText(contractYearsText, "-");
    }
    // Comes last: it reads gamerData, bio and team, and its callbacks check against them. A
    // picture delivered at once would also be hidden again if the images were switched off after
    // this call.
    TriggerLoadPhotos();
    return true;
}

void UICEOMarket_PlayersBox::RefreshProgressionImage() {
    engine::ui::Image* image = progressionImage.get();
    // A row whose asset shows no progression picture keeps showing none.
    if (!image || !image->sprite || !gamerData) return;
    // A progression text that names no enum value falls back to BRONZE, so the row still gets an
    // icon. Whether the progression is known is passed along separately.
    auto progression =
        parseEnum<league::GamerProgressionType>(gamerData->gamer_progression.str(), true);
    widgets::setIcon(image, league::CEOGamerProgression::getProgressionIcon(
                                progression.value_or(league::GamerProgressionType::BRONZE),
                                gamerData->progression_known)
                                .Path());
}

void UICEOMarket_PlayersBox::TriggerLoadPhotos() {
    if (!gamerData) return;
    widgets::setIcon(rolImage.get(),
                     match::CEOGameInfo::GetPositionSprite(gamerData->natural_position).path);
    if (engine::ui::Image* flag = countryImage.get()) {
        flag->sprite =
            bio ? widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(bio->id_Country))
                : nullptr;
        flag->setEnabled(drawable(flag->sprite));
    }
    // The callbacks can outlive the row, so they hold this reference and test it before touching
    // any member.
    engine::Ref<UICEOMarket_PlayersBox> self(this);
    if (bio) {
        const int expected = gamerData->id.get();
        characters::Photocall::GetPhoto(
            bio->id.get(),
            [self, expected](std::shared_ptr<const engine::ui::Sprite> portrait) {
                // A recycled row may show another gamer by the time the picture arrives.
                if (!self || self->gamerId() != expected || !self->faceImage) return;
                self->faceImage->setEnabled(true);
                self->faceImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    }
    if (team) {
        if (engine::ui::Image* flag = teamCountryImage.get()) {
            flag->sprite = widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get()));
            flag->setEnabled(drawable(flag->sprite));
        }
        // The logo shows once it has arrived; a team without one shows none.
        const int teamId = team->id.get();
        // The check is on the team and not on the gamer: if the row passes from one gamer of team
        // 7 to another of team 7, the logo asked for first is still the right one.
        DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self, teamId](int, DB::LeagueSpritePtr logo) {
            if (!self || !self->team || self->team->id.get() != teamId || !self->teamLogoImage)
                return;
            self->teamLogoImage->sprite = widgets::toSprite(logo);
            self->teamLogoImage->setEnabled(drawable(self->teamLogoImage->sprite));
        });
    }
}

// With a gamepad the press counts only if the row has a shortcut and the console manager, when
// there is one, reports it as available. Other input skips this test.
void UICEOMarket_PlayersBox::OnPlayerButton() {
    if (input::InputEventManager::IsGamePadControlled()) {
        ConsoleUIManager* console = ConsoleUIManager::existing();
        if (!shortcut || (console && !console->IsAvailable(shortcut.get()))) return;
    }
    if (!gamerData) return;
    core::screens().open(core::StackedGamerCardRequest{gamerId()});
}

}  // namespace ui
