/*
 * Fills the card of one staff post and routes its buttons to the manager's event flow or to a
 * confirmation alert. Init stores the type and the record, gathers the bonus lines under the card,
 * wires the buttons, then shows the empty post or loads the bio and fills the widgets. The click
 * handlers read the stored type and record, so a click acts on the latest fill. Firing takes two
 * steps: OnFire raises the alert, and its answer comes back through OnFireAnswered.
 */
#include "ui/framework/widgets/staff_card.h"

#include <string>

#include "base/util/enum_util.h"
#include "characters/photocall.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using club::CEOStaffType;
using club::GameMode_CEOTeam;
using core::LocaleManager;

namespace {

// A null widget is skipped, so callers need no check of their own.
void show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}

std::string lowerName(CEOStaffType type) {
    std::string name = enumName(type);
    // std::tolower is undefined for negative values other than EOF and plain char may be signed,
    // hence the cast to unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void UICEOCommonStaffBonus::SetData(CEOStaffType _staffType, int _bonusId, float _bonusValue) {
    staffType = _staffType;
    bonusId = _bonusId;
    bonusValue = _bonusValue;
    // An unused skill slot carries id 0, so the line is hidden before a text key is built from
    // that id.
    if (bonusId == 0) {
        gameObject().setActive(false);
        return;
    }
    // The key joins the lower-case type and the id: type text "marketing" with bonus 2 reads
    // "_ceo_staff_marketing_bonus_2".
    if (bonusTitle)
        bonusTitle->setText(LocaleManager::getLiteral("_ceo_staff_" + lowerName(staffType) +
                                                      "_bonus_" + std::to_string(bonusId)));
    if (bonusText) bonusText->setText(LocaleManager::formatNumberWithSymbol(bonusValue) + "%");
    if (bonusIcon)
        bonusIcon->sprite =
            resourceSprite(GameMode_CEOTeam::GetStaffBonusSprite(staffType, bonusId).path);
    // An earlier fill with id 0 may have hidden this line, so it must be switched on again.
    gameObject().setActive(true);
}

// Passing false hides both hire buttons.
void UICEOCommonStaff::Init(CEOStaffType _staffType,
                            std::shared_ptr<DB::CCeo_Staff_State> _staffState) {
    Init(_staffType, std::move(_staffState), false);
}

// The buttons are set up before the early returns below, so an empty post can still offer hiring.
void UICEOCommonStaff::Init(CEOStaffType _staffType,
                            std::shared_ptr<DB::CCeo_Staff_State> _staffState, bool canHireStaff) {
    staffType = _staffType;
    staffState = std::move(_staffState);
    globalClickbutton =
        engine::Ref<engine::ui::Button>(gameObject().getComponent<engine::ui::Button>());
    // Init can run again on the same card; without the clear, each line would be listed twice.
    bonusBox.clear();
    for (UICEOCommonStaffBonus* line :
         gameObject().getComponentsInChildren<UICEOCommonStaffBonus>(true))
        bonusBox.emplace_back(line);

    // One handler per button however often the card is filled: a screen that fills again
    // must not ask twice.
    for (engine::ui::Button* hire : {hireWithoutStaffButton.get(), hireWithStaffButton.get()}) {
        if (!hire) continue;
        hire->gameObject().setActive(canHireStaff);
        hire->onClick.removeListener(this, &UICEOCommonStaff::OnHire);
        hire->onClick.addListener(this, &UICEOCommonStaff::OnHire);
    }
    if (fireButton) {
        // Only the club's own employee can be fired: not a candidate in the staff market nor
        // the staff of a club the player is only looking at.
        club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
        fireButton->gameObject().setActive(staffState && club &&
                                           staffState->id_team == club->TeamId());
        fireButton->onClick.removeListener(this, &UICEOCommonStaff::OnFire);
        fireButton->onClick.addListener(this, &UICEOCommonStaff::OnFire);
    }

    if (!staffState) {
        showEmptyPost();
        return;
    }
    if (availableBox) availableBox->setActive(true);
    // showEmptyPost may have hidden the lines on an earlier fill; SetData below hides those with
    // bonus 0 again.
    for (const auto& line : bonusBox)
        show(line.get(), true);
    if (unavailableBox) unavailableBox->setActive(false);
    // The staff record holds only the person's id; the name and the portrait's id come from the
    // bio.
    staffBio = DB::DAO::Character_Bio->getByid(staffState->id_staff);
    if (!staffBio) {
        engine::Log::error("staffBio NULL type " + enumName(staffType) +
                           " idStaff: " + std::to_string(staffState->id_staff) +
                           " id: " + std::to_string(staffState->id));
        // The filled box is already on at this point, so the switch has to be turned back.
        showEmptyPost();
        return;
    }
    if (nameText) nameText->setPlainText(staffBio->Name.str());
    // The portrait comes through a callback that holds a reference to the image alone and tests it
    // before writing.
    if (avatarImage)
        characters::Photocall::GetPhoto(
            staffBio->id,
            [image = avatarImage](std::shared_ptr<const engine::ui::Sprite> portrait) {
                if (image) image->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    if (salaryText) salaryText->setText(LocaleManager::formatMoney(staffState->salary, 0));
    if (qualitySlider) {
        // The range goes first so that the quality is placed on a scale of 0 to 100.
        qualitySlider->setRange(0, 100);
        qualitySlider->setValueWithoutNotify(staffState->quality);
    }
    // Slots match lines by position: if staff_skill_2 is 0, the second line is hidden and the
    // third skill still goes to the third line.
    const std::pair<int, int> bonuses[] = {
        {staffState->staff_skill_1, staffState->staff_skill_value_1},
        {staffState->staff_skill_2, staffState->staff_skill_value_2},
        {staffState->staff_skill_3, staffState->staff_skill_value_3}};
    for (size_t i = 0; i < bonusBox.size() && i < 3; ++i)
        if (bonusBox[i])
            bonusBox[i]->SetData(staffType, bonuses[i].first,
                                 static_cast<float>(bonuses[i].second));
}

// Only visibility changes here; the texts and the portrait keep their last values.
void UICEOCommonStaff::showEmptyPost() {
    if (availableBox) availableBox->setActive(false);
    if (unavailableBox) unavailableBox->setActive(true);
    for (const auto& line : bonusBox)
        show(line.get(), false);
}

// Only the post's type is sent, and the card itself stays unchanged. Without a game mode or a
// manager controller the click does nothing.
void UICEOCommonStaff::OnHire() {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<club::CEOShowGUIHireStaffEvent>(staffType));
}

void UICEOCommonStaff::OnFire() {
    GameMode_GUIManager* gui = UI::Get();
    if (!gui || !staffState) return;
    int cost = GameMode_CEOTeam::GetFireStaffCost(*staffState);
    std::string message = LocaleManager::getLiteral(
        "ceo_alert_fired_employee_desc",
        {{"money", LocaleManager::formatMoney(static_cast<float>(cost), 0)}});
    // A yes for marketing staff also ends sponsor contracts in OnFireAnswered, so the player is
    // told before answering.
    if (staffType == CEOStaffType::Marketing)
        message += "\n" + LocaleManager::getLiteral("_ceo_alert_fired_mkt_employee_desc");
    // The club alert answers "no" through its cancel callback only, so both answers are heard.
    engine::Ref<UICEOCommonStaff> self(this);
    // Each callback ignores its own bool and passes a fixed answer. Both test the card reference
    // first, since the answer comes after OnFire has returned.
    gui->ShowCEOAlert(
        LocaleManager::getLiteral("ceo_alert_fired_employee_title"), message, true,
        [self](bool) {
            if (self) self->OnFireAnswered(true);
        },
        [self](bool) {
            if (self) self->OnFireAnswered(false);
        });
}

void UICEOCommonStaff::OnFireAnswered(bool fire) {
    if (fire && staffState) {
        if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->FireStaff(staffState);
        // Without marketing staff only main sponsors stay: with one main and two other active
        // contracts, the two others are deleted.
        if (staffType == CEOStaffType::Marketing)
            for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
                if (sponsor->is_main_sponsor != 1)
                    DB::CCeo_List_SponsorsDAO::DeleteAllSponsorStatesForSponsor(sponsor);
    }
    // The close event follows a no as well as a yes, and after a yes it is sent only once the
    // firing calls are made.
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

}  // namespace ui
