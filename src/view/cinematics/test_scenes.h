#pragma once

// Our own small scripted sets, built in the active scene: a prompter room, a cut-scene and the
// first-start set, with the "Cinematics/" controllers (and their "_f" variants) they play.

namespace view {

class CutSceneDirector;
class Prompter;
class SuperInicialCinematicDirector;

// The cinematic controllers, registered once.
void registerCinematicControllers();

// A room whose prompter puts a welcome sign up when the map starts, and a doorway zone whose
// prompter spawns a visitor's chair when something walks in.
Prompter* buildTestPrompterRoom();

// A cut-scene: an intro of two animated figures, a line of dialogue, a walk to the window and
// the main menu behind the curtain.
CutSceneDirector* buildTestCutScene();

// The first-start set: the player's character, the second character and the trophy figure on
// a stand, with an intro cinematic of the three and the stand's light, and a shirt stand and
// emblem holders in the favourite team's colours.
SuperInicialCinematicDirector* buildTestFirstStartSet();

}  // namespace view
