#pragma once

namespace engine {
class Runtime;
}

namespace bench_house {

// A new game's first house, entered through the club's own loading with the portraits taken as
// done, its story skipped and the season's start answered, until the manager stands idle (and,
// when asked, the house's intro flight has handed the camera back). False when it never gets
// there.
bool enterFirstHouse(engine::Runtime& rt, bool untilIntroOver);

}  // namespace bench_house
