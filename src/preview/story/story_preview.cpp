/*
 * Opens one story screen by name and fills it with fixed sample values. openStoryPreview parses
 * the name to a screen type, loads its layout, fetches the screen from the GUI manager, shows it
 * and then fills it according to its C++ class. Two types open through requests to the screen
 * service that already carry their values. The news screen instead reads database tables, so those
 * are emptied and refilled before it is shown.
 */
#include "preview/story/story_preview.h"

#include <memory>
#include <vector>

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

// Id of the sample gamer that the news items refer to. It must stay the same in the bio and in the
// items, since id_gamer is what links them.
constexpr int kNewsGamer = 990002;

// A news item as the league writes it: its texts from the game's own news texts.
struct FixtureNews {
    const char* type;
    // Title and text are localisation keys, not display text; both are resolved with the same
    // labels.
    const char* title;
    const char* text;
    core::LocaleLabels labels;
    const char* icon;
};

// Built once, on the first call. The order matters: addFixtureNews dates the items by their
// position, so the first entry is the newest.
const std::vector<FixtureNews>& fixtureNews() {
    static const std::vector<FixtureNews> news = {
        {"TEAM",
         "_news_team_win_title_1",
         "_news_team_win_desc_1",
         {{"pro_team_npc_1", "Night Owls"}, {"pro_team_npc_2", "Iron Wolves"}},
         "NotificationIcons/_ui_notification_event"},
        {"PLAYER",
         "_news_club_renew_title_1",
         "_news_club_renew_desc_1",
         {{"pro_player_npc", "Vex"}, {"pro_team_npc", "Night Owls"}, {"player", "Alex"}},
         ""},
        {"TEAM",
         "_news_club_hire_title_1",
         "_news_club_hire_desc_1",
         {{"pro_team_npc", "Red Rockets"}, {"pro_player_npc", "Lena"}, {"player", "Sam"}},
         "NotificationIcons/_ui_notification_signing"},
        {"STAFF",
         "_news_staff_coach_title_1",
         "_news_staff_coach_desc_1",
         {{"pro_team_npc", "Iron Wolves"}, {"pro_team_coach", "Marta Vidal"}},
         "NotificationIcons/_ui_notification_ceo_meeting"},
        {"PLAYER",
         "_news_player_interview_title_1",
         "_news_player_interview_desc_1",
         {{"pro_player_npc", "Vex"}, {"pro_team_npc", "Night Owls"}},
         ""},
        {"SEASON",
         "_news_winner_1_title_1",
         "_news_winner_1_desc_1",
         {{"pro_team", "Night Owls"}},
         "NotificationIcons/_ui_notification_max_followers"},
        {"GAMES",
         "_news_player_rumour_title_1",
         "_news_player_rumour_desc_1",
         {{"pro_player_npc", "Lena"}, {"pro_team_npc", "Iron Wolves"}},
         "NotificationIcons/_ui_notification_skill_points"},
    };
    return news;
}

// A town character's two lines, then the player's two answers, as a conversation puts them on
// the talk screen.
constexpr const char* kCharacterLines[] = {"_story_talk_neighbour_1", "_story_talk_neighbour_2"};
// The position sets the answer id in fillConversation: the first key gets 1, the second 2.
constexpr const char* kAnswers[] = {"_story_talk_answer_join", "_story_talk_answer_later"};

// Expands one layout object per line and per answer under the screen's two holders. The holders
// are not emptied first, so it expects a freshly loaded screen.
void fillConversation(ui::UIDialogueNPC& talk) {
    // Both holders are needed before anything is added, so a talk screen never ends up with lines
    // but no answers.
    if (!talk.dialoguesHolder || !talk.answerButtonsHolder) return;
    // The speaker is the gamer chosen for all previews, looked up once and shared by both lines.
    auto character = DB::DAO::Character_Bio->getByid(gamerToShow());
    for (const char* key : kCharacterLines) {
        engine::GameObject& line =
            toolkit::expand(layout::dialogueLineLayout(false), *talk.dialoguesHolder);
        ui::DialoguePhrase phrase(1, core::LocaleManager::getLiteral(key));
        // The speaker goes into the phrase before Initialize, which is the only point where the
        // box receives it.
        phrase.SetLocutorBio(character);
        if (auto* box = line.getComponent<ui::UIDialogueBox>()) box->Initialize(phrase);
    }
    int id = 0;
    for (const char* key : kAnswers) {
        engine::GameObject& button =
            toolkit::expand(layout::dialogueAnswerLayout(), *talk.answerButtonsHolder);
        if (auto* answer = button.getComponent<ui::UIDialogueAnswer>()) {
            // Incremented before use, so ids start at 1 and not 0.
            answer->answerId = ++id;
            if (answer->text) answer->text->setText(core::LocaleManager::getLiteral(key));
        }
    }
}

}  // namespace

// Lists the enum names of the layout table's types, the same spelling that the two functions below
// parse.
std::vector<std::string> storyPreviewScreens() {
    std::vector<std::string> names;
    for (const layout::ScreenType& type : layout::storyScreenTypes())
        names.emplace_back(enumNameView(type.type));
    return names;
}

// Two tests: the name must be a GUIType, and that type must have a story layout. A valid screen
// type from elsewhere in the game gives false.
bool isStoryPreviewScreen(const std::string& name) {
    auto type = parseEnum<ui::GUIType>(name);
    return type && layout::storyScreenType(*type);
}

// Adds to whatever the news table already holds. A caller that wants only the sample items must
// clear the table first, as openStoryPreview does.
void addFixtureNews() {
    // The gamer of the player news.
    if (!DB::DAO::Character_Bio->getByid(kNewsGamer)) {
        // Created only when the id is free, so a repeated call reuses the existing gamer.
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
    using core::LocaleManager;
    for (const FixtureNews& fixture : fixtureNews()) {
        auto item = std::make_shared<DB::Ckyn_news_data>();
        item->news_type = DB::DbString(fixture.type);
        // The item stores the finished text with its labels filled in, not the key.
        item->title_localized =
            DB::DbString(LocaleManager::getLiteral(fixture.title, fixture.labels));
        item->text_localized =
            DB::DbString(LocaleManager::getLiteral(fixture.text, fixture.labels));
        item->url_icon = DB::DbString(fixture.icon);
        // Each item is a quarter unit older than the one before it: with the clock at 10, the
        // dates run 10, 9.75, 9.5 and so on down to 8.5 for the seventh.
        item->date = now - 0.25f * static_cast<float>(index++);
        item->id_gamer = kNewsGamer;
        DB::DAO::kyn_news_data->save(item, true);
    }
}

bool openStoryPreview(const std::string& name) {
    auto type = parseEnum<ui::GUIType>(name);
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    // The order of the tests matters: the type is dereferenced only once it is known to have
    // parsed, and nothing is loaded without a manager.
    if (!type || !manager || !layout::loadStoryScreen(*type)) return false;
    ui::CanvasLoader* loader = manager->GetGUI(*type, "");
    // May be null when there is no loader or no screen. The casts further down then give null too,
    // and the filling is skipped.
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
            // Clears the templates and all news of the running data, so the screen shows only the
            // sample items. This has to come before ShowGUI for the rows to exist when the screen
            // opens.
            DB::DAO::Template_KYN_News->clear();
            DB::DAO::kyn_news_data->clear();
            addFixtureNews();
            manager->ShowGUI(*type);
            break;
        default:
            manager->ShowGUI(*type);
            break;
    }
    // From here the screen is filled by its class and not by its type, so types that share a class
    // get the same values.
    if (auto* knowledge = dynamic_cast<ui::UIKnowledgeChallengePopup*>(screen)) {
        // Without a running calendar the game's start date stands in for today, so the deadline
        // can still be shown.
        const core::GameDate today = core::ScheduleManager::Instance
                                         ? core::ScheduleManager::Instance->CurrentDate()
                                         : core::GameDate::startDate();
        knowledge->Init(250, core::LocaleManager::formatDateLong(today.addDays(11)), nullptr);
    }
    if (auto* results = dynamic_cast<ui::UITaskResults*>(screen))
        results->SetResults(-3, 2, 1, 0, 90);
    if (auto* timeLeft = dynamic_cast<ui::UITimeLeft*>(screen)) timeLeft->SetTimeLeft(1.5f);
    if (auto* talk = dynamic_cast<ui::UIDialogueNPC*>(screen)) fillConversation(*talk);
    // The talents tutorial's first step, as the story shows it.
    if (auto* tutorial = dynamic_cast<ui::UITutorialPopup*>(screen)) {
        if (tutorial->titleText)
            tutorial->titleText->setText(
                core::LocaleManager::getLiteral("_ui_tutorial_talent_title"));
        // Uses the first tooltip key, so talentPointTooltips must hold at least one entry.
        if (tutorial->messageText)
            tutorial->messageText->setText(
                core::LocaleManager::getLiteral(tutorial->talentPointTooltips.front()));
    }
    // Asks the manager instead of assuming success: a screen that loaded but did not open gives
    // false.
    return manager->IsScreenOpen(*type);
}

}  // namespace vantaro
