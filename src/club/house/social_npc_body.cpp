/*
 * Forwards the visitor's animation and movement calls to the body port, passing the visitor itself
 * as the first argument so the port knows whom to act on. The port is looked up on each call and
 * no reference to it is kept here. No state is checked or changed on the way, except that going
 * idle also hides the bubble.
 */
#include "club/house/npc_bubble_holder.h"
#include "club/house/social_npc_controller.h"
#include "data/ports/social_npc_ports.h"

// The visitor's calls on its locomotion.

namespace house {

// Acts at once and leaves the current NPC state as it is. A delayed animation without a start
// point ends up here instead of in the animation state.
void SocialNPCController::SetTrigger(const std::string& trigger) {
    socialNPCBody().SetTrigger(*this, trigger);
}
void SocialNPCController::GabStyle(int style) {
    socialNPCBody().GabStyle(*this, style);
}
void SocialNPCController::SetTalkStyle(int style) {
    socialNPCBody().SetTalkStyle(*this, style);
}
void SocialNPCController::SleepTogether() {
    // The second argument is fixed to false; callers of this method have no say in it.
    socialNPCBody().SleepTogether(*this, false);
}
void SocialNPCController::SetAnimatorController(const std::string& controller) {
    socialNPCBody().SetAnimatorController(*this, controller);
}
std::string SocialNPCController::GetAnimatorController() {
    return socialNPCBody().GetAnimatorController(*this);
}
void SocialNPCController::Stop() {
    // The second argument is fixed to true for every caller.
    socialNPCBody().Stop(*this, true);
}
void SocialNPCController::AttachPCParts(GamePropComputer_Base* computer) {
    // The pointer is passed on as it comes, so a null computer reaches the port too.
    socialNPCBody().AttachPCParts(*this, computer);
}
// The decision loop asks this to learn whether a walk is over; while it answers false, the state
// waiting behind the walk is not entered by that loop.
bool SocialNPCController::IsStopped() {
    return socialNPCBody().IsStopped(*this);
}
void SocialNPCController::ToIdle() {
    socialNPCBody().ToIdle(*this);
    // Visitors without a bubble are fine here, since HideBubble checks the reference first.
    HideBubble();
}
void SocialNPCController::ResetIdleTrigger() {
    socialNPCBody().ResetIdleTrigger(*this);
}
void SocialNPCController::ResetSitDown() {
    socialNPCBody().ResetSitDown(*this);
}
void SocialNPCController::ResetGab() {
    socialNPCBody().ResetGab(*this);
}
void SocialNPCController::ToCinema() {
    socialNPCBody().ToCinema(*this);
}
void SocialNPCController::Gab() {
    socialNPCBody().Gab(*this);
}
void SocialNPCController::Dance() {
    socialNPCBody().Dance(*this);
}
void SocialNPCController::Flirt() {
    socialNPCBody().Flirt(*this);
}
void SocialNPCController::Drink() {
    socialNPCBody().Drink(*this);
}
void SocialNPCController::SitDown() {
    socialNPCBody().SitDown(*this);
}
void SocialNPCController::Talk() {
    socialNPCBody().Talk(*this);
}
void SocialNPCController::ToLoverKiss() {
    socialNPCBody().ToLoverKiss(*this);
}
void SocialNPCController::DetachPCParts() {
    socialNPCBody().DetachPCParts(*this);
}
void SocialNPCController::AttachMobile() {
    socialNPCBody().AttachMobile(*this);
}
void SocialNPCController::DetachMobile() {
    socialNPCBody().DetachMobile(*this);
}
void SocialNPCController::FlirtGood() {
    socialNPCBody().FlirtGood(*this);
}
void SocialNPCController::FlirtBad() {
    socialNPCBody().FlirtBad(*this);
}
void SocialNPCController::FlirtKissGood() {
    socialNPCBody().FlirtKissGood(*this);
}
void SocialNPCController::FlirtKissBad() {
    socialNPCBody().FlirtKissBad(*this);
}
// Neither mask call takes an argument: which areas each one stands for is settled in the port.
void SocialNPCController::SetSocialWalkableAreaMask() {
    socialNPCBody().SetSocialWalkableAreaMask(*this);
}
void SocialNPCController::SetGamerWalkableAreaMask() {
    socialNPCBody().SetGamerWalkableAreaMask(*this);
}

}  // namespace house
