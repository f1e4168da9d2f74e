/*
 * Draws a sponsor card as a signed contract, a catalog offer, or a closed slot. Each Init sets the
 * shared state (sponsorState, sponsorDef, isMainSponsor) and the panels first and calls fill last,
 * because fill and fillState read that state. A null sponsorState is what marks an offer: its
 * amounts are worked out from the club and the catalog, while a contract shows the amounts stored
 * in it. Apart from that, the card toggles its tooltip and, under gamepad control, closes it when
 * the pad box selection changes.
 */
#include "ui/framework/widgets/sponsor_card.h"

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8_case.h"
#include "input/input_event_manager.h"
#include "ui/console/console_pad_box.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/club_team_screen_port.h"

namespace ui {

using club::GameMode_CEOTeam;
using core::LocaleManager;

namespace {

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

std::string money(float value) {
    return LocaleManager::formatMoney(value, 0);
}

// A value's parent object is its row, so hiding the row takes the caption along with the value.
// Null when the part is missing or has no parent.
engine::GameObject* rowOf(engine::Component* part) {
    engine::Transform* parent = part ? part->gameObject().transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

bool hasMainSponsor(GameMode_CEOTeam& team) {
    for (const auto& contract : team.GetActiveSponsors())
        if (contract && contract->is_main_sponsor == 1) return true;
    return false;
}

}  // namespace

void UICEOCommonSponsor::awake() {
    bindTooltipButton();
}

// Runs from awake and from both Inits, so it removes the listener before adding it. Bound twice,
// one click would toggle the tooltip open and shut again.
void UICEOCommonSponsor::bindTooltipButton() {
    if (tooltipButton) {
        tooltipButton->onClick.removeListener(this, &UICEOCommonSponsor::OnToggleTooltip);
        tooltipButton->onClick.addListener(this, &UICEOCommonSponsor::OnToggleTooltip);
    }
}

void UICEOCommonSponsor::Init(std::shared_ptr<DB::CCeo_Sponsor_State> _sponsorState) {
    bindTooltipButton();
    sponsorState = std::move(_sponsorState);
    if (!sponsorState) {
        showEmptySlot();
        return;
    }
    objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsorState->objective);
    sponsorDef = DB::DAO::Ceo_List_Sponsors->getByid(sponsorState->id_sponsor);
    if (!sponsorDef) {
        // A save's contract may name a sponsor the catalog no longer has.
        engine::Log::warning("The sponsor " + std::to_string(sponsorState->id_sponsor) +
                             " of a contract is not in the catalog");
        showEmptySlot();
        return;
    }
    show(activePanel.get(), true);
    show(disabledPanel.get(), false);
    showContractParts(true);
    // Has to be set before fill, which hides the objective parts for a secondary sponsor.
    isMainSponsor = sponsorState->is_main_sponsor == 1;
    fill();
}

void UICEOCommonSponsor::Init(std::shared_ptr<DB::CCeo_List_Sponsors> staticSponsor,
                              bool _isMainSponsor) {
    bindTooltipButton();
    isMainSponsor = _isMainSponsor;
    // Clears a contract shown earlier; otherwise fill would treat this offer as signed and show
    // the contract's amounts.
    sponsorState = nullptr;
    if (!staticSponsor) {
        showEmptySlot();
        return;
    }
    sponsorDef = std::move(staticSponsor);
    show(activePanel.get(), true);
    show(disabledPanel.get(), false);
    showContractParts(false);
    fill();
}

// `blockedText` is a locale key, not finished text. The button to get more marketing staff appears
// just when `canHire` is true.
void UICEOCommonSponsor::InitAsBlocked(const std::string& blockedText, bool canHire) {
    sponsorDef = nullptr;
    show(activePanel.get(), false);
    show(disabledPanel.get(), true);
    if (hireButton) {
        hireButton->gameObject().setActive(canHire);
        if (canHire)
            hireButton->onClick.addListener([self = engine::Ref<UICEOCommonSponsor>(this)] {
                if (self) self->HireNewMarketing();
            });
    }
    // A localised label takes the key, so that it still says it when first shown.
    if (auto* label = dynamic_cast<TextZanth*>(blockedByStaffText.get());
        label && label->localizeText)
        label->SetKeyLabel(blockedText);
    else if (blockedByStaffText)
        blockedByStaffText->setText(LocaleManager::getLiteral(blockedText));
}

// Uses the same disabled panel as a blocked slot but leaves its text alone. Clearing sponsorDef
// means fill must not run until an Init sets it again.
void UICEOCommonSponsor::showEmptySlot() {
    sponsorDef = nullptr;
    show(activePanel.get(), false);
    show(disabledPanel.get(), true);
    if (hireButton)
        hireButton->onClick.addListener([self = engine::Ref<UICEOCommonSponsor>(this)] {
            if (self) self->HireNewMarketing();
        });
}

// An offer has no season under way: no place met, relation, win rate or events of its own.
void UICEOCommonSponsor::showContractParts(bool shown) {
    for (engine::ui::Text* part : {currentObjectiveText.get(), relationshipWeekDifferenceText.get(),
                                   eventsRateText.get(), eventsWeekText.get()})
        show(rowOf(part), shown);
    show(currentObjectiveCaption.get(), shown);
    if (currentWinrateText) show(&currentWinrateText->gameObject(), shown);
    // The two win rate marks are only hidden here. For a contract, fillState decides which one to
    // show, as that depends on games played and the rate reached.
    if (!shown) {
        show(winrateSuccessGO.get(), false);
        show(winrateFailedGO.get(), false);
    }
}

// With seasonPrizeWeek set, a quarter of the amount follows as the weekly figure: 8000 gives 8000
// and then 2000 per week in brackets, both in the money format.
std::string UICEOCommonSponsor::prizeText(float amount) const {
    std::string text = money(amount);
    if (seasonPrizeWeek)
        text +=
            " (" + money(amount * 0.25f) + "/" + LocaleManager::getLiteral("_ui_common_week") + ")";
    return text;
}

// Needs a non-null sponsorDef, which both Inits check before calling. The club may be missing;
// amounts that depend on it then keep their earlier text.
void UICEOCommonSponsor::fill() {
    const DB::CCeo_List_Sponsors& sponsor = *sponsorDef;
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (sponsorImage)
        sponsorImage->sprite =
            resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsor.id).path);
    if (nameText) nameText->setText(LocaleManager::getLiteral(sponsor.name.str()));
    if (eventsAmountText)
        eventsAmountText->setText(LocaleManager::formatNumber(sponsor.seasson_events));
    if (winrateObjectiveText)
        winrateObjectiveText->setText(
            LocaleManager::formatNumber(sponsor.win_percentage_required, 0) +
            LocaleManager::getLiteral("_ui_common_winrate"));
    if (matchBonusText) matchBonusText->setText(money(static_cast<float>(sponsor.bonus_win_match)));
    // A signed main contract pays the objective money it was signed with; an offer shows what
    // signing it now would give.
    if (mainObjectiveBonusText && sponsorState && sponsorState->is_main_sponsor)
        mainObjectiveBonusText->setText(
            money(static_cast<float>(sponsorState->bonus_main_objective)));
    else if (mainObjectiveBonusText && team)
        mainObjectiveBonusText->setText(
            money(static_cast<float>(team->GetSponsorObjectiveAccomplishedMoney(sponsor.id))));

    if (sponsorState) {
        fillState(*sponsorState);
    } else if (team) {
        float season = team->GetSponsorSeasonMoney(sponsor.id, objective);
        if (isMainSponsor) {
            if (seasonPrizeText) seasonPrizeText->setText(prizeText(season));
            if (winrateBonusText)
                winrateBonusText->setText(money(static_cast<float>(sponsor.bonus_ratio)));
        } else {
            // A secondary offer is worth a share of the main one: with a multiplier of 0.5, a
            // season amount of 1000 shows as 500, and the win rate bonus shrinks alike.
            if (seasonPrizeText)
                seasonPrizeText->setText(prizeText(season * sponsor.secondary_multiplier));
            if (winrateBonusText)
                winrateBonusText->setText(
                    money(sponsor.secondary_multiplier * static_cast<float>(sponsor.bonus_ratio)));
        }
    }

    // A secondary sponsor sets no season objective: no objective, place met or its bonus.
    if (objectiveText) show(&objectiveText->gameObject(), isMainSponsor);
    show(rowOf(mainObjectiveBonusText.get()), isMainSponsor);
    // This has to follow showContractParts, which turned these parts on for a contract whether the
    // sponsor is main or secondary.
    if (!isMainSponsor) {
        show(rowOf(currentObjectiveText.get()), false);
        show(currentObjectiveCaption.get(), false);
        return;
    }
    // A contract whose objective id finds no row falls back on the objective the catalog gives the
    // sponsor.
    if (!objective)
        objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor.id_objective);
    if (!objectiveText) return;
    bool topThree = false;
    if (team) {
        DB::Ckyn_team_dataPtr club = team->KynTeam();
        // Without a club, or with a division that does not parse, this is empty, and an empty
        // optional compares unequal to LeagueChallenger, so the sponsor's own objective text is
        // used.
        auto division =
            club ? parseEnum<DB::KYNLeagueType>(club->current_division.str()) : std::nullopt;
        // Before the club signs its first main sponsor (the offers of a club just taken over)
        // there is no objective of its own to read.
        if (division == DB::KYNLeagueType::LeagueChallenger && hasMainSponsor(*team)) {
            auto mainObjective = team->GetSponsorObjective();
            topThree = mainObjective && mainObjective->id == 2;
        }
    }
    if (topThree)
        objectiveText->setText(LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"));
    else
        objectiveText->setText(objective ? LocaleManager::getLiteral(objective->locale.str())
                                         : std::string());
}

// Fills what a running contract adds to the card. Without a club the objective counts as not met
// and the win rate as 0.
void UICEOCommonSponsor::fillState(const DB::CCeo_Sponsor_State& state) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    bool met = team && team->IsSponsorObjectiveRelationshipMet();
    if (currentObjectiveText) {
        // A place beyond every objective meets none: the text empties, in the negative colour.
        auto current = DB::CCeo_List_Sponsors_ObjectivesDAO::GetObjectiveMetFromLeaguePosition(
            team ? team->GetCurrentPositionInLeague() : 0);
        currentObjectiveText->setText(
            current ? engine::ui::toUpperInvariant(LocaleManager::getLiteral(current->locale.str()))
                    : std::string());
        // The positive colour needs both: the objective met and a place that corresponds to some
        // objective.
        currentObjectiveText->color =
            guiColor(met && current ? "positive_result" : "negative_result");
        // The two images are a pair and exactly one is shown, so they are switched just when both
        // are wired.
        if (goodRelationshipObjectiveImage && badRelationshipObjectiveImage) {
            show(goodRelationshipObjectiveImage.get(), met);
            show(badRelationshipObjectiveImage.get(), !met);
        }
    }
    // Only the main sponsor has a season objective to meet or fail.
    show(mainObjectiveSuccessGO.get(), isMainSponsor && met);
    show(mainObjectiveFailedGO.get(), isMainSponsor && !met);
    int winrate = team ? team->GetSponsorWinrate(state) : 0;
    if (currentWinrateText) currentWinrateText->setText(std::to_string(winrate) + "%");
    if (eventsRateText)
        eventsRateText->setText(std::to_string(state.events_assisted) + "/" +
                                std::to_string(state.events_created));
    if (relationslider) {
        // The range goes first, so that the relation is placed on the 0 to 100 scale. The value is
        // set without notifying, as this is a display update and not the player's input.
        relationslider->setRange(0, 100);
        relationslider->setValueWithoutNotify(state.team_relation);
        // Red only where the sponsor calls the relation bad.
        const bool bad = state.team_relation <=
                         static_cast<float>(DB::CCeo_List_SponsorsDAO::BAD_RELATION_LIMIT);
        // The colour belongs to the image on the slider's fill area. The limit itself counts as
        // bad, since the test above is "less than or equal".
        if (engine::ui::RectTransform* fill = relationslider->fillRect.get())
            if (auto* image = fill->gameObject().getComponent<engine::ui::Image>())
                image->color = guiColor(bad ? "negative_result" : "positive_result");
    }
    if (relationshipWeekDifferenceText) {
        int change = state.this_week_relationship_difference;
        // std::to_string writes a minus but no plus, so a gain gets its sign here: 3 becomes "+3",
        // while -2 is already "-2".
        if (change > 0) {
            relationshipWeekDifferenceText->setText("+" + std::to_string(change));
            relationshipWeekDifferenceText->color = guiColor("positive_result");
        } else {
            relationshipWeekDifferenceText->setText(std::to_string(change));
            if (change < 0) relationshipWeekDifferenceText->color = guiColor("negative_result");
        }
    }
    if (eventsAssistedWeekText)
        eventsAssistedWeekText->setText(std::to_string(state.this_week_events_assisted));
    if (eventsWeekText) eventsWeekText->setText(std::to_string(state.this_week_events_created));
    if (winrateFailedGO) {
        // Before the first game there is no rate to judge: neither mark is shown and the text is
        // set to "0%", replacing the one written above.
        if (state.games_played <= 0) {
            show(winrateSuccessGO.get(), false);
            show(winrateFailedGO.get(), false);
            if (currentWinrateText) currentWinrateText->setText("0%");
        } else {
            // Reaching the required percentage exactly is enough: 50 against 50 is a success, 49
            // is not.
            bool reached = static_cast<float>(winrate) >= sponsorDef->win_percentage_required;
            show(winrateSuccessGO.get(), reached);
            show(winrateFailedGO.get(), !reached);
            if (currentWinrateText)
                currentWinrateText->color =
                    guiColor(reached ? "positive_result" : "negative_result");
        }
    }
    // Contract amounts are shown as stored; secondary_multiplier is applied to offers and not
    // here.
    if (seasonPrizeText)
        seasonPrizeText->setText(prizeText(static_cast<float>(state.season_money)));
    if (winrateBonusText) winrateBonusText->setText(money(static_cast<float>(state.bonus_winrate)));
}

void UICEOCommonSponsor::OnToggleTooltip() {
    if (_tooltip) _tooltip->setActive(!_tooltip->activeSelf());
}

void UICEOCommonSponsor::HireNewMarketing() {
    base::port<ClubTeamScreenPort>().ShowStaffTab();
}

// The argument is ignored: the tooltip closes both when the box gains the selection and when it
// loses it.
void UICEOCommonSponsor::OnSelectedBox(bool) {
    show(_tooltip.get(), false);
}

// Looks on the card's own object first and then up through its parents, so the card may be the pad
// box or sit inside one.
ConsolePadBox* UICEOCommonSponsor::padBox() {
    if (auto* box = gameObject().getComponent<ConsolePadBox>()) return box;
    return gameObject().getComponentInParent<ConsolePadBox>();
}

void UICEOCommonSponsor::onEnable() {
    // Subscribes just for cards whose tooltip must be hidden, under gamepad control, and once:
    // _isListening stops a second subscription.
    if (!input::InputEventManager::IsGamePadControlled() || !_mustBeHidden || _isListening) return;
    ConsolePadBox* box = padBox();
    if (!box) return;
    selectedBoxHandler_.add(box->OnUpdateSelectedBox,
                            [self = engine::Ref<UICEOCommonSponsor>(this)](bool selected) {
                                if (self) self->OnSelectedBox(selected);
                            });
    _isListening = true;
}

void UICEOCommonSponsor::onDisable() {
    // Tests the flag rather than the gamepad, because the control device may have changed since
    // onEnable and the handler must still be removed.
    if (!_isListening) return;
    if (ConsolePadBox* box = padBox()) selectedBoxHandler_.remove(box->OnUpdateSelectedBox);
    // Cleared even when no pad box is found, so that the next onEnable can subscribe again.
    _isListening = false;
}

}  // namespace ui
