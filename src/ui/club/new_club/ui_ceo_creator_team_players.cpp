/*
 * Runs two screens that share one flow: an overview of the new club's gamers, and a small editor
 * for the names and country of one of them. A card's edit button switches off the overview's
 * controls, shows the editor and hands it a callback; when the editor commits or closes, that
 * callback redraws the card and switches the controls on again. The customise button leaves for
 * another scene instead, passing the gamer's id through a static member. Names go into the
 * biography as a field's editing ends, while a new country waits for the commit.
 */
#include "ui/club/new_club/ui_ceo_creator_team_players.h"

#include <utility>

#include "base/ui/gui_type.h"
#include "characters/customizer.h"
#include "characters/photocall.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/create_team_extras.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/store/typed_text.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Earlier listeners are dropped first, so binding twice does not make one click act twice. An
// empty action just clears the button, which is how RemoveInputListeners uses it.
void bind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    if (action) button->onClick.addListener(std::move(action));
}

// The event system's selected object, else the one it starts on.
engine::GameObject* selectedNow() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return nullptr;
    if (engine::GameObject* selected = events->currentSelectedGameObject()) return selected;
    return events->firstSelectedGameObject.get();
}

// The mouse and pad hand-over both screens share: the focus is remembered when the mouse comes
// into use and given back when it goes.
template <class Screen>
void handOver(Screen& screen, bool usingMouse, engine::GameObject* fallback) {
    // Repeated reports of the same device stop here; otherwise a second mouse report would
    // overwrite the remembered focus. Both screens start as using the mouse, so the first report
    // that matters is one for the pad.
    if (usingMouse == screen._usingMouse) return;
    if (usingMouse) {
        screen.UpdateLastSelected(selectedNow());
    } else {
        ConsoleUIManager* console = ConsoleUIManager::existing();
        // Focus is given back if no console screen is active or this one is the current one; a
        // screen lying under another must not take the focus from it. The flag below is updated
        // either way.
        const bool onTop = !console || !console->IsThereAnyActiveConsoleUI() ||
                           console->IsCurrentConsoleUI(&screen.gameObject());
        if (onTop)
            if (GameMode_GUIManager* manager = UI::Get())
                manager->SetFocus(screen._lastSelected ? screen._lastSelected.get() : fallback);
    }
    screen._usingMouse = usingMouse;
}

// Gamer and biography are matched by the same id. The result is null for a null gamer, silently,
// and for an id without a biography, with a logged error, so callers have to test it.
DB::CCharacter_BioPtr bioOf(const GamerPtr& gamer) {
    if (!gamer) return nullptr;
    auto bio = DB::DAO::Character_Bio->getByid(gamer->id);
    if (!bio)
        engine::Log::error("Gamer data id " + std::to_string(gamer->id) + " has no character bio");
    return bio;
}

// Keyboard focus moves only within one screen's canvas, so each screen takes it when it comes up.
void selectNow(engine::GameObject* target) {
    if (!target) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(target);
}

}  // namespace

// --- Card buttons ---

void UICEOTeamCreatorGamerBox::Init(UICEOCreatorTeamPlayers* creatorParent, GamerPtr gamer,
                                    UICEOCommonGamerAvatarBox* card) {
    _creatorParent = engine::Ref<UICEOCreatorTeamPlayers>(creatorParent);
    gamerDataCEO = std::move(gamer);
    avatarBox = engine::Ref<UICEOCommonGamerAvatarBox>(card);
    AddInputListeners();
}

void UICEOTeamCreatorGamerBox::AddInputListeners() {
    bind(editBasicButton, [this] { OnEditBasicButton(); });
    bind(customizeButton, [this] { OnCustomizeButton(); });
}

void UICEOTeamCreatorGamerBox::RemoveInputListeners() {
    bind(editBasicButton, nullptr);
    bind(customizeButton, nullptr);
}

void UICEOTeamCreatorGamerBox::OnEditBasicButton() {
    RemoveInputListeners();
    if (_creatorParent) _creatorParent->RemoveInputListeners();
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    manager->ShowGUI(GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC);
    CanvasLoader* loader = manager->GetGUI(GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC);
    // The screen is used only if it really is the editor; a failed cast gives null and Init is
    // skipped. The callback carries an engine reference to this card and tests it, as the card may
    // be gone by the time the editor finishes.
    if (auto* editor =
            loader ? dynamic_cast<UICEOCreatorTeamGamerEditBasic*>(loader->screen.get()) : nullptr)
        editor->Init(gamerDataCEO, [self = engine::Ref<UICEOTeamCreatorGamerBox>(this)] {
            if (self) self->OnFinishedCallback();
        });
}

// Undoes OnEditBasicButton: the card is filled again because names or country may have changed,
// then its own buttons, the focus and the overview's controls come back.
void UICEOTeamCreatorGamerBox::OnFinishedCallback() {
    if (avatarBox) avatarBox->Init(gamerDataCEO, 0);
    AddInputListeners();
    selectNow(editBasicButton ? &editBasicButton->gameObject() : nullptr);
    if (_creatorParent) _creatorParent->AddInputListeners();
}

void UICEOTeamCreatorGamerBox::OnCustomizeButton() {
    RemoveInputListeners();
    if (_creatorParent) _creatorParent->RemoveInputListeners();
    // The id is stored before the load, since LoadScene is given nothing but the scene type.
    if (gamerDataCEO) club::CEOState_CreateTeam_Extras::editingGamerId = gamerDataCEO->id;
    core::SceneLoader::LoadScene(core::SceneType::CEO_CUSTOMIZE_MENU);
}

// --- Overview ---

void UICEOCreatorTeamPlayers::FillData() {
    characters::Customizer::ResetRandomGenerator();
}

// Pairs gamer i with card i and button box i, stopping at the shortest of the three lists: with 5
// gamers, 6 cards and 4 button boxes, cards 0 to 3 are filled. Without a team the list becomes an
// empty vector rather than staying unset, which still counts as filled.
void UICEOCreatorTeamPlayers::fillCards() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    gamerDataList = team ? team->getAllGamerDataCeo() : std::vector<GamerPtr>{};
    const std::vector<GamerPtr>& gamers = *gamerDataList;
    for (size_t i = 0; i < avatarBoxes.size() && i < gamers.size() && i < avatarCreatorBoxes.size();
         ++i) {
        if (avatarBoxes[i]) avatarBoxes[i]->Init(gamers[i], static_cast<int>(i));
        if (avatarCreatorBoxes[i])
            avatarCreatorBoxes[i]->Init(this, gamers[i], avatarBoxes[i].get());
    }
}

void UICEOCreatorTeamPlayers::ShowData() {
    fillCards();
    AddInputListeners();
}

// Called when the screen is shown and again after an edit, so the next button's listener is
// removed before it is added; otherwise one click would send the next-step event twice. The two
// pad components may be absent and are then skipped.
void UICEOCreatorTeamPlayers::AddInputListeners() {
    if (auto* pad = gameObject().getComponent<ConsolePad>()) pad->SetConsolePadActive(true);
    if (auto* group = gameObject().getComponentInChildren<ConsolePadBoxShortcutsGroup>(true))
        group->SetConsolePadActive(true);
    if (nextButton) {
        nextButton->onClick.removeListener(this, &UICEOCreatorTeamPlayers::OnNextButton);
        nextButton->onClick.addListener(this, &UICEOCreatorTeamPlayers::OnNextButton);
    }
}

void UICEOCreatorTeamPlayers::RemoveInputListeners() {
    if (auto* pad = gameObject().getComponent<ConsolePad>()) pad->SetConsolePadActive(false);
    if (auto* group = gameObject().getComponentInChildren<ConsolePadBoxShortcutsGroup>(true))
        group->SetConsolePadActive(false);
    if (nextButton)
        nextButton->onClick.removeListener(this, &UICEOCreatorTeamPlayers::OnNextButton);
}

void UICEOCreatorTeamPlayers::OnNextButton() {
    if (core::GameMode_Base* mode = core::GM::Get())
        if (core::PlayerControllerBase* player = mode->Player())
            player->ManageEvent(std::make_shared<club::CEONewGame_NextStep>());
}

void UICEOCreatorTeamPlayers::GetFocus() {
    if (avatarBoxes.empty() || !avatarBoxes[0]) return;
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(&avatarBoxes[0]->gameObject());
}

// Remembers the target only if it is one of the cards. Anything else, such as the next button or
// null, leaves the earlier memory in place, and handOver then returns to that card.
void UICEOCreatorTeamPlayers::UpdateLastSelected(engine::GameObject* target) {
    for (const auto& card : avatarBoxes)
        if (card && target == &card->gameObject()) _lastSelected = engine::Ref(target);
}

void UICEOCreatorTeamPlayers::OnMouseDetected(bool usingMouse) {
    handOver(*this, usingMouse,
             avatarBoxes.empty() || !avatarBoxes[0] ? nullptr : &avatarBoxes[0]->gameObject());
}

// Started from onEnable, which may run before ShowData, so the list is filled here if nothing has
// set it yet. After a frame's wait the list may still be empty or start with a null gamer, and
// then no photo is requested. The photo's callback ignores its result.
engine::Routine UICEOCreatorTeamPlayers::retakeFirstPortrait() {
    if (!gamerDataList) fillCards();
    co_await engine::nextFrame();
    if (gamerDataList && !gamerDataList->empty() && gamerDataList->front())
        characters::Photocall::GetPhoto(
            gamerDataList->front()->id, [](auto) {}, true, false,
            characters::PhotocallPoseTypes::IDLE);
}

void UICEOCreatorTeamPlayers::onEnable() {
    startRoutine(retakeFirstPortrait());
    input::InputEventManager::OnMouseDetected.add(
        input::InputCallback<bool>::of(this, &UICEOCreatorTeamPlayers::OnMouseDetected));
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject(), [this] { GetFocus(); });
}

void UICEOCreatorTeamPlayers::onDisable() {
    // Removal names the same object and method pair that onEnable registered, so the two have to
    // be changed together.
    input::InputEventManager::OnMouseDetected.remove(
        input::InputCallback<bool>::of(this, &UICEOCreatorTeamPlayers::OnMouseDetected));
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
}

// --- Basic gamer editor ---

void UICEOCreatorTeamGamerEditBasic::Open() {
    UIScreenBase::Open();
    selectNow(nameInputField ? &nameInputField->gameObject() : nullptr);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UICEOCreatorTeamGamerEditBasic::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
    // Closed by Back: the overview gets its controls back as after a commit.
    if (auto callback = std::exchange(onFinishedCallback, nullptr)) callback();
}

// Prepares the editor for one gamer. The chosen country is dropped first, so a choice made for an
// earlier gamer cannot be committed to this one, and the country page is hidden in case it was
// left open.
void UICEOCreatorTeamGamerEditBasic::Init(GamerPtr gamer, std::function<void()> callback) {
    onFinishedCallback = std::move(callback);
    gamerDataCEO = std::move(gamer);
    selectedCountry = nullptr;
    HideCountry();
    ShowBasic();
    if (avatar && gamerDataCEO) avatar->Init(gamerDataCEO, 0);
    // Pairs each input field with the function that reads its starting text, so one loop can set
    // up the three. The nick field is read through GetName but written back to the biography's
    // Nick.
    const std::pair<engine::Ref<engine::ui::InputField>*,
                    std::string (*)(const DB::CGamer_Data_Ceo&)>
        fields[] = {{&nameInputField, &DB::CGamer_Data_CeoDAO::GetFirstName},
                    {&surnameInputField, &DB::CGamer_Data_CeoDAO::GetSurname},
                    {&nickInputField, &DB::CGamer_Data_CeoDAO::GetName}};
    for (const auto& [field, read] : fields) {
        engine::ui::InputField* input = field->get();
        if (!input) continue;
        input->characterLimit = kNameLimit;
        input->refusedCharacters = DB::kRefusedTypedCharacters;
        // Set without notifying, so that loading the current name does not count as an edit.
        if (gamerDataCEO) input->setTextWithoutNotify(read(*gamerDataCEO));
        input->onEndEdit.removeAllListeners();
        input->onEndEdit.addListener(this, &UICEOCreatorTeamGamerEditBasic::UpdateTextValues);
    }
    bind(changeCountryButton, [this] { OnChangeCountryButton(); });
    // The screen's own close also commits; the commit button does the same.
    if (closeButton) closeButton->onClick.addListener([this] { OnCommitChangesButton(); });
    bind(commitChangesButton, [this] { OnCommitChangesButton(); });
}

// One listener serves the three fields, so the text passed in does not tell which was edited; it
// is ignored, and the three are read and written together. Without a biography nothing is written.
void UICEOCreatorTeamGamerEditBasic::UpdateTextValues(const std::string&) {
    auto bio = bioOf(gamerDataCEO);
    if (!bio) return;
    auto textOf = [](const engine::Ref<engine::ui::InputField>& field) {
        return field ? field->text() : std::string();
    };
    bio->Name = DB::DbString(textOf(nameInputField));
    bio->Surname = DB::DbString(textOf(surnameInputField));
    bio->Nick = DB::DbString(textOf(nickInputField));
}

// The callback is set before the selector opens, so a choice cannot come back with nobody
// listening. OnChangeCountryClosedCallback later reverses the page switch made here.
void UICEOCreatorTeamGamerEditBasic::OnChangeCountryButton() {
    if (!countrySelector) return;
    countrySelector->onFinishedCallback =
        [this](DB::KYNConferences conference,
               const std::shared_ptr<DB::CCeo_List_Countries>& country) {
            OnChangeCountryClosedCallback(conference, country);
        };
    countrySelector->Init();
    countrySelector->Open();
    HideBasic();
    ShowCountry();
}

// Keeps the choice for the commit and previews it on the avatar card. A null country clears an
// earlier choice, so the commit then writes none, while the card keeps showing what it had.
void UICEOCreatorTeamGamerEditBasic::OnChangeCountryClosedCallback(
    DB::KYNConferences conference, const std::shared_ptr<DB::CCeo_List_Countries>& country) {
    selectedConference = conference;
    selectedCountry = country;
    SetTemporalCountry(country);
    HideCountry();
    ShowBasic();
}

void UICEOCreatorTeamGamerEditBasic::SetTemporalCountry(
    const std::shared_ptr<DB::CCeo_List_Countries>& country) {
    if (!country || !avatar) return;
    if (avatar->countryNameText)
        avatar->countryNameText->setText(core::LocaleManager::getLiteral(country->name.str()));
    if (avatar->countryImage)
        avatar->countryImage->sprite =
            widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(country));
}

void UICEOCreatorTeamGamerEditBasic::OnCommitChangesButton() {
    // Without a biography the country is not written, but the editor still closes and tells
    // the overview, which would otherwise stay without its controls.
    if (selectedCountry)
        if (auto bio = bioOf(gamerDataCEO)) bio->id_Country = selectedCountry->id;
    if (GameMode_GUIManager* manager = UI::Get())
        manager->DisableGUI(GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC);
    // The member is emptied before the call, so whichever of this method and CloseScreen comes
    // first runs the callback and the other finds none. That holds even if DisableGUI has already
    // led to CloseScreen.
    if (auto callback = std::exchange(onFinishedCallback, nullptr)) callback();
}

void UICEOCreatorTeamGamerEditBasic::ShowBasic() {
    show(basicContent, true);
}
void UICEOCreatorTeamGamerEditBasic::HideBasic() {
    show(basicContent, false);
}
void UICEOCreatorTeamGamerEditBasic::ShowCountry() {
    show(countryContent, true);
}
void UICEOCreatorTeamGamerEditBasic::HideCountry() {
    show(countryContent, false);
}

void UICEOCreatorTeamGamerEditBasic::UpdateLastSelected(engine::GameObject* target) {
    for (const auto* field : {&nameInputField, &surnameInputField, &nickInputField})
        if (*field && target == &(*field)->gameObject()) _lastSelected = engine::Ref(target);
}

void UICEOCreatorTeamGamerEditBasic::OnMouseDetected(bool usingMouse) {
    handOver(*this, usingMouse, nameInputField ? &nameInputField->gameObject() : nullptr);
}

void UICEOCreatorTeamGamerEditBasic::onEnable() {
    input::InputEventManager::OnMouseDetected.add(
        input::InputCallback<bool>::of(this, &UICEOCreatorTeamGamerEditBasic::OnMouseDetected));
}

void UICEOCreatorTeamGamerEditBasic::onDisable() {
    input::InputEventManager::OnMouseDetected.remove(
        input::InputCallback<bool>::of(this, &UICEOCreatorTeamGamerEditBasic::OnMouseDetected));
}

}  // namespace ui
