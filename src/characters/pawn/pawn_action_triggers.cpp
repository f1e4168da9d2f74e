/*
 * Gives each pawn action a method that fires one fixed animator trigger through SetTrigger.
 * Nothing is checked or remembered here: whether the action plays depends on the animator's
 * controller having a parameter of exactly that name and a transition for it from the current
 * state. The odd spellings in the strings are therefore part of the contract with the controllers
 * and can't be corrected on this side alone.
 */
#include "characters/pawn/pawn_locomotion_controller.h"

namespace core {

void PawnLocomotionController::SitDown() {
    SetTrigger("IDLE_TO_PCSIT");
}

void PawnLocomotionController::AnyPCToPCIdle() {
    SetTrigger("ANYPC_TO_PCIDLE");
}

void PawnLocomotionController::GoToSleep() {
    SetTrigger("IDLE_TO_BED");
}

// Named as a move from sitting at the PC, the state that SitDown's trigger names as its target.
void PawnLocomotionController::Train() {
    SetTrigger("PCSIT_TO_PCPLAY");
}

// Starts from idle, where Brask below starts from sitting at the PC; choose by the pose the pawn
// is in.
void PawnLocomotionController::BraskShortcut() {
    SetTrigger("IDLE_TO_BRASK");
}

void PawnLocomotionController::Brask() {
    SetTrigger("PCSIT_TO_BRASK");
}

void PawnLocomotionController::WatchVidrel() {
    SetTrigger("PCSIT_TO_WACHT_VIDREL");
}

// Named from the PC idle state, unlike WatchVidrel, which is named from sitting.
void PawnLocomotionController::StreamVidrel() {
    SetTrigger("PCIDLE_TO_STREAM");
}

void PawnLocomotionController::StreamVidrelPCFall() {
    SetTrigger("STREAM_OUT_ENERGY");
}

void PawnLocomotionController::CleanRoom() {
    SetTrigger("FAMILY_CLEAN_ROOM");
}

void PawnLocomotionController::Study() {
    SetTrigger("FAMILY_CLASSROOM");
}

void PawnLocomotionController::Talk() {
    SetTrigger("IDLE_TO_DIALOGUE");
}

void PawnLocomotionController::Drink() {
    SetTrigger("IDLE_TO_DRINK");
}

void PawnLocomotionController::Dance() {
    SetTrigger("IDLE_TO_DANCE");
}

void PawnLocomotionController::Gab() {
    SetTrigger("IDLE_TO_GAB");
}

void PawnLocomotionController::Flirt() {
    SetTrigger("IDLE_TO_FLIRT");
}

void PawnLocomotionController::Dinner() {
    SetTrigger("FAMILY_EAT");
}

void PawnLocomotionController::TrashThrowOut() {
    SetTrigger("FAMILY_TRASH");
}

void PawnLocomotionController::CleanLaptop() {
    SetTrigger("FAMILY_LAPTOP_CLEAN");
}

void PawnLocomotionController::ToMobile() {
    SetTrigger("TAKE_OUT_MOBILE");
}

void PawnLocomotionController::ToOpenBox() {
    SetTrigger("PACKAGE_OPEN");
}

void PawnLocomotionController::ToCinema() {
    SetTrigger("IDLE_TO_CINEMA");
}

void PawnLocomotionController::Exam() {
    SetTrigger("CLASSROOM_EXAMEN_TEST");
}

void PawnLocomotionController::ReceiveMoney() {
    SetTrigger("IDLE_TO_GET_MONEY");
}

void PawnLocomotionController::ToMobilePhoto() {
    SetTrigger("IDLE_TO_PHOTO");
}

// The name sets no starting pose, unlike the idle triggers around it.
void PawnLocomotionController::ToLoverKiss() {
    SetTrigger("ANY_TO_KISS");
}

void PawnLocomotionController::ToPlayArcade() {
    SetTrigger("IDLE_TO_PLAY_ARCADE");
}

void PawnLocomotionController::GymRun() {
    SetTrigger("IDLE_TO_GYM_RUN");
}

void PawnLocomotionController::GymWeights() {
    SetTrigger("IDLE_TO_GYM_WEIGHTS");
}

void PawnLocomotionController::Swim() {
    SetTrigger("IDLE_TO_SWING_POOL");
}

void PawnLocomotionController::TakeSun() {
    SetTrigger("IDLE_TO_TAKE_SUN");
}

void PawnLocomotionController::SkateTricks() {
    SetTrigger("IDLE_TO_SKATE_TRICKS_01");
}

}  // namespace core
