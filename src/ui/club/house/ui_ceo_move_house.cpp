/*
 * Fills two club screens: one sets the current house beside the next and offers the move, the
 * other tells of a broken structure. FillData works out the next house, hands each house to a
 * UICEOMoveHouseBox, then checks money and manager level to decide whether the move button works.
 * A click goes through a confirming alert to acceptNextHouse, which upgrades the house or reloads
 * the scene. The small helpers at the top read the club's managers and give 0 when one is absent,
 * so the screens still fill.
 */
#include "ui/club/house/ui_ceo_move_house.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/balance.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/house/house_screen_helpers.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using core::LocaleManager;
using house_screens::money;

// Each slider here shares the scale 0 to 5, so a limit and a current value can be compared by eye.
// Values outside it are clamped: 7 shows as 5 and -2 as 0. The value is set without notifying, so
// filling the box does not act as user input.
void setSlider(const engine::Ref<engine::ui::Slider>& slider, int value) {
    if (!slider) return;
    slider->setRange(0.0f, 5.0f);
    slider->setValueWithoutNotify(static_cast<float>(std::clamp(value, 0, 5)));
}

int staffQuality(club::CEOStaffType type) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetStaffQuality(type) : 0;
}

// With no data manager the cash counts as 0, so a house with a positive price stays out of reach.
float clubMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetMoney() : 0.0f;
}

float ceoLevel() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->CEOLevel() : 0.0f;
}

}  // namespace

// --- House box ---

void UICEOMoveHouseBox::Init(const std::shared_ptr<DB::CCeo_List_HousesTeams>& house) {
    // A null house leaves the widgets as they were.
    if (!house) return;
    setText(houseName, LocaleManager::getLiteral(house->Locale.str()));
    setText(maxfollowers, LocaleManager::formatNumber(house_screens::followerCap(*house)));
    setText(rentText, house_screens::rentText(*house));
    house_screens::setPicture(houseImage, club::GameMode_CEO::GetHouseIcon(*house).path);
    setSlider(sponsorsSlider, house->id);
    setSlider(coachSlider, house->coach_max_level);
    setSlider(psychologistSlider, house->shrink_max_level);
    setSlider(relationsSlider, house->marketing_max_level);
    setSlider(structuresSlider, house->upgrades_max_level);
    // From here on the values come from the club and not from the house passed in, so the
    // current-house and next-house boxes show the same present values against different limits.
    setSlider(currentStructuresSlider, house_screens::lowestStructureLevel());
    setSlider(currentCoachSlider, staffQuality(club::CEOStaffType::Coach));
    setSlider(currentRelationsSlider, staffQuality(club::CEOStaffType::Marketing));
    setSlider(currentPsychologistSlider, staffQuality(club::CEOStaffType::Shrink));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    setSlider(currentSponsorsSlider, team ? team->getActiveSponsorQuality() : 0);
}

// --- Move-house screen ---

void UICEOMoveHouse::FillData() {
    auto current = house_screens::clubHouse();
    if (!current) return;
    // Ids 1 to 4 look up the house one higher, so house 4 offers house 5. From id 5 on, or when
    // the row is absent, the current house stands in as the next one, and both boxes show it.
    auto next =
        current->id <= 4 ? DB::DAO::Ceo_List_HousesTeams->getByid(current->id + 1) : nullptr;
    if (!next) next = current;
    if (currentHouse) currentHouse->Init(current);
    if (nextHouse) nextHouse->Init(next);

    const float cash = clubMoney();
    const auto relocation = static_cast<float>(next->Relocation_money);
    setText(price, money(relocation));
    setText(currentMoney, money(cash));
    const float level = ceoLevel();
    const bool enoughMoney = cash >= relocation;
    // The level can have a fraction, and only its whole part counts: 3.7 against a requirement of
    // 4 gives 3 >= 4, which fails, while 4.2 passes.
    const bool enoughLevel = static_cast<int>(std::trunc(level)) >= next->ceo_level_requirement;
    if (engine::ui::Button* button = moveHouseButton.get()) {
        // Old listeners go first, because a second FillData would otherwise stack another one and
        // a single click would run the handler twice.
        button->onClick.removeAllListeners();
        button->setInteractable(enoughMoney && enoughLevel);
        if (enoughMoney && enoughLevel)
            button->onClick.addListener(this, &UICEOMoveHouse::onClickMoveHouse);
    }
    // Compares the untruncated level, which agrees with the check above because the requirement is
    // a whole number: 3.7 < 4 shows the level labels, 4.2 hides them.
    const bool lowLevel = level < static_cast<float>(next->ceo_level_requirement);
    for (auto* label : {requiredLevel.get(), requiredLevelTitle.get(), currentLevel.get()})
        setShown(label, lowLevel);
    setText(requiredLevel, std::to_string(next->ceo_level_requirement));
    setText(currentLevel, LocaleManager::getLiteral("_ui_common_actual") + " " +
                              LocaleManager::formatNumber(level, 0));
    // Depends on the money alone, so this text and the level labels can appear together.
    setShown(noMoneyText.get(), !enoughMoney);
    if (engine::ui::Button* button = continueButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOMoveHouse::onClickContinue);
    }
}

void UICEOMoveHouse::onClickMoveHouse() {
    engine::Ref<UICEOMoveHouse> self(this);
    // The answer comes back through a callback, perhaps after the screen has gone, so the callback
    // holds a Ref and tests it before use.
    core::screens().open(core::AlertRequest{"_ui_movehouse_confirm_title",
                                            "_ui_movehouse_confirm_desc", true, [self](bool ok) {
                                                if (ok && self) self->acceptNextHouse();
                                            }});
}

void UICEOMoveHouse::acceptNextHouse() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    // A move loads the new house itself; a refused one reloads the house as it is.
    if (!mode || !mode->UpgradeHouse()) core::SceneLoader::LoadCEOHouse();
}

void UICEOMoveHouse::onClickContinue() {
    core::GameMode_Base* mode = core::GM::Get();
    // The player controller decides what follows; without a mode or a player the click does
    // nothing.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEOGUIClickNextEvent>(GUIType::CEO_MOVEHOUSE));
}

// --- Structure-break alert ---

void UICEOStructureBreak::Init(const std::shared_ptr<DB::CCeo_List_Structures>& _structure) {
    structure = _structure;
    if (structure) {
        setText(eventTitleText, LocaleManager::getLiteral(structure->locale.str()));
        house_screens::setPicture(structureIcon,
                                  DB::CCeo_StructuresDAO::GetIconSprite(structure->id).path);
    }
    // Read outside the structure check, so the description is filled even when no structure was
    // given. The balance value is already a percentage and is printed as it stands: 10 reads as
    // "10%".
    const float penalty = DB::DAO::Ceo_GameBalance->gb_structure_break_penalty.value();
    setText(eventDescriptionText, LocaleManager::getLiteral("_ui_ceo_break_structure_desc") + " " +
                                      LocaleManager::formatNumber(penalty, 0) + "%");
    if (engine::ui::Button* button = openStructureButton.get()) {
        // The shortcut to the structures screen stays disabled until the repair mission is
        // completed.
        button->setInteractable(
            club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::STRUCTURES_REPAIR));
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOStructureBreak::onOpenStructures);
    }
    if (engine::ui::Button* button = okButton.get()) {
        button->onClick.removeAllListeners();
        engine::Ref<UICEOStructureBreak> self(this);
        button->onClick.addListener([self] {
            if (self) self->CloseScreen();
        });
    }
}

void UICEOStructureBreak::onOpenStructures() {
    // The tab is chosen before the screen opens, so the choice is already in place by then.
    ClubScreenTabs::infoHouse = InfoHouseTabType::UPGRADES;
    core::screens().open(GUIType::CEO_STRUCTURES);
    CloseScreen();
}

}  // namespace ui
