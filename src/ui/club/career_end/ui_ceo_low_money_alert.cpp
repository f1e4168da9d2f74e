/*
 * Shows the board's advice on the club's money and closes through the continue button. ShowData
 * reads the current advice type, picks its texts from a table and asks for the emblem. Init brings
 * the amount separately. Both call showAvailableMoney, so the total includes the amount whichever
 * of the two runs last.
 */
#include "ui/club/career_end/ui_ceo_low_money_alert.h"

#include <memory>

#include "base/events/base_event.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

using core::LocaleManager;

// One row per advice: literal keys for subject and message, and whether the box with the granted
// amount is shown.
struct AdviceTexts {
    club::LowMoneyAdvise advice;
    const char* subject;
    const char* message;
    bool grantShown;
};

// None has no row, so for it ShowData leaves the texts and the box untouched. A new advice needs a
// row here to get its own text.
constexpr AdviceTexts kAdviceTexts[] = {
    {club::LowMoneyAdvise::GiveMoney, "ceo_alert_finances_give_money_title",
     "ceo_alert_finances_give_money_desc", true},
    {club::LowMoneyAdvise::Advise, "ceo_alert_finances_first_advice_title",
     "ceo_alert_finances_first_advice_desc", false},
    {club::LowMoneyAdvise::GameOver, "ceo_alert_finances_second_advice_title",
     "ceo_alert_finances_second_advice_desc", false},
    {club::LowMoneyAdvise::LowConfidence, "ceo_alert_objective_low_title",
     "ceo_alert_objective_low_desc", false},
};

}  // namespace

void UICEOLowMoneyAlert::ShowData() {
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    adviseType = finances ? finances->GetCurrentAdviseType() : club::LowMoneyAdvise::None;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The club's name is typed by the player: shown as plain text.
    setPlainText(teamNameText, team ? team->TeamName() : std::string());
    // The emblem shows once it has arrived: no white square before, or when there is none.
    setShown(teamImage.get(), false);
    if (team)
        team->GetTeamSprite(
            [self = engine::Ref<UICEOLowMoneyAlert>(this)](int, DB::LeagueSpritePtr logo) {
                auto sprite = widgets::toSprite(logo);
                // The image is touched only if the screen and the image still exist when the
                // emblem arrives and a sprite came with it.
                if (!self || !self->teamImage || !sprite) return;
                self->teamImage->sprite = sprite;
                setShown(self->teamImage.get(), true);
            });
    for (const AdviceTexts& texts : kAdviceTexts) {
        if (texts.advice != adviseType) continue;
        setText(subjectText, LocaleManager::getLiteral(texts.subject));
        setText(messageText, LocaleManager::getLiteral(texts.message));
        setShown(echelonsMoneyBox, texts.grantShown);
    }
    showAvailableMoney();
    if (continueButton) {
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener(this, &UICEOLowMoneyAlert::OnContinueButton);
    }
}

void UICEOLowMoneyAlert::Init(float moneyAmount) {
    // Kept in the field so that a later ShowData still adds the same amount.
    _moneyAmount = moneyAmount;
    setText(echelonsMoneyText, LocaleManager::formatMoneyShort(moneyAmount, 0));
    showAvailableMoney();
}

void UICEOLowMoneyAlert::showAvailableMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    // The grant is added to the current balance: 50000 in hand and 20000 granted shows 70000.
    // GetMoney must therefore not include the grant yet, or it would count twice.
    const float money = data ? data->GetMoney() : 0.0f;
    setText(availableMoneyText, LocaleManager::formatMoneyShort(money + _moneyAmount, 0));
}

void UICEOLowMoneyAlert::OnContinueButton() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

}  // namespace ui
