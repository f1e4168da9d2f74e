/*
 * Keeps the state of one sponsor challenge through a match. generateChallenge must come first, as
 * it draws the challenge and clears the counter and flags; OnChallengeEvent then counts matching
 * occurrences. Reaching the required amount completes an ordinary challenge but fails an avoid
 * type, which can be completed only by CheckEndMatchResults. Once completed or failed, the outcome
 * stays until the next draw.
 */
#include "match/kyn_sponsor_challenges_manager.h"

#include <string>

#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace match {

using DB::SponsorChallengeType;

namespace {

engine::Ref<KYNSponsorChallengesManager>& instanceRef() {
    static engine::Ref<KYNSponsorChallengesManager> instance;
    return instance;
}

}  // namespace

KYNSponsorChallengesManager* KYNSponsorChallengesManager::Instance() {
    auto& ref = instanceRef();
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNSponsorChallengesManager>();
        if (!found)
            found = engine::GameObject::create("KYNSponsorChallengesManager")
                        ->addComponent<KYNSponsorChallengesManager>();
        ref = engine::Ref<KYNSponsorChallengesManager>(found);
    }
    return ref.get();
}

void KYNSponsorChallengesManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the registered manager.
    if (instanceRef().get() == this) instanceRef().reset();
}

int KYNSponsorChallengesManager::amountRequired() const {
    return currentChallenge ? currentChallenge->amount_required : 0;
}

bool KYNSponsorChallengesManager::isAvoidType() const {
    return type == SponsorChallengeType::NO_DIE_TOTAL ||
           type == SponsorChallengeType::NO_DIE_ROUND ||
           type == SponsorChallengeType::WIN_ALL_ROUNDS;
}

DB::CCeo_List_Sponsor_ChallengesPtr KYNSponsorChallengesManager::generateChallenge(int, int) {
    auto rows = DB::DAO::Ceo_List_Sponsor_Challenges->fillByteam_rival_echelon(0);
    // Reset before the empty check, so that a match without a challenge doesn't inherit the
    // previous one's state.
    currentChallenge = nullptr;
    type = SponsorChallengeType::NONE;
    amountCounter = 0;
    isCompleted = false;
    isFailed = false;
    if (rows.empty()) {
        engine::Log::warning("No sponsor challenge for this match");
        return nullptr;
    }
    currentChallenge =
        rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    auto parsed = parseEnum<SponsorChallengeType>(currentChallenge->challenge_type.str());
    if (!parsed)
        engine::Log::warning("Unknown sponsor challenge type '" +
                             currentChallenge->challenge_type.str() + "' of challenge " +
                             std::to_string(currentChallenge->id));
    // With an unknown type the challenge stays set, but its type is NONE and occurrences of the
    // real types don't count.
    type = parsed.value_or(SponsorChallengeType::NONE);
    return currentChallenge;
}

bool KYNSponsorChallengesManager::OnChallengeEvent(SponsorChallengeType occurrence) {
    if (!currentChallenge || isCompleted || isFailed || occurrence != type) return false;
    amountCounter += 1;
    engine::Log::info("TYPE: " + std::string(enumName(type)) + "   amount: " +
                      std::to_string(amountCounter) + " / " + std::to_string(amountRequired()));
    checkCompletionFailed();
    return true;
}

// With a required amount of 3, the third occurrence fails an avoid type and completes any other.
void KYNSponsorChallengesManager::checkCompletionFailed() {
    if (!currentChallenge || amountCounter < amountRequired()) return;
    (isAvoidType() ? isFailed : isCompleted) = true;
}

// The two per-round types start again from zero, so NO_DIE_ROUND with an amount of 2 survives one
// occurrence in each round. Other types keep counting across rounds.
void KYNSponsorChallengesManager::CheckClearRoundResults() {
    if (isCompleted || isFailed) return;
    if (type == SponsorChallengeType::NO_DIE_ROUND) {
        // Must be tested before the counter is cleared. An amount of 0 fails here even without an
        // occurrence.
        if (currentChallenge && amountCounter >= amountRequired()) isFailed = true;
        amountCounter = 0;
    } else if (type == SponsorChallengeType::KILL_ENEMIES_ROUND) {
        amountCounter = 0;
    }
}

// Other types can't complete here, as they do so while counting. WIN_ALL_ROUNDS needs a count of
// zero whatever its amount: with an amount of 2, a single occurrence leaves it neither completed
// nor failed.
bool KYNSponsorChallengesManager::CheckEndMatchResults() {
    if (!currentChallenge || isCompleted || isFailed) return false;
    bool done = false;
    if (type == SponsorChallengeType::NO_DIE_TOTAL || type == SponsorChallengeType::NO_DIE_ROUND)
        done = amountCounter < amountRequired();
    else if (type == SponsorChallengeType::WIN_ALL_ROUNDS)
        done = amountCounter == 0;
    if (done) isCompleted = true;
    return done;
}

float KYNSponsorChallengesManager::GetRealReward(
    const DB::CCeo_List_Sponsor_Challenges& challenge) {
    float bonus =
        DB::CCeo_Staff_StateDAO::GetBonusAmount(DB::CEOStaffBonus::M4_Sponsor_Challenge_Increased);
    // The bonus is a percentage: a reward of 200 with a bonus of 25 gives 250.
    return static_cast<float>(challenge.reward) * (1.0f + bonus / 100.0f);
}

void KYNSponsorChallengesManager::receiveReward() {
    if (currentChallenge) (void)GetRealReward(*currentChallenge);
    engine::Log::warning("De momento no hay challenges");
}

}  // namespace match
