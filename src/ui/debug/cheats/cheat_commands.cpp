/*
 * Gives developer screens working buttons and labels without a screen class behind them. A button
 * looks up the cheats component on the current game mode at each click, so it holds no pointer
 * across a change of mode. A label turns its reading into text on enabling and on every update,
 * and touches the widget only when that text differs from what it last wrote.
 */
#include "ui/debug/cheats/cheat_commands.h"

#include "base/util/enum_util.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_game.h"
#include "core/scene/world_info_game_mode.h"
#include "debug/cheats/game_mode_cheats.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ui {

namespace {

constexpr const char* kNone = "-";

std::string orNone(std::string text) {
    return text.empty() ? kNone : text;
}

debug::GameMode_Cheats* cheats() {
    core::GameMode_Base* mode = core::GM::Get();
    // On the game mode's object, whether or not its start-up has run the component yet.
    return mode ? mode->gameObject().getComponent<debug::GameMode_Cheats>() : nullptr;
}

}  // namespace

void CheatCommandButton::onEnable() {
    auto* button = gameObject().getComponent<engine::ui::Button>();
    if (!button) return;
    // Removing first keeps a single binding if onEnable runs twice without an onDisable between;
    // otherwise one click would run the command twice.
    button->onClick.removeListener(this, &CheatCommandButton::Run);
    button->onClick.addListener(this, &CheatCommandButton::Run);
}

void CheatCommandButton::onDisable() {
    if (auto* button = gameObject().getComponent<engine::ui::Button>())
        button->onClick.removeListener(this, &CheatCommandButton::Run);
}

void CheatCommandButton::Run() {
    debug::GameMode_Cheats* component = cheats();
    if (!component) return;
    switch (command) {
        case Command::AddMoney:
            component->AddMoney();
            break;
        case Command::RemoveMoney:
            component->RemoveMoney();
            break;
        case Command::ShowFps:
            component->OpenFPS();
            break;
        case Command::HideFps:
            component->CloseFPS();
            break;
    }
}

// Only Money and Player go through the data pointer; the other readings are still produced when it
// is null.
std::string CheatValueLabel::textOf(Reading reading) {
    core::GameMode_DataManager* data = core::DM::Get();
    switch (reading) {
        case Reading::Version:
            return orNone(core::World_Info_GameMode::GetBuildVersion());
        case Reading::Money:
            return data ? core::LocaleManager::formatMoney(data->GetMoney(), 0) : kNone;
        case Reading::GameType:
            return std::string(enumNameView(core::GameMode_DataManager::getGameType()));
        case Reading::Scene: {
            // The loaded scene as it is named; an unknown name is no error here.
            engine::Scene* active = engine::Runtime::get().activeScene();
            return active ? orNone(active->name()) : kNone;
        }
        case Reading::GameId:
            return orNone(DB::SaveGame::GameID());
        case Reading::Player:
            return data ? orNone(data->GetPlayerName()) : kNone;
    }
    return kNone;
}

void CheatValueLabel::refresh() {
    auto* label = gameObject().getComponent<engine::ui::Text>();
    if (!label) return;
    std::string text = textOf(reading);
    // filled_ marks that a first write has happened: shown_ starts empty, so without the flag an
    // empty first text would count as already shown and leave the label's old content.
    if (filled_ && text == shown_) return;
    label->setPlainText(text);
    shown_ = std::move(text);
    filled_ = true;
}

}  // namespace ui
