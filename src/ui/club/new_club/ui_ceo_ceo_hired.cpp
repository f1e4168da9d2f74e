/*
 * Shows the news that the player was hired as CEO and moves the career on when Next is pressed.
 * FillData sets the texts, the photo and the button, while the effects component reveals the page
 * in timed steps. A press goes from the screen to the effects, which hide the page, delete the
 * photo and then send the flow event. Both classes take the photo's path from ceoHiredPhotoPath,
 * so loading and deleting refer to the same file.
 */
#include "ui/club/new_club/ui_ceo_ceo_hired.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/save/save_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/framework/widgets/news_box.h"

namespace ui {

namespace {

constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 512;

// Gives an empty name when there is no game mode or no player, so the news can still be filled.
std::string playerName() {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    return player ? player->GetPlayerName() : std::string();
}

}  // namespace

std::string ceoHiredPhotoPath() {
    return (engine::Paths::persistentData() / kCeoHiredPhotoName).string();
}

// --- Effects ---

void UICEOCEOHiredEffects::onEnable() {
    // Hidden on every enable, before the routine starts, so the reveal begins from an empty page.
    // Unset parts are skipped.
    for (engine::GameObject* part : {buttonGo.get(), leagueStairs.get(), yourPosition.get()})
        if (part) part->setActive(false);
    for (auto& shield : leagueShields)
        if (shield) shield->setActive(false);
    startRoutine(Animation());
}

engine::Routine UICEOCEOHiredEffects::Animation() {
    co_await engine::seconds(kStairsDelay);
    if (leagueStairs) leagueStairs->setActive(true);
    co_await engine::seconds(kShieldsDelay);
    // The wait follows each entry, even an unset one, so the rhythm depends on the list's length:
    // three entries take three steps, and kPositionDelay comes on top.
    for (auto& shield : leagueShields) {
        if (shield) shield->setActive(true);
        co_await engine::seconds(kShieldStep);
    }
    co_await engine::seconds(kPositionDelay);
    if (yourPosition) yourPosition->setActive(true);
    if (buttonGo) buttonGo->setActive(true);
}

void UICEOCEOHiredEffects::OnNextButton() {
    DelayOnNextButton();
}

void UICEOCEOHiredEffects::DelayOnNextButton() {
    // The button stays pressable while the page hides: a second press sends nothing more.
    if (nextStarted_) return;
    nextStarted_ = true;
    startRoutine(NextRoutine());
}

engine::Routine UICEOCEOHiredEffects::NextRoutine() {
    if (auto* animator = gameObject().getComponent<engine::ui::Animator>())
        animator->setTrigger("Hide");
    // Gives the hide animation time to play before the flow moves on.
    co_await engine::seconds(kHideWait);
    if (DB::ISaveDataManager* saves = DB::SaveDataManager::Instance())
        saves->DeleteFile(ceoHiredPhotoPath());
    core::GameMode_Base* mode = core::GM::Get();
    // Sent last, after the photo is gone. Without a game mode or player the page is hidden but no
    // event follows.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEONewGame_NextStep>());
}

// --- Screen ---

void UICEOCEOHired::FillData() {
    if (engine::ui::Button* button = nextButton.get()) {
        // Cleared first so that filling the screen again does not leave two listeners for one
        // press.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCEOHired::OnNextButton);
    }
    UICEOCommonNewsBox* box = newsBox.get();
    if (!box) return;
    const core::LocaleLabels labels{{"player_name", playerName()}};
    box->Init(core::LocaleManager::getLiteral("_ui_ceohired_title", labels),
              core::LocaleManager::getLiteral("_ui_ceohired_description", labels));
    std::shared_ptr<engine::Texture> photo;
    if (DB::ISaveDataManager* saves = DB::SaveDataManager::Instance())
        photo = saves->LoadPhoto(ceoHiredPhotoPath(), kPhotoWidth, kPhotoHeight);
    // The texts are already set by now, so a missing photo costs the news its image and nothing
    // else.
    if (!photo) {
        if (box->newsImage) box->newsImage->setEnabled(false);
        engine::Log::warning("screen_presentacion_CEO image not found --> presentation skipped?");
        return;
    }
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = kCeoHiredPhotoName;
    sprite->texture = photo;
    if (box->newsImage) box->newsImage->setEnabled(true);
    box->SetPhoto(sprite);
}

void UICEOCEOHired::OnNextButton() {
    if (auto* effects = gameObject().getComponent<UICEOCEOHiredEffects>())
        effects->DelayOnNextButton();
}

}  // namespace ui
