#include "preview/story/story_preview.h"

#include <memory>

#include "base/story/story_types.h"
#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/screens/story_requests.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "preview/screen_preview.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/story/dialogue_phrase.h"
#include "ui/story/story_layouts.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_dialogue_box.h"
#include "ui/story/ui_knowledge_challenge_popups.h"
#include "ui/story/ui_task_results.h"
#include "ui/story/ui_time_left.h"
#include "ui/story/ui_tutorial_popup.h"
#include "ui/toolkit/layout_interpreter.h"

namespace vantaro {

namespace {

constexpr int kNewsGamer = 990002;

struct FixtureNews {
    const char* type;
    const char* title;
    const char* text;
    const char* icon;
};

constexpr FixtureNews kNews[] = {
    {"TEAM", "Night Owls top the Gold table", "Five wins in a row and the best defence.",
     "NotificationIcons/_ui_notification_event"},
    {"PLAYER", "Vex signs a two-year deal", "The mid laner stays with her club until 2020.", ""},
    {"TEAM", "<b>Red</b> Rockets promoted", "The club typed its own name; it shows as written.",
     "NotificationIcons/_ui_notification_signing"},
    {"STAFF", "New coach at Iron Wolves", "A former pro takes over the training sessions.",
     "NotificationIcons/_ui_notification_ceo_meeting"},
    {"PLAYER", "Lena returns from injury", "The support is back for the weekend's match.", ""},
    {"SEASON", "The new season starts on Monday", "Six divisions, one trophy each.",
     "NotificationIcons/_ui_notification_max_followers"},
    {"GAMES", "Patch changes the dragon", "Its buff now lasts a round longer.",
     "NotificationIcons/_ui_notification_skill_points"},
};

// A town character's two lines, then the player's two answers, as a conversation puts them on
// the talk screen.
constexpr const char* kCharacterLines[] = {"_story_talk_neighbour_1", "_story_talk_neighbour_2"};
constexpr const char* kAnswers[] = {"_story_talk_answer_join", "_story_talk_answer_later"};

void fillConversation(ui::UIDialogueNPC& talk) {
    if (!talk.dialoguesHolder || !talk.answerButtonsHolder) return;
    auto character = DB::DAO::Character_Bio->getByid(gamerToShow());
    for (const char* key : kCharacterLines) {
        engine::GameObject& line =
            toolkit::expand(layout::dialogueLineLayout(false), *talk.dialoguesHolder);
        ui::DialoguePhrase phrase(1, core::LocaleManager::getLiteral(key));
        phrase.SetLocutorBio(character);
        if (auto* box = line.getComponent<ui::UIDialogueBox>()) box->Initialize(phrase);
    }
    int id = 0;
    for (const char* key : kAnswers) {
        engine::GameObject& button =
            toolkit::expand(layout::dialogueAnswerLayout(), *talk.answerButtonsHolder);
        if (auto* answer = button.getComponent<ui::UIDialogueAnswer>()) {
            answer->answerId = ++id;
            if (answer->text) answer->text->setText(core::LocaleManager::getLiteral(key));
        }
    }
}

}  // namespace

std::vector<std::string> storyPreviewScreens() {
    std::vector<std::string> names;
    for (const layout::ScreenType& type : layout::storyScreenTypes())
        names.emplace_back(enumNameView(type.type));
    return names;
}

bool isStoryPreviewScreen(const std::string& name) {
    auto type = parseEnum<ui::GUIType>(name);
    return type && layout::storyScreenType(*type);
}

void addFixtureNews() {
    // The gamer of the player news.
    if (!DB::DAO::Character_Bio->getByid(kNewsGamer)) {
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = kNewsGamer;
        bio->Name = DB::DbString("Lena");
        bio->Nick = DB::DbString("Vex");
        bio->sex = 2;
        bio->age = 22;
        DB::DAO::Character_Bio->save(bio, false);
    }
    const float now = core::ScheduleManager::CurrentTime();
    int index = 0;
    for (const FixtureNews& fixture : kNews) {
        auto item = std::make_shared<DB::Ckyn_news_data>();
        item->news_type = DB::DbString(fixture.type);
        item->title_localized = DB::DbString(fixture.title);
        item->text_localized = DB::DbString(fixture.text);
        item->url_icon = DB::DbString(fixture.icon);
        item->date = now - 0.25f * static_cast<float>(index++);
        item->id_gamer = kNewsGamer;
        DB::DAO::kyn_news_data->save(item, true);
    }
}

bool openStoryPreview(const std::string& name) {
    auto type = parseEnum<ui::GUIType>(name);
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!type || !manager || !layout::loadStoryScreen(*type)) return false;
    ui::CanvasLoader* loader = manager->GetGUI(*type, "");
    ui::UIScreenBase* screen = loader ? loader->screen.get() : nullptr;
    switch (*type) {
        case ui::GUIType::ALERT_CHALLENGE:
            core::screens().open(
                core::ChallengeMetRequest{"_ui_knowledge_challenge_completed_message", 1500});
            break;
        case ui::GUIType::STATS_EMPTY:
            core::screens().open(core::EmptyStatRequest{core::PawnStats::Energy, nullptr});
            break;
        case ui::GUIType::WEB_NEWS:
            DB::DAO::Template_KYN_News->clear();
            DB::DAO::kyn_news_data->clear();
            addFixtureNews();
            manager->ShowGUI(*type);
            break;
        default:
            manager->ShowGUI(*type);
            break;
    }
    if (auto* knowledge = dynamic_cast<ui::UIKnowledgeChallengePopup*>(screen))
        knowledge->Init(250, "Friday 12 October", nullptr);
    if (auto* results = dynamic_cast<ui::UITaskResults*>(screen))
        results->SetResults(-3, 2, 1, 0, 90);
    if (auto* timeLeft = dynamic_cast<ui::UITimeLeft*>(screen)) timeLeft->SetTimeLeft(1.5f);
    if (auto* talk = dynamic_cast<ui::UIDialogueNPC*>(screen)) fillConversation(*talk);
    // The talents tutorial's first step, as the story shows it.
    if (auto* tutorial = dynamic_cast<ui::UITutorialPopup*>(screen)) {
        if (tutorial->titleText)
            tutorial->titleText->setText(
                core::LocaleManager::getLiteral("_ui_tutorial_talent_title"));
        if (tutorial->messageText)
            tutorial->messageText->setText(
                core::LocaleManager::getLiteral(tutorial->talentPointTooltips.front()));
    }
    return manager->IsScreenOpen(*type);
}

}  // namespace vantaro
