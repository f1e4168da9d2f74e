/*
 * Fills the competitions tab of the in-game web from the league tables. A click on a division
 * button travels through the menu to the parent tab, while the league page resolves this season's
 * league from a type and a region, stores it and hands it to its panels. The toggle and dropdown
 * handlers work from that stored type and league, so the page's Init has to run before them.
 * Buttons and rows can be filled again, which is why their click listeners are cleared before new
 * ones are added. Missing data mostly leaves blank texts or hidden rows.
 */
#include "ui/club/web/web_competitions.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "league/kyn_team_inscriber.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/console/pad_support.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_playoff.h"
#include "ui/framework/widgets/league_results.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

using core::LocaleManager;
using DB::KYNConferences;
using DB::KYNLeagueType;

// Fully transparent, so a place marker outside the zones stays active but shows nothing.
constexpr engine::Color kNoZone{0, 0, 0, 0};

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

int clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    return club ? club->TeamId() : 0;
}

// Gives the focus to the object unless it has it already.
void focusOn(engine::GameObject* target) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !target || manager->GetFocus() == target) return;
    manager->SetFocus(target);
}

// A type without an entry in the icon table gives a null sprite, and callers assign it as it is,
// which also replaces an icon left from an earlier fill.
std::shared_ptr<const engine::ui::Sprite> leagueIconOf(KYNLeagueType type) {
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto found = icons.find(type);
    return found != icons.end() ? namedSprite(found->second.path) : nullptr;
}

std::string money(int cash) {
    return LocaleManager::formatMoney(static_cast<float>(cash), 0);
}

// Rows go into a scroll list's content when the container is one.
engine::GameObject* rowsContainer(engine::GameObject* container) {
    if (!container) return nullptr;
    // A list counts only once its content is set; otherwise the container itself takes the rows,
    // as with the plain column of the standings layout.
    if (auto* list = container->getComponent<toolkit::ScrollListRows>(); list && list->content)
        return list->content.get();
    return container;
}

// Takes the placeholder row the layout holds away.
void dropPlaceholder(engine::GameObject* container) {
    // Only the first child goes, so this has to run while the placeholder is still the first one
    // and no real row has taken its place.
    if (!container || container->transform().children().empty()) return;
    engine::GameObject& placeholder = container->transform().children().front()->gameObject();
    placeholder.setActive(false);
    engine::destroy(&placeholder);
}

}  // namespace

// Divides as floats, since integer division would give 0 for a rate below one: 7 wins in 9 games
// become 0.7777, then 77.78 with two decimals. Below one game the caller's text is returned and
// nothing is divided by zero.
std::string winRateText(int wins, int games, const char* none) {
    if (games < 1) return none;
    return LocaleManager::formatNumber(
               static_cast<float>(wins) / static_cast<float>(games) * 100.0f, 2) +
           "%";
}

// --- Menu ---

void UICEOWEBCompetitionsMenuLeague::Init(KYNLeagueType leagueType, bool inscribed,
                                          UICEOWebCompetitionsMenu& parent) {
    type = leagueType;
    uiParent = engine::Ref<UICEOWebCompetitionsMenu>(&parent);
    if (leagueIcon) leagueIcon->sprite = leagueIconOf(type);
    setShown(inscribedImage.get(), inscribed);
    if (engine::ui::Button* button = leagueButton.get()) {
        // Init can run again on the same button; without the clearing one click would be reported
        // several times.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOWEBCompetitionsMenuLeague::onClickLeague);
    }
    auto rewards = league::KYNTournamentInfo::getRewardsForLeagueType(type);
    // The labels take the first three rewards in the order the lookup returns them. A shorter list
    // or a null entry leaves a label blank, so two rewards give an empty bronze label.
    engine::Ref<engine::ui::Text> labels[] = {goldReward, silverReward, bronzeReward};
    for (size_t i = 0; i < 3; ++i)
        setPlainText(labels[i], i < rewards.size() && rewards[i] ? money(rewards[i]->cash) : "");
}

void UICEOWEBCompetitionsMenuLeague::onClickLeague() {
    if (UICEOWebCompetitionsMenu* parent = uiParent.get()) parent->onSelectCompetition(type);
}

std::vector<UICEOWEBCompetitionsMenuLeague*> UICEOWebCompetitionsMenu::buttons() const {
    return {BronzeLeague.get(),   SilverLeague.get(),  GoldLeague.get(),
            PlatinumLeague.get(), DiamondLeague.get(), ChallengerLeague.get()};
}

void UICEOWebCompetitionsMenu::Init(UICEOWebCompetitions& parent) {
    uiParent = engine::Ref<UICEOWebCompetitions>(&parent);
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto team = club ? club->KynTeam() : nullptr;
    // The division's place among the six buttons; -1 for none.
    int own = -1;
    // Without a club, a team or a division name that parses, own stays -1 and no button gets the
    // club's mark. Otherwise it is the distance from Bronze: a division two enum values above it
    // gives 2, the third button.
    if (team)
        if (auto division = parseEnum<KYNLeagueType>(team->current_division.str(), true))
            own = static_cast<int>(*division) - static_cast<int>(KYNLeagueType::LeagueBronze);
    const std::vector<UICEOWEBCompetitionsMenuLeague*> all = buttons();
    for (size_t i = 0; i < all.size(); ++i) {
        // The button at index i gets the enum value i steps after LeagueBronze, so buttons() and
        // the enum have to keep the same order without gaps.
        const auto type = static_cast<KYNLeagueType>(static_cast<int>(KYNLeagueType::LeagueBronze) +
                                                     static_cast<int>(i));
        if (all[i]) all[i]->Init(type, own == static_cast<int>(i), *this);
    }
    if (!gamepad()) return;
    // The lower bound keeps -1 from indexing the vector; that case and 0 both end at Bronze.
    UICEOWEBCompetitionsMenuLeague* focused =
        own >= 1 && own < static_cast<int>(all.size()) ? all[own] : BronzeLeague.get();
    if (focused && focused->leagueButton) focusOn(&focused->leagueButton->gameObject());
}

void UICEOWebCompetitionsMenu::onSelectCompetition(KYNLeagueType type) {
    if (UICEOWebCompetitions* parent = uiParent.get()) parent->OpenLeague(type);
}

void UICEOWebCompetitionsMenu::GetFocus() {
    if (BronzeLeague && BronzeLeague->leagueButton)
        focusOn(&BronzeLeague->leagueButton->gameObject());
}

// --- Information block ---

void UICEOWebCompetitionsTeamInfo::Init(const DB::Ckyn_league_data& league) {
    const KYNLeagueType type =
        parseEnum<KYNLeagueType>(league.type.str(), true).value_or(static_cast<KYNLeagueType>(0));
    const std::string typeName = enumName(type);
    if (competitionimage) competitionimage->sprite = leagueIconOf(type);
    setText(competitionNameText, league::KYNTournamentInfo::getLeagueName(type));

    // Calendar and prizes are looked up by type alone, not by region, so the block stays right
    // when the page switches to another region.
    auto days = DB::DAO::KYN_Calendar->fillByleague_type(typeName);
    // Only the first calendar row sets the hour, and the cast drops any fraction: 20 reads
    // "20:00". An empty calendar leaves the label blank.
    setPlainText(hourText,
                 days.empty() || !days.front()
                     ? std::string()
                     : std::to_string(static_cast<int>(days.front()->first_match_hour)) + ":00");
    // The distinct weekdays in row order, joined with "-".
    std::vector<std::string> weekdays;
    // The search keeps a weekday with several rows from appearing twice: Saturday, Sunday,
    // Saturday gives two entries.
    for (const auto& day : days)
        if (day &&
            std::find(weekdays.begin(), weekdays.end(), day->day_of_week.str()) == weekdays.end())
            weekdays.push_back(day->day_of_week.str());
    std::string joined;
    for (const std::string& day : weekdays) {
        if (!joined.empty()) joined += "-";
        // The text keys are in lower case: "Monday" is looked up as "_ui_common_monday". The
        // unsigned char parameter matters because tolower is undefined for negative char values.
        std::string lower = day;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        joined += LocaleManager::getLiteral("_ui_common_" + lower);
    }
    setPlainText(daysText, joined);

    auto rewards = DB::DAO::KYN_League_Rewards->fillBytype(typeName);
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
        return a && b && a->min_pos < b->min_pos;
    });
    // Labels are reset first, because there may be fewer rewards than labels and the block may
    // still show another league. Three rewards for five labels leave two with kNoPrize; rewards
    // beyond the last label are not shown.
    for (auto& label : rewardsText)
        setPlainText(label, kNoPrize);
    for (size_t i = 0; i < rewards.size() && i < rewardsText.size(); ++i)
        if (rewards[i]) setPlainText(rewardsText[i], money(rewards[i]->cash));
}

// --- Standings ---

void UICEOWebCompetitionsStandingTeam::Init(const DB::Ckyn_team_data& team,
                                            const DB::Ckyn_league_team& standing, int place,
                                            engine::Color placeColor, engine::Color background,
                                            bool /*rotate*/) {
    // Kept for the click handler, which reads it when the row is pressed, so a reused row opens
    // the team it shows now.
    teamId = team.id.get();
    if (auto* backdrop = getComponent<engine::ui::Image>()) backdrop->color = background;
    if (posImage) {
        posImage->gameObject().setActive(true);
        posImage->color = placeColor;
    }
    setPlainText(posText, std::to_string(place) + ".");
    setPlainText(pointsText, std::to_string(standing.ranking_score));
    // Club names may be the player's: plain text.
    setPlainText(nameText, DB::Ckyn_team_dataDAO::getTeamName(team));
    setPlainText(gamesText, std::to_string(standing.games_played));
    setPlainText(winsText, std::to_string(standing.wins));
    setPlainText(defeatsText, std::to_string(standing.defeats));
    setPlainText(roundsWinText, std::to_string(standing.rounds_win));
    setPlainText(roundsLoseText, std::to_string(standing.rounds_lose));
    setPlainText(roundsDiferenceText, std::to_string(standing.rounds_win - standing.rounds_lose));
    widgets::requestTeamEmblem(team, teamImage.get());
    setPlainText(winrateText, winRateText(standing.wins, standing.games_played, "0%"));
    setShown(playerTeamImage, teamId == clubTeamId());
    if (countryImage)
        countryImage->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(team.id_country));
    rowbutton = engine::Ref<engine::ui::Button>(getComponent<engine::ui::Button>());
    if (engine::ui::Button* button = rowbutton.get()) {
        // Reused rows pass here once per fill; old listeners would make one click open the screen
        // repeatedly.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOWebCompetitionsStandingTeam::OnRowClicked);
    }
}

void UICEOWebCompetitionsStandingTeam::OnRowClicked() {
    core::screens().open(core::StackedRivalTeamRequest{teamId});
}

void UICEOWebCompetitionsStanding::addRows(size_t count) {
    engine::GameObject* container = rowsContainer(parent.get());
    if (!container || !rowTemplate) return;
    engine::ui::Selectable* previous = nullptr;
    // Only the missing rows are made, so the table grows to the longest league shown and keeps its
    // rows for later fills.
    while (teamBoxes.size() < count) {
        engine::GameObject* copy = rowTemplate.instantiate(container->transform());
        auto* row =
            copy ? copy->getComponentInChildren<UICEOWebCompetitionsStandingTeam>(true) : nullptr;
        // Without this exit the loop would not end, since a copy lacking the row component does
        // not raise the size.
        if (!row) return;
        teamBoxes.emplace_back(row);
        auto* selectable = copy->getComponent<engine::ui::Selectable>();
        if (gamepad() && selectable) console_pad::chainBelow(previous, *selectable);
        if (selectable) previous = selectable;
    }
}

void UICEOWebCompetitionsStanding::Init(const DB::Ckyn_league_data& league) {
    auto teams = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league.id, -1);
    auto standings = DB::DAO::kyn_league_team->fillByidLeague(league.id);
    // Done once: on a later fill the first child is a real row that teamBoxes still refers to, and
    // dropping it would break the table.
    if (!firstFillDone_) {
        dropPlaceholder(rowsContainer(parent.get()));
        firstFillDone_ = true;
    }
    addRows(teams.size());

    // A name that does not parse leaves this empty, and an empty optional equals neither Bronze
    // nor Challenger, so both zones stay in use.
    const auto type = parseEnum<KYNLeagueType>(league.type.str(), true);
    const int zone = league::KYNTeamInscriber::TEAMS_CHANGE_DIVISION;
    const bool bronze = type == KYNLeagueType::LeagueBronze;
    const bool challenger = type == KYNLeagueType::LeagueChallenger;
    // Nothing lies above Challenger or below Bronze, so the zone on that side shrinks to no rows.
    const int promotion = challenger ? 0 : zone;
    const int relegation = bronze ? 0 : zone;
    GameMode_GUIManager* manager = UI::Get();
    const engine::Color up = manager ? manager->GetGUIColor("positive_result") : kNoZone;
    const engine::Color down = manager ? manager->GetGUIColor("negative_result") : kNoZone;

    const int count = static_cast<int>(teams.size());
    for (int i = 0; i < count && i < static_cast<int>(teamBoxes.size()); ++i) {
        UICEOWebCompetitionsStandingTeam* row = teamBoxes[i].get();
        if (!row || !teams[i]) continue;
        auto standing = std::find_if(standings.begin(), standings.end(), [&](const auto& s) {
            return s && s->idTeam == teams[i]->id.get();
        });
        // A team without a standings record has no numbers to show; its row is hidden, not
        // removed, so a later fill can use it.
        if (standing == standings.end()) {
            row->gameObject().setActive(false);
            continue;
        }
        // With 10 teams and a zone of, say, 2, indexes 0 and 1 are up, while 10 - 8 = 2 and 10 - 9
        // = 1 put indexes 8 and 9 down. In a league too short for both zones promotion wins,
        // because it is tested first.
        const engine::Color place = i < promotion ? up : (count - i <= relegation ? down : kNoZone);
        row->gameObject().setActive(true);
        row->Init(*teams[i], **standing, i + 1, place,
                  i % 2 == 0 ? kWebFirstRowColor : kWebSecondRowColor, false);
    }
    // Rows left over from a longer league would otherwise keep showing its teams.
    for (size_t i = teams.size(); i < teamBoxes.size(); ++i)
        if (teamBoxes[i]) teamBoxes[i]->gameObject().setActive(false);
    setShown(promotionBox, !challenger);
    setShown(demotionBox, !bronze);
    if (gamepad()) GetFocus();
}

void UICEOWebCompetitionsStanding::GetFocus() {
    if (!teamBoxes.empty() && teamBoxes.front()) focusOn(&teamBoxes.front()->gameObject());
}

// --- League page ---

DB::Ckyn_league_dataPtr UICEOWebCompetitionsPanels::seasonLeague(KYNLeagueType leagueType,
                                                                 const std::string& conference) {
    core::GameMode_DataManager* data = core::DM::Get();
    const int season = data ? data->getCurrentSeason() : 0;
    const std::string typeName = enumName(leagueType);
    // Both columns are compared as text with enum names, so the conference has to be spelled as
    // enumName gives it.
    for (const auto& row : DB::DAO::kyn_league_data->fillByedition(season))
        if (row && row->type.str() == typeName && row->conference.str() == conference) return row;
    return nullptr;
}

void UICEOWebCompetitionsPanels::Init(KYNLeagueType leagueType) {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    const KYNConferences clubConference = club ? club->TeamConference() : KYNConferences::Global;
    const int value = static_cast<int>(leagueType);
    KYNConferences region = KYNConferences::Global;
    // Types 0 to 4 use the club's own region and type 5 one of two continental sides; other values
    // stay Global. A club from asia_oceania thus gets asia_oceania for type 3 and Cont_America for
    // type 5, while both European regions get Cont_Europe.
    if (value >= 0 && value <= 4) {
        region = clubConference;
    } else if (value == 5) {
        region = clubConference == KYNConferences::america ||
                         clubConference == KYNConferences::asia_oceania
                     ? KYNConferences::Cont_America
                     : KYNConferences::Cont_Europe;
    }
    type = leagueType;
    league = seasonLeague(type, enumName(region));
    // A missing league is only logged; the page goes on with a null league and an empty table.
    if (!league)
        engine::Log::warning("No league of type " + enumName(type) + " this season in " +
                             enumName(region));
    setText(currentRoundText, DB::Ckyn_league_dataDAO::getCurrentRoundText(type));
    if (league && competitionInfo) competitionInfo->Init(*league);

    struct Wiring {
        engine::ui::Toggle* toggle;
        void (UICEOWebCompetitionsPanels::*handler)(bool);
    };
    for (const Wiring& wiring :
         {Wiring{standingToggle.get(), &UICEOWebCompetitionsPanels::onStandingToggle},
          Wiring{resultsToggle.get(), &UICEOWebCompetitionsPanels::onResultToggle},
          Wiring{playoffToggle.get(), &UICEOWebCompetitionsPanels::onPlayoffToggle}}) {
        if (!wiring.toggle) continue;
        wiring.toggle->onValueChanged.removeAllListeners();
        engine::Ref<UICEOWebCompetitionsPanels> self(this);
        auto handler = wiring.handler;
        wiring.toggle->onValueChanged.addListener([self, handler](bool on) {
            if (self) (self.get()->*handler)(on);
        });
    }

    checkConferenceDropdown(type);
    // Global has no entry in the dropdown, so the league found above supplies its own conference
    // name.
    if (region == KYNConferences::Global) {
        if (league)
            conferenceSelected(league->conference.str());
        else
            fillLeagueInfo();
    } else if (countryDropdown) {
        // The fill is called directly, so the page does not depend on the dropdown announcing this
        // selection.
        countryDropdown->setSelectedValue(enumName(region));
        fillLeagueInfo();
    } else {
        fillLeagueInfo();
    }

    setShown(standingToggle.get(), false);
    core::GameMode_DataManager* data = core::DM::Get();
    if (!data || !data->isSeasonActive()) {
        setShown(standingToggle.get(), false);
        setShown(resultsToggle.get(), false);
    }
}

// Offers the regions that Init resolves for the same type ranges, so the limits in both places
// have to change together. Types outside them leave nothing to choose and hide the dropdown.
void UICEOWebCompetitionsPanels::checkConferenceDropdown(KYNLeagueType leagueType) {
    std::vector<KYNConferences> regions;
    const int value = static_cast<int>(leagueType);
    if (value >= 0 && value <= 4)
        regions = {KYNConferences::east_europe, KYNConferences::west_europe,
                   KYNConferences::america, KYNConferences::asia_oceania};
    else if (value == 5)
        regions = {KYNConferences::Cont_America, KYNConferences::Cont_Europe};
    UICEODropdown* dropdown = countryDropdown.get();
    if (!dropdown) return;
    if (regions.empty()) {
        dropdown->gameObject().setActive(false);
        return;
    }
    std::vector<DataOption> options;
    // The enum name is the option's value; it comes back through the listener and is what
    // seasonLeague compares with the table.
    for (KYNConferences region : regions)
        options.push_back(
            {enumName(region), nullptr, league::KYNTournamentInfo::getConferenceName(region)});
    dropdown->gameObject().setActive(true);
    dropdown->Init(options);
    if (dropdown->onDropdownChanged) {
        engine::Ref<UICEOWebCompetitionsPanels> self(this);
        dropdown->onDropdownChanged->addListener([self](const std::string& value) {
            if (self) self->conferenceSelected(value);
        });
    }
}

// Replaces the stored league. Without one for that region it becomes null, and the table is
// emptied instead of keeping the former region's teams.
void UICEOWebCompetitionsPanels::conferenceSelected(const std::string& conf) {
    league = seasonLeague(type, conf);
    fillLeagueInfo();
}

void UICEOWebCompetitionsPanels::closePanels() {
    setShown(standingPanel.get(), false);
    setShown(resultsPanel.get(), false);
    setShown(playoffPanel.get(), false);
}

void UICEOWebCompetitionsPanels::fillLeagueInfo() {
    closePanels();
    setShown(playoffToggle.get(), false);
    // The toggles are set silently and the standings handler is then called once by hand. With
    // notifications the handlers could run in the middle of the reset; the direct call also opens
    // the table when there is no toggle.
    if (engine::ui::Toggle* standings = standingToggle.get()) {
        standings->gameObject().setActive(true);
        standings->setIsOnWithoutNotify(true);
        if (resultsToggle) resultsToggle->setIsOnWithoutNotify(false);
        if (playoffToggle) playoffToggle->setIsOnWithoutNotify(false);
    }
    onStandingToggle(true);
    if (playoffToggle && static_cast<int>(type) != 1) playoffToggle->setInteractable(false);
}

void UICEOWebCompetitionsPanels::onStandingToggle(bool value) {
    // Changing a toggle can also report the one switched off. Ignoring false leaves the work to
    // the one switched on, in whichever order the calls come.
    if (!value) return;
    closePanels();
    setShown(standingPanel.get(), true);
    // Without a league the table stays empty.
    if (standingPanel) {
        DB::Ckyn_league_data none;
        standingPanel->Init(league ? *league : none);
    }
}

void UICEOWebCompetitionsPanels::onResultToggle(bool value) {
    if (!value) return;
    closePanels();
    setShown(resultsPanel.get(), true);
    if (resultsPanel && league) resultsPanel->Init(*league);
}

void UICEOWebCompetitionsPanels::onPlayoffToggle(bool value) {
    if (!value) return;
    closePanels();
    setShown(playoffPanel.get(), true);
    if (playoffPanel && league) playoffPanel->Init(*league);
}

// The focus moves only while the standings are selected; with another panel open nothing changes.
void UICEOWebCompetitionsPanels::GetFocus() {
    if (standingToggle && standingToggle->isOn() && standingPanel) standingPanel->GetFocus();
}

}  // namespace ui
