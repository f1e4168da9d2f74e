/*
 * Shows a gamer's skills, experience, personality and position, and spends his skill points. Init
 * stores the gamer through the base class, fills the widgets and connects the buttons, while Open
 * only deals with gamepad focus. An upgrade goes through the DAO, after which the buttons and
 * texts are read again from the same gamer record. The info buttons open a popup that registers
 * its window with the console UI manager and withdraws it on closing.
 */
#include "ui/club/gamer_sheet/sheet_stat_tabs.h"

#include <cmath>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "ui/club/gamer_sheet/sheet_pads.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using core::LocaleManager;
using Skills = UICEOPlayerInfoFullScreen_PanelSkills;
using Popup = UICEOPlayerInfoFullScreen_PanelSkillsPopup;

// Rounds halves away from zero, so 12.5 is shown as 13. Only the text is rounded: the limit checks
// compare the stored skill, which may still lie just below the number on screen.
std::string whole(float value) {
    return LocaleManager::formatNumber(static_cast<int>(std::lround(value)));
}

float skillOf(const DB::CGamer_Data_Ceo& gamer, int skillNum) {
    switch (skillNum) {
        case 1:
            return gamer.Skill1;
        case 2:
            return gamer.Skill2;
        case 3:
            return gamer.Skill3;
        // Takes 4 and also any number out of range; the caller here passes 1 to 4.
        default:
            return gamer.Skill4;
    }
}

void showExperience(engine::ui::Slider* slider, const DB::CGamer_Data_Ceo& gamer) {
    // The slider runs from 0 to 1, so a percentage of 45 becomes 0.45.
    setSliderMaximum(slider, 1.0f,
                     DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer) / 100.0f);
}

}  // namespace

// --- Skill popup ---

void Popup::Init(match::CEOSkillType type) {
    // Without a separate popup object the component's own object is the window. onClose must make
    // the same choice, or it would hide a different object from the one shown here.
    engine::GameObject* window = popup ? popup.get() : &gameObject();
    window->setActive(true);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(window);
    if (closeButton) {
        // Init runs at each opening, so the previous listener has to go first; otherwise the third
        // opening would make one click call onClose three times.
        closeButton->onClick.removeAllListeners();
        engine::Ref<Popup> self(this);
        closeButton->onClick.addListener([self] {
            if (self) self->onClose();
        });
    }
    if (skillIcon) widgets::setIcon(skillIcon.get(), match::CEOGameInfo::getSkillIcon(type).path);
    setText(skillNameText, match::CEOGameInfo::getSkillName(type));
    setText(skillDescriptionText, match::CEOGameInfo::getSkillDescription(type));
    if (sheet_pads::gamepad() && closeButton) sheet_pads::focus(&closeButton->gameObject());
}

void Popup::onClose() {
    engine::GameObject* window = popup ? popup.get() : &gameObject();
    // The console UI is released only if this window is the current one, so another that has taken
    // over stays active.
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        if (console->IsCurrentConsoleUI(window)) console->DeactivateConsoleUI(window);
    window->setActive(false);
}

// --- Statistics ---

void Skills::Init(DB::CGamer_Data_CeoPtr gamer) {
    // The pointer is moved into the base class, so from here on only gamerDataCeo may be read, not
    // the parameter.
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    // With no gamer the widgets and listeners stay as they were. The fill and setup steps below
    // dereference the record unchecked and rely on this return.
    if (!gamerDataCeo) return;
    FillGamerInfo();
    SetupSkillButtons();
    SetupInfoButtons();
}

void Skills::Open() {
    UICEOPlayerInfo_PanelBase::Open();
    if (!sheet_pads::gamepad()) return;
    if (navigationPad) navigationPad->SetConsolePadActive(true);
    // The box of the skill last chosen keeps the focus; the attack box takes it otherwise.
    engine::GameObject* target = attackUpButton ? &attackUpButton->gameObject() : nullptr;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        if (engine::GameObject* selected = events->currentSelectedGameObject())
            for (engine::ui::Button* button :
                 {attackUpButton.get(), defenseUpButton.get(), buildingDamageUpButton.get(),
                  buildingDefenseUpButton.get(), attackInfoButton.get(), defenseInfoButton.get(),
                  buildingDamageInfoButton.get(), buildingDefenseInfoButton.get()})
                if (button && &button->gameObject() == selected) target = selected;
    // An up button is hidden when no points are left or its skill is at the limit, and a hidden
    // object is no use as a focus. The attack info button then stands in, whichever skill was
    // selected.
    if (target && !target->activeInHierarchy() && attackInfoButton)
        target = &attackInfoButton->gameObject();
    // The target may still be null when there is no attack up button; focus ignores that.
    sheet_pads::focusLater(*this, target);
}

// The order is a contract: index n - 1 must hold the button for skill n as skillOf and
// upgradeSkill number them. Swapping two entries would make a click raise the wrong skill.
std::array<engine::ui::Button*, 4> Skills::upButtons() const {
    return {attackUpButton.get(), defenseUpButton.get(), buildingDamageUpButton.get(),
            buildingDefenseUpButton.get()};
}

void Skills::FillGamerInfo() {
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    showExperience(gamerXPSlider.get(), gamer);
    setText(unusedPointsText, LocaleManager::formatNumber(gamer.unspent_skill_points));
    setText(attackBaseText, whole(gamer.Skill1));
    setText(defenseBaseText, whole(gamer.Skill2));
    setText(buildingDamageBaseText, whole(gamer.Skill3));
    setText(buildingDefenseBaseText, whole(gamer.Skill4));
    setText(personality1Text, DB::CGamer_Data_CeoDAO::GetAmbitionTypeName(gamer));
    setText(personality2Text, DB::CGamer_Data_CeoDAO::GetConflictiveTypeName(gamer));
    setText(captainSkillTitle, DB::CGamer_Data_CeoDAO::GetCaptainSkillTitle(gamer));
    setText(captainSkillDesciption, DB::CGamer_Data_CeoDAO::GetCaptainSkillDescription(gamer));
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer.id.get());
    // A gamer without a state row gets an empty relationship bar, 0 out of 100.
    setSliderMaximum(ceoRelationSlider.get(), 100.0f, state ? state->ceo_relationship : 0.0f);
    if (naturalPositionIcon)
        widgets::setIcon(naturalPositionIcon.get(),
                         match::CEOGameInfo::GetPositionSprite(gamer.natural_position).path);
    setText(naturalPositionNameShort,
            match::CEOGameInfo::GetPositionName(gamer.natural_position, true));
    setText(naturalPositionName,
            match::CEOGameInfo::GetPositionName(gamer.natural_position, false));
    // All four skills must reach the limit; with three there and one below, the not-maxed panel
    // stays.
    const bool maxed = gamer.Skill1 >= kMaxSkill && gamer.Skill2 >= kMaxSkill &&
                       gamer.Skill3 >= kMaxSkill && gamer.Skill4 >= kMaxSkill;
    setShown(maxedPanel, maxed);
    setShown(notMaxedPanel, !maxed);
}

void Skills::SetupSkillButtons() {
    const auto buttons = upButtons();
    for (int n = 1; n <= 4; ++n) {
        engine::ui::Button* button = buttons[static_cast<size_t>(n - 1)];
        if (!button) continue;
        // Init can run again on the same buttons, and a leftover listener would spend two points
        // on one click.
        button->onClick.removeAllListeners();
        engine::Ref<Skills> self(this);
        button->onClick.addListener([self, n] {
            if (!self) return;
            // The upgrade must come first, as FillGamerInfo only reads the record.
            // OnUpButtonClicked refreshes the buttons but not the texts, hence the second call.
            self->OnUpButtonClicked(n);
            self->FillGamerInfo();
        });
    }
    refreshUpButtons();
}

// Needs a gamer to be set. With 2 points and only the defense skill at the limit, the other three
// buttons show; with 0 points none do.
void Skills::refreshUpButtons() {
    const auto buttons = upButtons();
    for (int n = 1; n <= 4; ++n)
        setShown(buttons[static_cast<size_t>(n - 1)],
                 gamerDataCeo->unspent_skill_points >= 1 && skillOf(*gamerDataCeo, n) < kMaxSkill);
}

void Skills::SetupInfoButtons() {
    using Type = match::CEOSkillType;
    struct Info {
        engine::ui::Button* button;
        Type type;
    };
    for (const Info& info : {Info{attackInfoButton.get(), Type::HeroAttack},
                             Info{defenseInfoButton.get(), Type::HeroDefense},
                             Info{buildingDamageInfoButton.get(), Type::CoreAttack},
                             Info{buildingDefenseInfoButton.get(), Type::CoreDefense}}) {
        if (!info.button) continue;
        info.button->onClick.removeAllListeners();
        engine::Ref<Skills> self(this);
        // Copied because the list being looped over is gone by the time of a click, so the
        // listener cannot refer to it.
        const Type type = info.type;
        info.button->onClick.addListener([self, type] {
            if (self) self->onInfoButton(type);
        });
    }
}

void Skills::onInfoButton(match::CEOSkillType type) {
    // Without a popup the click does nothing.
    if (popup) popup->Init(type);
}

void Skills::OnUpButtonClicked(int skillNum) {
    if (!gamerDataCeo) return;
    DB::CGamer_Data_CeoDAO::upgradeSkill(*gamerDataCeo, skillNum);
    // The count is read after the upgrade: going from 1 point to 0 triggers the event, going from
    // 3 to 2 does not.
    if (gamerDataCeo->unspent_skill_points < 1)
        core::GameMode_EventManager::TriggerEvent(
            club::CEORefreshNotificationEvent(club::CEONotificationType::SKILL_POINTS, -1));
    // Spending the last point hides all four buttons, and reaching the limit hides just that
    // skill's.
    refreshUpButtons();
}

}  // namespace ui
