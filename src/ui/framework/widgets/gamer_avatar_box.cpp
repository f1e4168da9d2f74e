/*
 * Fills a gamer's card, from portrait, names and rating to mood, contract, relation, injury and
 * ban, using whichever widgets the layout provides. Init stores the gamer in gamerDataCeo, which
 * the fill methods read, then runs them in order and subscribes to the mood, ban/injury and
 * skill-point events. Those events later refresh only the affected parts through the check and
 * refresh methods. Portraits may arrive late, so isActive tells the photo callback whether the box
 * still wants one. Subscriptions last until onDestroy.
 */
#include "ui/framework/widgets/gamer_avatar_box.h"

#include <sstream>

#include "assets/resource_handle.h"
#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "base/util/extensions.h"
#include "characters/photocall.h"
#include "characters/photocall_animated.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/club/member_state_events.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "league/careers/ceo_gamer_progression.h"
#include "match/ceo_game_info.h"
#include "match/kyn_next_match_info.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::GameMode_EventManager;
using core::LocaleManager;
using DB::CCeo_My_TeamMembers_StateDAO;
using DB::CGamer_Data_CeoDAO;
using widgets::setLabel;

namespace {

// Without a schedule manager the time reads 0, so the whole end date of an injury or ban then
// counts as time left.
float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0.0f;
}

std::string wholeNumber(float value) {
    return LocaleManager::formatNumber(value, 0);
}

// A number as plain text: "." for decimals, no fixed decimals ("75", "62.5").
std::string plainNumber(float value) {
    // The classic locale keeps a global locale from turning the point into a comma or grouping
    // digits. The stream's default precision applies, so 33.333333 comes out as 33.3333.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Text that names no known role counts as BENCH, so fillContract has a role to look up for every
// contract.
DB::TeamRoleType roleOf(const DB::DbString& text) {
    return parseEnum<DB::TeamRoleType>(text.str(), true).value_or(DB::TeamRoleType::BENCH);
}

// The id of the club's league team; none before the club exists.
std::optional<int> clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    if (!club) return std::nullopt;
    return club->TeamId();
}

}  // namespace

// Spreads the portrait rigs over the world by the last two digits of the id. Id 1234 gives x = 34
// * 100 = 3400 and z = 4 * 100 = 400, at the fixed height 10.
engine::Vec3 UICEOCommonGamerAvatarBox::rigPosition(int gamerId) {
    return {static_cast<float>(gamerId % 100 * 100), 10.0f, static_cast<float>(gamerId % 10 * 100)};
}

// Can be called again to show another gamer. A null gamer swaps the available box for the
// unavailable one and returns before the fill methods, which is why those read gamerDataCeo
// without testing it. index_pos matters only for the animated portrait, where it picks the pose.
void UICEOCommonGamerAvatarBox::Init(DB::CGamer_Data_CeoPtr _gamerDataCeo, int index_pos) {
    gamerDataCeo = std::move(_gamerDataCeo);
    bio = gamerDataCeo ? DB::DAO::Character_Bio->getByid(gamerDataCeo->id.get()) : nullptr;
    if (!gamerDataCeo) {
        if (availableBox) availableBox->setActive(false);
        if (unavailableBox) unavailableBox->setActive(true);
        return;
    }
    if (availableBox) availableBox->setActive(true);
    if (unavailableBox) unavailableBox->setActive(false);
    // Set before the portrait is requested, because the photo callback drops its result while this
    // is false.
    isActive = true;

    if (isAnimated)
        fillAnimatedPortrait(index_pos);
    else
        fillPortrait(index_pos);

    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    if (nameText) nameText->setPlainText(CGamer_Data_CeoDAO::GetName(gamer));
    if (nameLongText) nameLongText->setPlainText(CGamer_Data_CeoDAO::GetNameLong(gamer));
    if (nameSurnameText) nameSurnameText->setPlainText(CGamer_Data_CeoDAO::GetNameSurname(gamer));
    if (ageText && bio) ageText->setText(LocaleManager::formatNumber(bio->age));
    fillCountry();
    fillRating();
    fillMood();
    fillPosition();
    if (tierIcon) {
        auto progression = parseEnum<league::GamerProgressionType>(gamer.gamer_progression.str());
        // The tier counts as known only if its text parses and the gamer's own flag says so.
        // Unparsable text falls back to BRONZE with known false.
        bool known = progression && gamer.progression_known;
        widgets::setIcon(tierIcon.get(),
                         league::CEOGamerProgression::getProgressionIcon(
                             progression.value_or(league::GamerProgressionType::BRONZE), known)
                             .Path());
    }
    // Both checks can end an expired injury or ban, so the debuff mark is worked out after them,
    // from the state they leave behind.
    checkInjury();
    checkBan();
    refreshDebuff();
    fillContract();
    fillRelation();
    if (Conflict) Conflict->setText(CGamer_Data_CeoDAO::GetConflictiveTypeName(gamer));
    if (Ambition) Ambition->setText(CGamer_Data_CeoDAO::GetAmbitionTypeName(gamer));
    // A gamer without a captain talent shows no talent, not two empty lines.
    const std::string talent = CGamer_Data_CeoDAO::GetCaptainSkillTitle(gamer);
    if (captainSkillTittle) {
        captainSkillTittle->setText(talent);
        captainSkillTittle->gameObject().setActive(!talent.empty());
    }
    if (captainSkillDesc) {
        captainSkillDesc->setText(CGamer_Data_CeoDAO::GetCaptainSkillDescription(gamer));
        captainSkillDesc->gameObject().setActive(!talent.empty());
    }
    listen();
    bindInfoButton();
    fillSkills();
}

// Prefers the licensed photo when useSpecialPhoto is set and the bio names one, and otherwise asks
// Photocall for a portrait that is delivered through a callback.
void UICEOCommonGamerAvatarBox::fillPortrait(int) {
    if (!avatarImage) return;
    // The portrait sits on the face's button: it shows in its own colours, not the button's.
    if (useSpecialPhoto && bio && !bio->Special_photo().isNullOrEmpty()) {
        widgets::setIcon(avatarImage.get(),
                         std::string(LICENCED_PHOTO_URL) + "/" + bio->Special_photo().str());
        avatarImage->color = engine::Color::white();
        return;
    }
    setShown(avatarImageRaw.get(), false);
    // The callback holds a reference instead of a bare this, since the box may be destroyed before
    // the photo is ready. A photo that arrives after onDisable is ignored.
    characters::Photocall::GetPhoto(
        gamerDataCeo->id.get(),
        [self = engine::Ref<UICEOCommonGamerAvatarBox>(this)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (!self || !self->isActive || !self->avatarImage) return;
            self->avatarImage->sprite = portrait;
            self->avatarImage->color = engine::Color::white();
        },
        false, useTeamTShirtImage, static_cast<characters::PhotocallPoseTypes>(poseType));
}

// Shows the gamer through a render texture from a rig in the world. The rig is spawned on the
// first fill and kept in photocall_anim for later ones. If spawning fails, the texture is left as
// it was.
void UICEOCommonGamerAvatarBox::fillAnimatedPortrait(int indexPos) {
    if (!avatarImageRaw) return;
    const int id = gamerDataCeo->id.get();
    if (!photocall_anim) {
        auto* rig = core::Extensions::CheckAndSpawn<characters::Photocall_Animated>(
            characters::Photocall_Animated::kAssetName, characters::Photocall_Animated::kAssetName);
        if (rig) {
            rig->transform().localPosition = rigPosition(id);
            rig->transform().localRotation = engine::Quat::identity();
            photocall_anim = engine::Ref<characters::Photocall_Animated>(rig);
        }
        // Remembers the gamer's flag before it is cleared below, because GetAnimatedPhoto still
        // needs it. A fill that finds the rig already there passes false instead.
        newRandomNoted_ = gamerDataCeo->isNewRandom;
    } else {
        newRandomNoted_ = false;
    }
    // The result of this request is discarded by the empty callback; the picture on the card comes
    // from the rig below.
    characters::Photocall::GetPhoto(
        id, [](std::shared_ptr<const engine::ui::Sprite>) {}, true, false,
        characters::PhotocallPoseTypes::IDLE);
    if (characters::Photocall_Animated* rig = photocall_anim.get()) {
        characters::PhotocallParameters parameters;
        parameters.useTeamTShirt = true;
        // The index counts on from the first animated pose: 0 gives ANIMATED_POSE_1 and 2 gives
        // the value two above it. Callers must keep it within the poses the enum has.
        parameters.poseType = static_cast<characters::PhotocallPoseTypes>(
            static_cast<int>(characters::PhotocallPoseTypes::ANIMATED_POSE_1) + indexPos);
        avatarImageRaw->renderTexture = rig->GetAnimatedPhoto(id, parameters, newRandomNoted_);
    }
    // The flag sits on the gamer record, so a later fill from the same record no longer sees the
    // gamer as new.
    gamerDataCeo->isNewRandom = false;
    setShown(avatarImage.get(), false);
}

void UICEOCommonGamerAvatarBox::fillCountry() {
    if (!bio || (!countryNameText && !countryImage)) return;
    DB::CCeo_List_CountriesPtr country = DB::DAO::Ceo_List_Countries->getByid(bio->id_Country);
    if (countryNameText)
        countryNameText->setText(country ? LocaleManager::getLiteral(country->name.str()) : "");
    if (countryImage) {
        // A country without a flag passes an empty path to setIcon.
        DB::LeagueSpritePtr flag = DB::CCeo_List_CountriesDAO::GetCountrySprite(country);
        widgets::setIcon(countryImage.get(), flag ? flag->path : std::string());
    }
}

// Starts from the skill average, with penalties if useSkillAveragePenalties is set, and adds the
// next match's bonus if useSkillTrainingBonus is set. The bonus is skipped when there is no
// contract or no next match info.
void UICEOCommonGamerAvatarBox::fillRating() {
    if (!ratingText) return;
    float rating = CGamer_Data_CeoDAO::getGamerSkillAvg(gamerDataCeo, useSkillAveragePenalties);
    if (useSkillTrainingBonus) {
        // A gamer without a contract plays for no side: no bonus.
        if (auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerDataCeo->id.get())) {
            std::optional<int> club = clubTeamId();
            // Picks whose bonus applies. With club team 5, a contract with team 5 gets the own
            // side's bonus and one with team 8 the rival's. Before the club exists, every
            // contracted gamer counts as a rival.
            bool asRival = !club || contract->id_team != *club;
            if (match::KYNNextMatchInfo* next = match::KYNNextMatchInfo::Instance())
                rating += static_cast<float>(next->getRelativeStatBonus(asRival));
        }
    }
    ratingText->setText(wholeNumber(rating));
}

// Sets the mood icon, its hint and the tooltip texts from the gamer's mood state. A state without
// an icon hides the image.
void UICEOCommonGamerAvatarBox::fillMood() {
    const std::string state = gamerDataCeo->Mood_State.str();
    if (relationshipImage) {
        assets::ResourceHandle* icon = house::CEOTeamMember::GetMoodStateSprite(state);
        if (!icon) {
            setShown(relationshipImage.get(), false);
        } else {
            setShown(relationshipImage.get(), true);
            widgets::setIcon(relationshipImage.get(), icon->Path());
            // The tooltip is looked up on the icon once and then kept; one already assigned is
            // left in place.
            if (!moodStateTooltip)
                if (auto* own = relationshipImage->gameObject().getComponent<UIAddTooltip>())
                    moodStateTooltip = engine::Ref<UIAddTooltip>(own);
            // Only these two states have a hint. Any other state writes an empty label, which
            // clears the hint of a gamer shown before.
            const char* hint = state == "Sick"  ? "_ui_diets_state_sick_tip"
                               : state == "Sad" ? "_ui_diets_state_sad_tip"
                                                : nullptr;
            setLabel(relationshipText.get(), hint ? LocaleManager::getLiteral(hint) : "");
        }
    }
    // Only the data is changed here. UIAddTooltip copies it into the panel when its delay runs
    // out, so new texts appear the next time the panel opens.
    if (UIAddTooltip* tooltip = moodStateTooltip.get()) {
        tooltip->tooltipData.titleKeyString = house::CEOTeamMember::GetMoodName(state);
        tooltip->tooltipData.descriptionKeyString = house::CEOTeamMember::GetMoodDescription(state);
    }
}

void UICEOCommonGamerAvatarBox::fillPosition() {
    // The natural position and the one currently played can differ; the layout's flag decides
    // which one both the icon and the name show.
    int position =
        useNaturalPosition ? gamerDataCeo->natural_position : gamerDataCeo->current_position;
    if (rolImage)
        widgets::setIcon(rolImage.get(), match::CEOGameInfo::GetPositionSprite(position).path);
    if (rolText) rolText->setText(match::CEOGameInfo::GetPositionName(position, false));
}

// Shows the captain's mark and the role icon from the gamer's contract. The mark is switched
// before the early return, so a gamer without a contract also loses a mark left by the previous
// one.
void UICEOCommonGamerAvatarBox::fillContract() {
    DB::Ckyn_team_memberPtr contract =
        DB::DAO::kyn_team_member->getByid_gamer(gamerDataCeo->id.get());
    // The captain's mark moves between cards when the captain changes: every card holds it.
    const auto& icons = DB::Ckyn_team_memberDAO::RoleTypeIcons();
    if (auto captain = icons.find(DB::TeamRoleType::CAPTAIN); captain != icons.end())
        widgets::setIcon(capitainImage.get(), captain->second.path);
    setShown(capitainImage.get(), contract && contract->role.str() == "CAPTAIN");
    // A gamer without a contract has no role to show: no empty icon in its place.
    if (!contract) {
        setShown(contractRoleImage.get(), false);
        return;
    }
    DB::TeamRoleType role = roleOf(contract->role);
    auto icon = icons.find(role);
    // A role missing from the icon table gets an empty path and its image is hidden, so the
    // previous gamer's role icon does not linger.
    widgets::setIcon(contractRoleImage.get(),
                     icon == icons.end() ? std::string() : icon->second.path);
    setShown(contractRoleImage.get(), icon != icons.end());
    if (contractTooltip)
        contractTooltip->tooltipData.titleKeyString =
            DB::Ckyn_team_memberDAO::getRoleTypeName(role);
}

void UICEOCommonGamerAvatarBox::fillRelation() {
    DB::CCeo_My_TeamMembers_StatePtr state =
        DB::DAO::Ceo_My_TeamMembers_State->getByid(gamerDataCeo->id.get());
    // Only the club's members have a relation with the CEO.
    if (relationBox) relationBox->setActive(state != nullptr);
    if (!state) return;
    if (teamRelationSlider) {
        // The range goes first, so the value is set on a slider whose maximum is already 100.
        teamRelationSlider->setRange(teamRelationSlider->minValue(), 100);
        teamRelationSlider->setValue(state->ceo_relationship);
    }
    setLabel(teamRelationText.get(), plainNumber(state->ceo_relationship));
}

void UICEOCommonGamerAvatarBox::fillSkills() {
    // attackText stands for the whole skill block: a layout without it gets none of the four
    // values, even if it has the other labels.
    if (!attackText) return;
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    // One multiplier scales all four skills. A skill of 80 with a multiplier of 0.75 shows as 60.
    float m = CGamer_Data_CeoDAO::getPenaltiesMultiplier(gamer);
    setLabel(attackText.get(), wholeNumber(gamer.Skill1 * m));
    setLabel(dodgeText.get(), wholeNumber(gamer.Skill2 * m));
    setLabel(damageText.get(), wholeNumber(gamer.Skill3 * m));
    setLabel(defenseText.get(), wholeNumber(gamer.Skill4 * m));
}

// Has three outcomes: no injury hides the widgets, a running one shows its icon and time left, and
// one whose end date has passed is hidden and healed on the spot. Filling a card can therefore
// change the member's state, not just display it.
void UICEOCommonGamerAvatarBox::checkInjury() {
    const int id = gamerDataCeo->id.get();
    if (!CCeo_My_TeamMembers_StateDAO::isInjuried(id)) {
        if (injuryBox) injuryBox->setActive(false);
        setShown(injuriesImage.get(), false);
        return;
    }
    if (injuryBox) injuryBox->setActive(true);
    // Without this image only the box is switched on; the countdown and the healing below are not
    // reached.
    if (!injuriesImage) return;
    // The state is read without a null test, relying on isInjuried having just returned true for
    // the same id.
    DB::CCeo_My_TeamMembers_StatePtr state = CCeo_My_TeamMembers_StateDAO::getMemberState(id);
    const auto& icons = CCeo_My_TeamMembers_StateDAO::InjuryIcons();
    auto icon = icons.find(state->injury_id.str());
    widgets::setIcon(injuriesImage.get(), icon == icons.end() ? std::string() : icon->second.path);
    setShown(injuriesImage.get(), true);
    // With an end date of 500, a clock at 470 leaves 30 to show. At 500 the rest is 0, which
    // already counts as over.
    float left = state->injury_end_date - now();
    if (left <= 0) {
        // The widgets are cleared before healing, so the card is already right if healing leads
        // back here through OnBanInjuryState.
        if (injuryBox) injuryBox->setActive(false);
        setShown(injuriesImage.get(), false);
        setLabel(injuryRemainingText.get(), "");
        CCeo_My_TeamMembers_StateDAO::healInjury(state);
        return;
    }
    setLabel(injuryRemainingText.get(), LocaleManager::formatTimeLeft(left, false));
}

// Follows the same steps as checkInjury with the ban's own fields and widgets. The two are
// independent, so a gamer can show both at once.
void UICEOCommonGamerAvatarBox::checkBan() {
    const int id = gamerDataCeo->id.get();
    if (!CCeo_My_TeamMembers_StateDAO::isBanned(id)) {
        if (BanBox) BanBox->setActive(false);
        setShown(bannedImage.get(), false);
        return;
    }
    if (BanBox) BanBox->setActive(true);
    if (!bannedImage) return;
    // Relies on isBanned having returned true for this id, as the state is used directly.
    DB::CCeo_My_TeamMembers_StatePtr state = CCeo_My_TeamMembers_StateDAO::getMemberState(id);
    const auto& icons = CCeo_My_TeamMembers_StateDAO::BanIcons();
    auto icon = icons.find(state->ban_id.str());
    widgets::setIcon(bannedImage.get(), icon == icons.end() ? std::string() : icon->second.path);
    setShown(bannedImage.get(), true);
    float left = state->ban_end_date - now();
    // An expired ban is lifted here, when a card happens to look at it, by the same rule as an
    // injury: exactly 0 left is over.
    if (left <= 0) {
        if (BanBox) BanBox->setActive(false);
        setShown(bannedImage.get(), false);
        setLabel(bannedRemainingText.get(), "");
        CCeo_My_TeamMembers_StateDAO::healBan(state);
        return;
    }
    setLabel(bannedRemainingText.get(), LocaleManager::formatTimeLeft(left, false));
}

// A single mark covers three causes: a ban, an injury, or a penalty multiplier below 1. A
// multiplier of 0.9 shows it even for a fit gamer, while exactly 1 does not.
void UICEOCommonGamerAvatarBox::refreshDebuff() {
    if (!debuffImage || !gamerDataCeo) return;
    const int id = gamerDataCeo->id.get();
    setShown(debuffImage.get(), CCeo_My_TeamMembers_StateDAO::isBanned(id) ||
                                    CCeo_My_TeamMembers_StateDAO::isInjuried(id) ||
                                    CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamerDataCeo) < 1);
}

// Rewrites only the rating label, from the average with penalties counted. It does nothing before
// a gamer is set.
void UICEOCommonGamerAvatarBox::refreshSkills() {
    if (!ratingText || !gamerDataCeo) return;
    ratingText->setText(wholeNumber(CGamer_Data_CeoDAO::getGamerSkillAvg(gamerDataCeo, true)));
}

// Makes the portrait clickable, but only once the player has created a team and if the layout asks
// for it.
void UICEOCommonGamerAvatarBox::bindInfoButton() {
    if (!avatarImage || !useAvatarInfoImageButton || !club::GameMode_CEO::HasCreatedTeam()) return;
    engine::GameObject& target = avatarImage->gameObject();
    // A button already on the portrait is reused, so repeated fills do not stack components.
    auto* button = target.getComponent<engine::ui::Button>();
    if (!button) button = target.addComponent<engine::ui::Button>();
    // Each fill adds one more handler; each opens the card of the gamer shown at click time.
    button->onClick.addListener([self = engine::Ref<UICEOCommonGamerAvatarBox>(this)] {
        // The click can come long after the fill, so both the box and its gamer are tested again
        // before the card is opened.
        if (!self || !self->gamerDataCeo) return;
        core::screens().open(core::StackedGamerCardRequest{self->gamerDataCeo->id.get()});
    });
}

// Drops the old subscriptions first, so a box filled several times still handles each event once.
void UICEOCommonGamerAvatarBox::listen() {
    stopListening();
    GameMode_EventManager::AddListener<house::CEOMemberChangedMoodEvent>(
        this, &UICEOCommonGamerAvatarBox::OnMemberChangedMood);
    GameMode_EventManager::AddListener<DB::CEOBanInjuryStateEvent>(
        this, &UICEOCommonGamerAvatarBox::OnBanInjuryState);
    GameMode_EventManager::AddListener<club::CEOSkillPointUsedEvent>(
        this, &UICEOCommonGamerAvatarBox::OnSkillPointUsed);
}

// Must mirror listen: an event added there has to be removed here too, or the bus keeps a pointer
// to a destroyed box. The first fill also calls it, before anything has been added.
void UICEOCommonGamerAvatarBox::stopListening() {
    GameMode_EventManager::RemoveListener<house::CEOMemberChangedMoodEvent>(
        this, &UICEOCommonGamerAvatarBox::OnMemberChangedMood);
    GameMode_EventManager::RemoveListener<DB::CEOBanInjuryStateEvent>(
        this, &UICEOCommonGamerAvatarBox::OnBanInjuryState);
    GameMode_EventManager::RemoveListener<club::CEOSkillPointUsedEvent>(
        this, &UICEOCommonGamerAvatarBox::OnSkillPointUsed);
}

void UICEOCommonGamerAvatarBox::OnMemberChangedMood(const house::CEOMemberChangedMoodEvent& e) {
    // Ids are compared, not records, so an event carrying a different record of the same gamer
    // still matches.
    if (!gamerDataCeo || !e.gamer || e.gamer->id.get() != gamerDataCeo->id.get()) return;
    refreshSkills();
    refreshDebuff();
}

void UICEOCommonGamerAvatarBox::OnBanInjuryState(const DB::CEOBanInjuryStateEvent& e) {
    if (!gamerDataCeo || e.gamerId != gamerDataCeo->id.get()) return;
    // The checks run before the refreshes because they may heal an expired injury or ban, which
    // the rating and the debuff mark should already reflect.
    checkInjury();
    checkBan();
    refreshSkills();
    refreshDebuff();
}

// The event is not matched against the gamer shown: any spent point makes the box recompute its
// own rating.
void UICEOCommonGamerAvatarBox::OnSkillPointUsed(const club::CEOSkillPointUsedEvent&) {
    refreshSkills();
}

void UICEOCommonGamerAvatarBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerAvatarBox::Hide() {
    gameObject().setActive(false);
}

// Makes a portrait still on its way be ignored. The event subscriptions are not dropped here; that
// waits for onDestroy.
void UICEOCommonGamerAvatarBox::onDisable() {
    isActive = false;
}

// The bus would otherwise keep calling a box that is gone.
void UICEOCommonGamerAvatarBox::onDestroy() {
    stopListening();
}

}  // namespace ui
