#include "club/game_mode_ceo.h"

using club::GameMode_CEO;
using club::GameMode_CEOTournament;
using core::GameMode_Base;
using core::GMCEO;
using core::GMCEOTournament;

GameMode_CEO* GMCEO::Get() {
    return dynamic_cast<GameMode_CEO*>(GameMode_Base::Get());
}

GameMode_CEOTournament* GMCEOTournament::Get() {
    return dynamic_cast<GameMode_CEOTournament*>(GameMode_Base::Get());
}
