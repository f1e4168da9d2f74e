/*
 * Takes the player's name, typed or generated, and hands control to whoever registered the finish
 * callback. Each edit passes through CheckInputField, which enables the finish button only for a
 * usable name, and onFinish tests the text again before it runs the callback. FillData rearms the
 * screen but keeps the callback. The owner then reads the trimmed text with GetInputFieldText,
 * which has to happen while the field still exists.
 */
#include "ui/frontend/creator/ui_character_creator_name.h"

#include "base/util/extensions.h"
#include "core/names/gamer_generator.h"
#include "core/player/player_controller_base.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/random_names.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/store/typed_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "ui/console/console_pad_shortcuts.h"

namespace ui {

namespace {

constexpr const char* kWhiteSpace = " \t\r\n\f\v";

}  // namespace

bool isUsableName(const std::string& text) {
    return text.find_first_not_of(kWhiteSpace) != std::string::npos;
}

// Cuts from the first to the last character that is not white space and leaves inner spaces alone.
// For two spaces, "Ana" and a tab, first is 2 and last is 4, so the length is 4 - 2 + 1 = 3.
std::string trimmedName(const std::string& text) {
    size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of white space only must stop here, since substr with npos as its start throws
    // std::out_of_range.
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

void UICharacterCreatorPanelName::FillData() {
    // Allows the callback to run once more for this opening.
    finished_ = false;
    if (engine::ui::Button* button = finishButton.get()) {
        button->setInteractable(false);
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelName::onFinish);
    }
    if (engine::ui::Button* button = addNameButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelName::OnClickAddName);
    }
    if (engine::ui::Button* button = backButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelName::onClickBack);
    }
    // No platform served gives a user name.
    if (engine::ui::InputField* field = nameInputField.get()) {
        field->refusedCharacters = DB::kRefusedTypedCharacters;
        field->onValueChanged.removeAllListeners();
        field->onValueChanged.addListener(this, &UICharacterCreatorPanelName::CheckInputField);
        field->setTextWithoutNotify("");
    }
    // The field was cleared without notifying, so the check is called by hand to bring the button
    // and its pad shortcut in line with the empty text.
    CheckInputField("");
}

void UICharacterCreatorPanelName::CheckInputField(const std::string& value) {
    engine::ui::Button* button = finishButton.get();
    if (!button) return;
    bool usable = isUsableName(value);
    button->setInteractable(usable);
    if (auto* shortcut = button->gameObject().getComponentInChildren<ConsolePadShortcuts>(true))
        shortcut->gameObject().setActive(usable);
}

void UICharacterCreatorPanelName::OnClickAddName() {
    int bioId = core::PlayerControllerBase::GetPlayerId();
    DB::CCharacter_BioPtr bio = DB::DAO::Character_Bio->getByid(bioId);
    core::GamerGenerator& names = core::GamerGenerator::Instance();
    // Sex 1 takes a male name; other values, and a missing bio row, take a female one.
    std::string name = bio && bio->sex == 1 ? names.GenerateRandomMaleName(-1, false)
                                            : names.GenerateRandomFemaleName(-1, false);
    // Uses setText rather than setTextWithoutNotify, so that the change listener can enable the
    // finish button for the generated name.
    if (engine::ui::InputField* field = nameInputField.get()) field->setText(name);
}

void UICharacterCreatorPanelName::SetFinishButtonCallback(OnCallback callback) {
    finish_ = std::move(callback);
}

// Does nothing without a callback, and leaves finished_ unset, so a press before
// SetFinishButtonCallback does not use up the single run. Without an input field the name check is
// skipped.
void UICharacterCreatorPanelName::onFinish() {
    if (finished_ || !finish_) return;
    if (engine::ui::InputField* field = nameInputField.get(); field && !isUsableName(field->text()))
        return;
    finished_ = true;
    // Runs a copy, so a callback that registers a new one does not destroy the function being
    // executed.
    OnCallback callback = finish_;
    callback();
}

std::string UICharacterCreatorPanelName::GetInputFieldText() const {
    engine::ui::InputField* field = nameInputField.get();
    return field ? trimmedName(field->text()) : std::string();
}

void UICharacterCreatorPanelName::onClickBack() {
    core::ScreenService& service = core::screens();
    service.close(GUIType::CHARACTER_CREATOR_TALENTS);
    service.open(GUIType::CHARACTER_CREATION);
    service.close(GUIType::CHARACTER_CREATION_NAME);
}

namespace {

template <class Table>
std::string firstShuffledName(Table& table) {
    // Shuffles a copy, which keeps the order of the rows returned by fill() unchanged. A null
    // first row gives an empty name, as an empty table does.
    auto rows = table.fill();
    if (!rows || rows->empty()) return "";
    auto names = *rows;
    core::Extensions::Shuffle(names);
    return names.front() ? names.front()->name.str() : "";
}

}  // namespace

std::string UICharacterCreatorPanelName::GenerateRandomMaleName() const {
    return firstShuffledName(*DB::DAO::Randonmatic_Human_Names_Male);
}

std::string UICharacterCreatorPanelName::GenerateRandomFemaleName() const {
    return firstShuffledName(*DB::DAO::Randonmatic_Human_Names_Females);
}

}  // namespace ui
