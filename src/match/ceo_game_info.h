#pragma once

// What the screens show of the match engine's numbers: position, lane, class and skill names
// and icons, hero sprites, and a five-level rating of a coming match.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/assets/ts_resources.h"
#include "base/util/enum_util.h"
#include "data/catalogs/ceo_position.h"
#include "data/hub/table_fwd.h"
#include "match/match_enums.h"

namespace match {

VANTARO_ENUM(CEOSkillType, int, HeroAttack = 1, HeroDefense = 2, CoreAttack = 3, CoreDefense = 4);

// One sprite of a sprite sheet resource: the icon is the first, the portrait the second.
struct SheetSprite {
    base::TSResourceEntry sheet;
    int index = 0;
    bool operator==(const SheetSprite&) const = default;
};

class CEOGameInfo {
  public:
    VANTARO_NESTED_ENUM(MatchPreparationType, int, VERY_EASY_MATCH = 0, EASY_MATCH = 1,
                        EVEN_MATCH = 2, DIFFICULT_MATCH = 3, VERY_DIFFICULT_MATCH = 4);

    static const std::map<LaneFight, base::TSResourceEntry>& LaneIcons();
    static const std::map<int, base::TSResourceEntry>& PositionIcons();
    static const std::map<int, base::TSResourceEntry>& ClassIcons();
    // Keys 1 to 5, each without a sprite.
    static const std::map<int, base::TSResourceEntry>& PriorityIcons();

    static std::string GetPositionName(int position, bool shortName = false);
    static LaneFight getPositionLane(DB::CEOPosition position);
    static std::vector<DB::CEOPosition> getPositionsForLane(LaneFight lane);
    // The same positions as a view of a constant table (the match engine's hot path).
    static std::span<const DB::CEOPosition> lanePositions(LaneFight lane);
    // By the hero's flags: Top, then Mid, then Jungler; any other hero plays the bottom lane.
    static LaneFight getHeroLane(const DB::CCeo_List_Heroes& hero);
    // A lane outside the table logs "NO HAY LANE: " and its name and gives the top lane's.
    static base::TSResourceEntry getLaneIcon(LaneFight lane);
    // None (an empty entry) outside 1 to 5.
    static base::TSResourceEntry GetPositionSprite(int position);
    static std::string GetClassName(int heroClass);
    static std::string GetLaneName(LaneFight lane);
    // None (an empty entry) outside 0 to 4.
    static base::TSResourceEntry GetHeroClassSprite(int heroClass);
    static SheetSprite GetHeroSprite(const DB::CCeo_List_Heroes& hero, bool portrait);
    static SheetSprite GetUnknownHeroSprite(bool portrait);
    static std::string getHeroSkillsStringShort(const DB::CCeo_List_Heroes& hero);
    static base::TSResourceEntry getSkillIcon(CEOSkillType skill);
    static std::string getSkillName(CEOSkillType skill);
    static std::string getSkillDescription(CEOSkillType skill);
    // The order in which screens list the positions.
    static std::vector<DB::CEOPosition> getPositionOrder();
    static MatchPreparationType calculeMatchPreparation(float winchance);
    static std::string getMatchPreparationLocale(MatchPreparationType level);
};

}  // namespace match
