/*
 * Presents two line-ups before a match and leads the player through numbered animation steps. Init
 * stores the line-ups and writes the labels, and the buttons then set the animator's step. The
 * animation answers with named events that reveal buttons, write the talking text or trigger the
 * core's animation. Finishing and skipping end the same way: the stored line-ups are handed to the
 * match simulator screen, which replaces this one.
 */
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"

#include <utility>

#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/league/teams.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "input/input_event_manager.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

// Checks the whole hierarchy, so a button under a hidden parent does not count even if it is
// active itself.
bool usable(const engine::Ref<engine::ui::Button>& button) {
    return button && button->interactable() && button->enabled() &&
           button->gameObject().activeInHierarchy();
}

bool selected(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events && button && events->currentSelectedGameObject() == &button->gameObject();
}

// The button just shown takes the focus when the focus is on nothing shown (the button pressed
// last hid itself), so Return and the pad's accept lead on.
void takeFocusIfLost(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events || !usable(button)) return;
    engine::GameObject* focused = events->currentSelectedGameObject();
    if (!focused || !focused->activeInHierarchy())
        events->setSelectedGameObject(&button->gameObject());
}

// Without a team the name is blanked, but the power is still written because it comes separately.
void writeTeam(const engine::Ref<engine::ui::Text>& nameText,
               const engine::Ref<engine::ui::Text>& powerText, const DB::Ckyn_team_dataPtr& team,
               int winPower) {
    // A club's name is typed by its player: shown as plain text.
    if (nameText) nameText->setPlainText(team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : "");
    if (powerText) powerText->setText(std::to_string(winPower));
}

void writeLineUp(const std::vector<engine::Ref<engine::ui::Text>>& nickTexts,
                 const std::vector<engine::Ref<engine::ui::Text>>& heroTexts,
                 const std::vector<DB::CGamer_Data_CeoPtr>& gamers,
                 const std::vector<match::HeroPick>& picks) {
    // Runs over the longer of the two label lists, not over the gamers. With five labels and three
    // gamers, the labels at index 3 and 4 are emptied and hidden; gamers beyond the labels are not
    // shown.
    for (size_t index = 0; index < nickTexts.size() || index < heroTexts.size(); ++index) {
        const DB::CGamer_Data_CeoPtr gamer = index < gamers.size() ? gamers[index] : nullptr;
        DB::CCeo_List_HeroesPtr hero;
        // Heroes are matched by gamer id, so picks may come in a different order from the gamers.
        // If an id appears twice, the last pick wins.
        for (const auto& pick : picks)
            if (gamer && pick.idGamer == gamer->id.get()) hero = pick.hero;
        if (index < nickTexts.size() && nickTexts[index]) {
            nickTexts[index]->setPlainText(gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : "");
            nickTexts[index]->gameObject().setActive(gamer != nullptr);
        }
        if (index < heroTexts.size() && heroTexts[index]) {
            heroTexts[index]->setText(hero ? core::LocaleManager::getLiteral(hero->loca_name.str())
                                           : "");
            heroTexts[index]->gameObject().setActive(hero != nullptr);
        }
    }
}

}  // namespace

// Names come from the simulator's shared match data, while line-ups and powers come from Init.
// Without match data the names are blank and the rest is still written.
void UICEOTutorialMatch::showTeams() {
    const match::CEOMatchDataPtr& data = match::KYNMatchSimulator::matchData;
    writeTeam(myTeamText, myPowerText, data ? data->myTeam : nullptr, myWP);
    writeTeam(rivalTeamText, rivalPowerText, data ? data->rivalTeam : nullptr, rivalWP);
    writeLineUp(myNickTexts, myHeroTexts, myGamers, myHeroes);
    writeLineUp(rivalNickTexts, rivalHeroTexts, rivalGamers, rivalHeroes);
}

// Takes the lists by value and moves them into the fields, which must all be set before showTeams
// reads them. startMatch later passes these same fields on.
void UICEOTutorialMatch::Init(std::vector<DB::CGamer_Data_CeoPtr> _myGamers,
                              std::vector<match::HeroPick> _myHeroes,
                              std::vector<DB::CGamer_Data_CeoPtr> _rivalGamers,
                              std::vector<match::HeroPick> _rivalHeroes, int _myWP, int _rivalWP) {
    myGamers = std::move(_myGamers);
    myHeroes = std::move(_myHeroes);
    rivalGamers = std::move(_rivalGamers);
    rivalHeroes = std::move(_rivalHeroes);
    myWP = _myWP;
    rivalWP = _rivalWP;
    showTeams();
}

void UICEOTutorialMatch::onEnable() {
    UIScreenBase::onEnable();
    if (talkingText) talkingText->setText("");
    if (nextStepButton) {
        // Removing before adding keeps one listener however often the screen is enabled; with two,
        // a click would advance twice. Only this screen's own listener is removed, so others on
        // the button survive.
        nextStepButton->onClick.removeListener(this, &UICEOTutorialMatch::onNextStep);
        nextStepButton->onClick.addListener(this, &UICEOTutorialMatch::onNextStep);
    }
    if (talkingContinueButton) {
        talkingContinueButton->onClick.removeListener(this, &UICEOTutorialMatch::onTalkingContinue);
        talkingContinueButton->onClick.addListener(this, &UICEOTutorialMatch::onTalkingContinue);
    }
    if (finishButton) {
        finishButton->onClick.removeListener(this, &UICEOTutorialMatch::onFinishButton);
        finishButton->onClick.addListener(this, &UICEOTutorialMatch::onFinishButton);
    }
    if (skipButton) {
        skipButton->onClick.removeListener(this, &UICEOTutorialMatch::onSkipButton);
        skipButton->onClick.addListener(this, &UICEOTutorialMatch::onSkipButton);
    }
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        console->ActivateTutorial();
        // The console manager keeps this callback and may run it after the screen is gone, hence
        // the Ref and its test.
        engine::Ref<UICEOTutorialMatch> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->focusButtons();
        });
    }
}

void UICEOTutorialMatch::onDisable() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing()) console->DeactivateTutorial();
    UIScreenBase::onDisable();
}

void UICEOTutorialMatch::focusButtons() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // The loop does not stop at the first match. If several usable buttons are unselected, each is
    // focused in turn and the last in this order keeps the focus.
    for (const auto* button : {&nextStepButton, &skipButton, &talkingContinueButton, &finishButton})
        if (usable(*button) && !selected(*button)) manager->SetFocus(&(*button)->gameObject());
}

// Plays the given step and leaves the field pointing at the following one: a call with 3 sets
// "Step" to 3 and stores 4.
void UICEOTutorialMatch::ShowTutorialStep(int _tutorialStep) {
    tutorialStep = _tutorialStep;
    if (anim) anim->setInteger("Step", _tutorialStep);
    tutorialStep = _tutorialStep + 1;
}

void UICEOTutorialMatch::onNextStep() {
    ShowTutorialStep(tutorialStep);
}

// Passes over one step: with 4 stored, this plays 5 and leaves 6, where the next button would play
// 4 and leave 5.
void UICEOTutorialMatch::onTalkingContinue() {
    ShowTutorialStep(tutorialStep + 1);
}

// Maps event names sent by the animation to methods. The strings must equal the names used there,
// so renaming a method alone changes nothing. Returns true when handled here; other names go to
// the base.
bool UICEOTutorialMatch::receiveAnimationEvent(const std::string& operation) {
    if (operation == "AnimEnableNextStepButton") {
        AnimEnableNextStepButton();
    } else if (operation == "AnimDisableTalkingButton") {
        AnimDisableTalkingButton();
    } else if (operation == "AnimDisableCanvas") {
        AnimDisableCanvas();
    } else if (operation == "AnimTypingStep01") {
        AnimTypingStep01();
    } else if (operation == "AnimTypingStep11") {
        AnimTypingStep11();
    } else if (operation == "AnimCoreExplosion") {
        AnimCoreExplosion();
    } else {
        return UIScreenBase::receiveAnimationEvent(operation);
    }
    return true;
}

void UICEOTutorialMatch::AnimEnableNextStepButton() {
    setShown(nextStepButton, true);
    setShown(skipButton, true);
    // Comes after the buttons are shown, since a hidden button cannot take the focus.
    takeFocusIfLost(nextStepButton);
}

void UICEOTutorialMatch::AnimDisableTalkingButton() {
    if (talkingText) talkingText->setText("");
    setShown(talkingContinueButton, false);
    setShown(nextStepButton, false);
}

void UICEOTutorialMatch::AnimDisableCanvas() {
    // Only the first two canvases on each side are changed; shorter lists and empty entries are
    // skipped.
    for (size_t index = 0; index < 2; ++index)
        for (auto* canvases : {&leftTopCanvas, &rightTopCanvas})
            if (index < canvases->size() && (*canvases)[index])
                (*canvases)[index]->overrideSorting = false;
}

// Step 01 ends by revealing the continue button and step 11 the finish button, so the text decides
// how the player moves on.
void UICEOTutorialMatch::AnimTypingStep01() {
    if (talkingText) talkingText->setText("");
    startRoutine(TypingText(talkingText,
                            core::LocaleManager::getLiteral("_ui_ceo_tip_tutorial_match_0"),
                            talkingContinueButton));
}

void UICEOTutorialMatch::AnimTypingStep11() {
    if (talkingText) talkingText->setText("");
    startRoutine(TypingText(talkingText,
                            core::LocaleManager::getLiteral("_ui_ceo_tip_tutorial_match_11"),
                            finishButton));
}

void UICEOTutorialMatch::AnimCoreExplosion() {
    if (coreAnim) coreAnim->setTrigger("DEAD");
}

// The parameters are held by value because the routine is suspended for a second, and references
// to the caller's temporaries would dangle by then. The text is written in one go; it is the
// button that arrives late.
engine::Routine UICEOTutorialMatch::TypingText(engine::Ref<engine::ui::Text> label,
                                               std::string _text,
                                               engine::Ref<engine::ui::Button> _button) {
    if (label) label->setText(_text);
    co_await engine::seconds(1.0f);
    setShown(_button, true);
    // On a pad the focus always moves to the new button. With other input it moves only if nothing
    // visible holds it.
    if (input::InputEventManager::IsGamePadControlled() && _button && !selected(_button))
        if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(&_button->gameObject());
    takeFocusIfLost(_button);
}

void UICEOTutorialMatch::onFinishButton() {
    startMatch();
}

void UICEOTutorialMatch::onSkipButton() {
    startMatch();
}

// Swaps this screen for the simulator. Without a screen manager it returns before anything is
// closed, so the tutorial stays up.
void UICEOTutorialMatch::startMatch() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // Kept before the screen goes: closing it destroys this component at the end of the frame.
    auto gamers = myGamers;
    auto heroes = myHeroes;
    auto rivals = rivalGamers;
    auto rivalPicks = rivalHeroes;
    int mine = myWP, theirs = rivalWP;
    manager->DisableGUI(GUIType::CEO_TUTORIAL_MATCH);
    manager->ShowGUI(GUIType::CEO_MATCH_SIMULATOR);
    if (core::SoundManager* sound = core::SoundManager::existing())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    // Fetched after ShowGUI so that the simulator's loader can be there. If its screen is missing
    // or of another type, Init is skipped and the line-ups are dropped.
    CanvasLoader* loader = manager->GetGUI(GUIType::CEO_MATCH_SIMULATOR);
    if (auto* simulator =
            dynamic_cast<UICEOMatchSimulator*>(loader ? loader->screen.get() : nullptr))
        simulator->Init(std::move(gamers), std::move(heroes), std::move(rivals),
                        std::move(rivalPicks), mine, theirs);
}

}  // namespace ui
