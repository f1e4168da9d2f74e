/*
 * Builds the starting roster and weighs its salaries against the sponsor's budget. A click on a
 * position box opens the selection panel, and the chosen candidate comes back through
 * UICEOCreatorTeamGamers::OnClickSelectGamer, which fills the box of that position and tells the
 * wizard. Default and random teams take the same route through DoAutoLineup. The boxes' gamerData
 * is the shared state: the average and the spent sum are recomputed from it after a selection.
 * RefreshTotalBudget must have stored a sponsor with a positive salary budget before a random team
 * can be drawn.
 */
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"

#include <algorithm>
#include <charconv>

#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/recruit_balance.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "match/ceo_game_info.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;

namespace {

// Positions are numbered from 1 to this value, while the box list is indexed from 0.
constexpr int kPositions = 5;
// The level of a default gamer's recomputed contract: the skills' mean minus this.
constexpr float kDefaultLevelOffset = 42;

void setText(engine::ui::Text* text, const std::string& value) {
    if (text) text->setText(value);
}

DB::Ckyn_team_memberPtr contractOf(const DB::CGamer_Data_Ceo& gamer) {
    return DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
}

// Team id 0 in the contract marks a free agent. A gamer with no contract at all does not count as
// one, so it is never offered or drawn.
bool isFreeAgent(const DB::CGamer_Data_Ceo& gamer) {
    auto contract = contractOf(gamer);
    return contract && contract->id_team == 0;
}

}  // namespace

float creatorGamerSalary(const DB::CGamer_Data_Ceo& gamer) {
    auto contract = contractOf(gamer);
    return contract ? contract->salary : 0;
}

// --- Position box ---

void UICEOCreatorTeamGamersBox::Init(UICEOCreatorTeamGamers* owner, int position) {
    teamGamers = engine::Ref<UICEOCreatorTeamGamers>(owner);
    naturalPosition = position;
    EmptyGamer();
    if (thisButton) {
        thisButton->onClick.removeAllListeners();
        thisButton->onClick.addListener(this, &UICEOCreatorTeamGamersBox::OnClickGamer);
    }
    // Must follow EmptyGamer, as the average is taken from the boxes' gamerData. While the owner
    // initializes its boxes in turn, the figure is final only after the last one.
    if (owner) owner->UpdateTeamAverage();
}

// Clears this box only. The average and the budget are not refreshed here, so the caller has to
// see to that.
void UICEOCreatorTeamGamersBox::EmptyGamer() {
    gamerData = nullptr;
    if (emptyBox) emptyBox->setActive(true);
    if (filledBox) filledBox->gameObject().setActive(false);
    setText(salaryText.get(), "");
}

void UICEOCreatorTeamGamersBox::SetSelectedGamer(const DB::CGamer_Data_CeoPtr& gamer) {
    // Without a card to show, the gamer is not stored either, so such a box adds nothing to the
    // average or the spending.
    if (!filledBox) return;
    gamerData = gamer;
    filledBox->gameObject().setActive(true);
    filledBox->Init(gamer, 0);
    setText(salaryText.get(),
            gamer ? LocaleManager::formatMoney(creatorGamerSalary(*gamer), 0) : std::string());
    if (emptyBox) emptyBox->setActive(false);
    // Both refreshes walk the boxes' gamerData, so they have to come after it is assigned above.
    if (teamGamers) {
        teamGamers->UpdateTeamAverage();
        teamGamers->RefreshRemainingBudjet();
    }
}

void UICEOCreatorTeamGamersBox::OnClickGamer() {
    if (teamGamers) teamGamers->OnClickGamer(naturalPosition);
}

// --- Candidate ---

void UICEOCreatorTeamGamerInfo::Init(UICEOCreatorTeamGamerSelectionPanel* panel,
                                     const DB::CGamer_Data_CeoPtr& candidate) {
    selectionPanel = engine::Ref<UICEOCreatorTeamGamerSelectionPanel>(panel);
    gamer = candidate;
    if (card) card->Init(candidate, 0);
    if (candidate)
        setText(salaryText.get(), LocaleManager::formatMoney(creatorGamerSalary(*candidate), 0));
    if (selectButton) {
        selectButton->onClick.removeAllListeners();
        selectButton->onClick.addListener(this, &UICEOCreatorTeamGamerInfo::OnClickSelect);
    }
    // The candidate's own flag image is preferred, with the card's as fallback. This runs after
    // the card's Init, so the sprite set here is the one that stays; a gamer without a bio gets
    // none.
    engine::ui::Image* flag = countryImage ? countryImage.get() : nullptr;
    if (!flag && card) flag = card->countryImage.get();
    if (flag && candidate) {
        auto bio = DB::DAO::Character_Bio->getByid(candidate->id.get());
        flag->sprite =
            bio ? widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(bio->id_Country))
                : nullptr;
    }
}

void UICEOCreatorTeamGamerInfo::OnClickSelect() {
    if (selectionPanel) selectionPanel->OnClickSelectGamer(gamer);
}

// --- Selection panel ---

void UICEOCreatorTeamGamerSelectionPanel::Open(UICEOCreatorTeamGamers* owner, int position) {
    uiTeamGamers = engine::Ref<UICEOCreatorTeamGamers>(owner);
    setText(positionText.get(), match::CEOGameInfo::GetPositionName(position));
    if (closeButton) {
        closeButton->onClick.removeAllListeners();
        closeButton->onClick.addListener(this, &UICEOCreatorTeamGamerSelectionPanel::Close);
    }
    // The query returns everyone with this natural position, including gamers under contract with
    // a team, so those are removed before boxes are made.
    availableGamers = DB::DAO::Gamer_Data_Ceo->fillBynatural_position(position);
    std::erase_if(availableGamers, [](const auto& gamer) { return !isFreeAgent(*gamer); });
    // Boxes from an earlier opening may remain if the panel was opened again without Close; they
    // would otherwise mix with the new position's candidates.
    for (auto& box : gamerBoxInstanceList)
        if (box) engine::destroy(&box->gameObject());
    gamerBoxInstanceList.clear();
    // Each opening starts with the filter at 0, which shows everyone, so the new boxes need no
    // filtering pass. The listener is added after the reset, so this registration does not react
    // to it.
    if (UICEODropdown* filter = averageFilter.get()) {
        filter->Init();
        selectedAverage = 0;
        filter->setSelectedValue("0");
        filter->onDropdownChanged->addListener(
            this, &UICEOCreatorTeamGamerSelectionPanel::OnAveragesChanged);
    }
    engine::GameObject* container = gamerBoxContainer.get();
    if (container && gamerBoxModel) {
        for (const auto& gamer : availableGamers) {
            engine::GameObject* copy = gamerBoxModel.instantiate(container->transform());
            auto* box =
                copy ? copy->getComponentInChildren<UICEOCreatorTeamGamerInfo>(true) : nullptr;
            if (!box) continue;
            box->Init(this, gamer);
            // The copy is switched on only once Init has filled it. The list entry is what Close
            // and Updatefilters use to reach the box later.
            copy->setActive(true);
            gamerBoxInstanceList.emplace_back(box);
        }
    }
    gameObject().setActive(true);
}

void UICEOCreatorTeamGamerSelectionPanel::Close() {
    for (auto& box : gamerBoxInstanceList)
        if (box) engine::destroy(&box->gameObject());
    gamerBoxInstanceList.clear();
    gameObject().setActive(false);
}

void UICEOCreatorTeamGamerSelectionPanel::OnClickSelectGamer(const DB::CGamer_Data_CeoPtr& gamer) {
    // The reference points into the candidate box that was clicked, and Close destroys that box,
    // so the gamer must be handed on first.
    if (uiTeamGamers) uiTeamGamers->OnClickSelectGamer(gamer);
    Close();
}

void UICEOCreatorTeamGamerSelectionPanel::OnAveragesChanged(const std::string& text) {
    engine::Log::info("OnAveragesChanged -> " + text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "70" gives 70, while "70+", an empty text or an overflowing
    // value gives 0, which turns the filter off.
    selectedAverage = error == std::errc() && end == text.data() + text.size() ? value : 0;
    Updatefilters();
}

void UICEOCreatorTeamGamerSelectionPanel::Updatefilters() {
    for (auto& box : gamerBoxInstanceList)
        if (box) UpdateBoxVisibility(*box);
}

// Shows a box if its gamer's average lies in a band of ten starting at the selected value, upper
// end excluded: 70 shows 70 and 79.5 but not 80. A selection outside 1 to 100, or a box without a
// gamer, is not filtered and stays visible.
void UICEOCreatorTeamGamerSelectionPanel::UpdateBoxVisibility(UICEOCreatorTeamGamerInfo& box) {
    bool shown = true;
    if (selectedAverage >= 1 && selectedAverage <= 100 && box.gamer) {
        float average = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(box.gamer, true);
        shown = average >= static_cast<float>(selectedAverage) &&
                average < static_cast<float>(selectedAverage + 10);
    }
    box.gameObject().setActive(shown);
}

// --- Reveal of the second page ---

void UICEOCreatorTeamGamersScreenEffects::onEnable() {
    // All parts are hidden before the routine starts, so each time the component is enabled the
    // reveal plays from the beginning.
    for (engine::GameObject* part :
         {TeamInfoPanel.get(), SponsorPanel.get(), GamersPanel.get(), NextButton.get()})
        if (part) part->setActive(false);
    startRoutine(Reveal());
}

// Waits a frame before each panel, the first included, so nothing appears in the frame of
// enabling. The next button comes together with the gamers, which keeps the player from moving on
// before the page is complete.
engine::Routine UICEOCreatorTeamGamersScreenEffects::Reveal() {
    co_await engine::nextFrame();
    if (TeamInfoPanel) TeamInfoPanel->setActive(true);
    co_await engine::nextFrame();
    if (SponsorPanel) SponsorPanel->setActive(true);
    co_await engine::nextFrame();
    if (GamersPanel) GamersPanel->setActive(true);
    if (NextButton) NextButton->setActive(true);
}

// --- Roster step ---

UICEOCreatorTeamGamersScreenEffects* UICEOCreatorTeamGamers::effects() const {
    // The effects component sits on the wizard's object, not on this one. The result is null
    // without a wizard or that component, and callers must check it.
    UICEOCreatorTeam* wizard = creatorTeam.get();
    return wizard ? wizard->gameObject().getComponent<UICEOCreatorTeamGamersScreenEffects>()
                  : nullptr;
}

void UICEOCreatorTeamGamers::Init(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    if (autoGamersButton) {
        autoGamersButton->onClick.removeAllListeners();
        autoGamersButton->onClick.addListener(this, &UICEOCreatorTeamGamers::OnClickAutoGamers);
    }
    // Index 0 becomes position 1, index 4 position 5. A missing box still uses up its number. This
    // has to precede the default lineup, since a box's Init empties it.
    for (size_t i = 0; i < gamersBox.size(); ++i)
        if (gamersBox[i]) gamersBox[i]->Init(this, static_cast<int>(i) + 1);
    setText(totalbudgetText.get(), "");
    setText(remainingbudgetText.get(), "");
    const GamerList defaults = FetchTutorialDefaultTeam();
    DoAutoLineup(defaults);
    for (const auto& gamer : defaults) {
        // The level is the mean skill less the offset, cut to a whole number: skills 60, 70, 80
        // and 73 average 70.75, which gives 28.75 and so level 28.
        float level = (gamer->Skill1 + gamer->Skill2 + gamer->Skill3 + gamer->Skill4) * 0.25f -
                      kDefaultLevelOffset;
        DB::CCeo_List_Init_Teams_DataDAO::calculeSalary(*gamer, DB::truncToInt(level));
    }
}

void UICEOCreatorTeamGamers::OnClickGamer(int position) {
    if (auto* screenEffects = effects())
        if (screenEffects->TeamInfoPanel) screenEffects->TeamInfoPanel->setActive(false);
    if (gamerSelectionPanel) gamerSelectionPanel->Open(this, position);
}

// Common entry for a hand-picked gamer and for each member of an automatic lineup. The first box
// with the gamer's natural position takes it, replacing its previous gamer; if no box matches,
// nothing changes and the wizard is not told.
void UICEOCreatorTeamGamers::OnClickSelectGamer(const DB::CGamer_Data_CeoPtr& gamer) {
    // Done before the null check, so the information panel hidden by OnClickGamer returns even
    // when no gamer was passed.
    if (auto* screenEffects = effects())
        if (screenEffects->TeamInfoPanel) screenEffects->TeamInfoPanel->setActive(true);
    if (!gamer) return;
    for (auto& box : gamersBox) {
        if (!box || box->naturalPosition != gamer->natural_position) continue;
        box->SetSelectedGamer(gamer);
        if (creatorTeam) creatorTeam->OnSelectedGamer(gamer);
        return;
    }
}

void UICEOCreatorTeamGamers::OnClickAutoGamers() {
    GamerList team = FetchSuitableRandomTeam();
    // An empty result means that no full team could be drawn, and the current lineup is left
    // alone.
    if (!team.empty()) DoAutoLineup(team);
}

// Default rows whose gamer cannot be found are skipped, so the list may be shorter than the table.
// Unlike the random draw, this does not check for free agents.
GamerList UICEOCreatorTeamGamers::FetchTutorialDefaultTeam() {
    GamerList gamers;
    for (const auto& row : *DB::DAO::Ceo_List_Gamer_Default->fill())
        if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(row->gamerId)) gamers.push_back(gamer);
    return gamers;
}

GamerList UICEOCreatorTeamGamers::FetchSuitableRandomTeam() {
    // Written as a negated comparison so that a NaN budget is refused along with zero and negative
    // ones.
    if (!chosenSponsor || !(TotalSalaryBudjet > 0)) return {};
    const int start = engine::Random::Range(1, kPositions + 1);
    float spent = 0;
    GamerList team;
    for (int i = 0; i < kPositions; ++i) {
        // What is left is shared equally among the open slots, so savings roll over: with 50000
        // the first limit is 10000, and after a draw of 8000 the next is 42000 / 4 = 10500. As no
        // draw exceeds its limit, the team stays within the budget.
        const float limit = (TotalSalaryBudjet - spent) / static_cast<float>(kPositions - i);
        engine::Log::info("Random team: slot limit " + std::to_string(limit));
        // Wraps round so that each position comes up exactly once: a start of 3 gives 5, 1, 2, 3,
        // 4. The random start varies which position is drawn first.
        const int position = ((start + 1 + i) % kPositions) + 1;
        GamerList candidates = DB::DAO::Gamer_Data_Ceo->fillBynatural_position(position);
        std::erase_if(candidates,
                      [limit](const auto& gamer) { return !GamerIsDesirable(*gamer, limit); });
        // An empty band does not mean that nobody is affordable: cheaper free agents may remain.
        // Only when there are none either is the whole draw abandoned, so a partial team is never
        // returned.
        if (candidates.empty()) {
            candidates = DearestAffordable(position, limit);
            if (candidates.empty()) {
                // The boxes keep their gamers.
                engine::Log::warning("Random team: no free agent of position " +
                                     std::to_string(position) + " within " + std::to_string(limit));
                return {};
            }
            engine::Log::info("Random team: none of position " + std::to_string(position) +
                              " in the band; one of the dearest below it");
        }
        // The list cannot be empty here, which the index draw relies on. Each remaining candidate
        // can be picked, not just the dearest.
        const auto& drawn = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        team.push_back(drawn);
        spent += creatorGamerSalary(*drawn);
    }
    return team;
}

// With a limit of 8000 and salaries of 9000, 5000, 7000 and 6000, the result is 7000, 6000, 5000.
// Called after an empty band, it can only return salaries below that band.
GamerList UICEOCreatorTeamGamers::DearestAffordable(int position, float maxSalary) {
    GamerList gamers = DB::DAO::Gamer_Data_Ceo->fillBynatural_position(position);
    std::erase_if(gamers, [maxSalary](const auto& gamer) {
        return !isFreeAgent(*gamer) || creatorGamerSalary(*gamer) > maxSalary;
    });
    std::stable_sort(gamers.begin(), gamers.end(), [](const auto& a, const auto& b) {
        return creatorGamerSalary(*a) > creatorGamerSalary(*b);
    });
    // The size check matters: resizing a shorter list would pad it with null gamers.
    if (gamers.size() > kFallbackChoice) gamers.resize(kFallbackChoice);
    return gamers;
}

// Accepts free agents from kRandomBand below the limit up to the limit, both ends included: 10000
// allows 7000 to 10000. For a limit of 2000 the lower end is held at 0 instead of going negative.
bool UICEOCreatorTeamGamers::GamerIsDesirable(const DB::CGamer_Data_Ceo& gamer, float maxSalary) {
    auto contract = contractOf(gamer);
    if (!contract || contract->id_team != 0) return false;
    const float low = std::max(0.0f, maxSalary - kRandomBand);
    return contract->salary >= low && contract->salary <= maxSalary;
}

// Positions absent from the list keep their gamers, and of two gamers sharing a position the later
// one stays.
void UICEOCreatorTeamGamers::DoAutoLineup(const GamerList& gamers) {
    for (const auto& gamer : gamers)
        OnClickSelectGamer(gamer);
    UpdateTeamAverage();
    // Passes the stored choice back in to recompute the budget with the new lineup. The parameters
    // then refer to the very members being assigned, which is harmless for shared_ptr.
    RefreshTotalBudget(chosenSponsor, chosenObjective);
}

// Stores the choice for later random draws and recomputes the totals. Without a sponsor or a CEO
// team mode the season budget is 0. TotalSalaryBudjet must be set before the remaining budget is
// refreshed, as that subtracts from it.
void UICEOCreatorTeamGamers::RefreshTotalBudget(
    const std::shared_ptr<DB::CCeo_List_Sponsors>& sponsor,
    const std::shared_ptr<DB::CCeo_List_Sponsors_Objectives>& objective) {
    chosenSponsor = sponsor;
    chosenObjective = objective;
    TotalBudget = 0;
    if (sponsor)
        if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
            TotalBudget = team->GetSponsorSeasonMoney(sponsor->id, objective);
    TotalSalaryBudjet = UICEOCreatorTeam::SalaryBudget(TotalBudget);
    setText(totalbudgetText.get(), creatorBudgetText(TotalBudget));
    setText(totalSalaryText.get(), creatorBudgetText(TotalSalaryBudjet));
    RefreshRemainingBudjet();
}

void UICEOCreatorTeamGamers::RefreshRemainingBudjet() {
    float spent = 0;
    for (auto& box : gamersBox)
        if (box && box->gamerData)
            spent += static_cast<float>(DB::truncToInt(creatorGamerSalary(*box->gamerData)));
    // This may go below zero, since choosing a gamer by hand is not limited by the budget here.
    // Exactly zero already takes the negative colour below.
    RemainingBudget = TotalSalaryBudjet - spent;
    if (engine::ui::Text* remaining = remainingbudgetText.get()) {
        remaining->setText(LocaleManager::formatMoney(RemainingBudget, 0));
        if (GameMode_GUIManager* manager = UI::Get())
            remaining->color =
                manager->GetGUIColor(RemainingBudget > 0 ? "positive_bar" : "negative_bar");
    }
    setText(spentbudgetText.get(), creatorBudgetText(spent));
}

// Only filled boxes count: gamers at 70 and 80 beside three empty boxes give 75, not 30. With no
// gamers the result is 0, which avoids a division by zero.
void UICEOCreatorTeamGamers::UpdateTeamAverage() {
    float sum = 0;
    int count = 0;
    for (auto& box : gamersBox)
        if (box && box->gamerData) {
            sum += DB::CGamer_Data_CeoDAO::getGamerSkillAvg(box->gamerData, false);
            ++count;
        }
    setText(teamAverageText.get(),
            LocaleManager::formatNumber(count ? sum / static_cast<float>(count) : 0, 0));
}

// Affects only the position boxes; the automatic team button keeps its own state.
void UICEOCreatorTeamGamers::SetBoxesClickable(bool clickable) {
    for (auto& box : gamersBox)
        if (box && box->thisButton) box->thisButton->setInteractable(clickable);
}

}  // namespace ui
