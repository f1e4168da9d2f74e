#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A club's whole first season and on into the second (VANTARO_PLAY_SEASONS=N: N seasons, each
// into the next one's first match): an existing club taken over (the story
// career's first league waits for a match played live), then the league lived to its end (the
// money, the standings and the line-up checked after every match day), the end of the league, the
// sponsor results, the pre-season with a sponsor signed and the house kept, the pre-season's days,
// the second league's start with the sponsor's quarter paid, and the second season's first match to
// its result.
const std::vector<Step>& seasonSteps();

// The season from the club's house at its league's start on: the league lived to its end with
// every morning checked, the end of the league, the sponsor results, the pre-season and its
// sponsor choice, the second league's start and its first match to its result.
// `answerTheMatchDay` is tried before the league's own presses (to watch a match); none: every
// match is auto-resolved. The next season's first match is auto-resolved either way, so that the
// steps read its result.
std::vector<Step> theSeasonFromItsLeague(std::function<bool(PlayDriver&)> answerTheMatchDay = {});

// `seasons` seasons so, each further one from its first match on through the same presses.
std::vector<Step> theSeasonsFromItsLeague(int seasons,
                                          std::function<bool(PlayDriver&)> answerTheMatchDay = {});

// What the league brings besides the usual presses: the notice that a competition starts, a
// banned starter's line-up mended, the league table that ends a match's result, the news and
// the board's advice on money read and accepted. True when it pressed one.
bool answerTheLeague(PlayDriver& driver);

// On a match day with a banned starter the line-up is shown to mend it: a gamer of the bench
// dragged onto the banned starter, then Next. True when it did one of them.
bool replaceABannedStarter(PlayDriver& driver);

// The seasons VANTARO_PLAY_SEASONS asks for: 1 when unset, or (with a warning) when it is not a
// number from 1 to 100.
int playedSeasons();

// How the club's first season went, as the end of the league showed it.
struct SeasonRecord {
    std::string division;
    std::string nextDivision;
    int place = 0;
    int teams = 0;
    int wins = 0;
    int defeats = 0;
    int points = 0;
    int matchDays = 0;
    // The club's money at the league's end, and the club's name.
    float money = 0;
    std::string club;
};

// The last season record the steps noted.
const SeasonRecord& lastSeasonRecord();
// The record of each season played to its end, in order.
const std::vector<SeasonRecord>& seasonRecords();

}  // namespace play_through
