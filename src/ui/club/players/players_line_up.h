#pragma once

// The roster's line-up tab: the five main positions and the bench as gamer boxes that are
// dragged onto each other to exchange the gamers' positions and contract roles.

#include <map>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOInfoMatchTeam;
class UICEOPlayersDraggable;
class UICEOPlayersDropZone;
class UICEOPlayersLevelUp;

class UICEOPlayersAlineacion : public engine::Component {
  public:
    using BoxRef = engine::Ref<UICEOCommonGamerAvatarBox>;

    BoxRef topGamerBox, midGamerBox, adcGamerBox, jungleGamerBox, supportGamerBox;
    std::vector<BoxRef> suplentBoxList;
    engine::Ref<UICEOPlayersDropZone> dropZone;
    engine::Ref<UICEOPlayersLevelUp> levelUpPanel;
    engine::Ref<UICEOInfoMatchTeam> teamStats;
    engine::Ref<engine::GameObject> gamerBannedWarningGO;
    engine::Ref<engine::ui::Button> nextButton;

    // Gamer id to the position he held when the screen opened.
    std::map<int, int> originalGamerIdsAndPositions;
    bool isDragging = false;
    engine::Ref<UICEOPlayersDraggable> draggedPlayer;
    std::vector<DB::CGamer_Data_CeoPtr> teamMembersGamerData;
    bool comingFromMatch = false;
    // Bench boxes first, then top, mid, bot carry, jungler, support.
    std::vector<BoxRef> avatarBoxList;
    std::vector<engine::Ref<UICEOPlayersDraggable>> draggableList;

    void Init();
    void setComingFromMatch();
    void onNextButton();
    // Moves the club's house members to the positions their gamers hold now.
    void CheckForLineupChanges();
    void SetGamerData(const DB::CGamer_Data_CeoPtr& gamerData, UICEOCommonGamerAvatarBox* box);
    void OnBeginDrag(UICEOPlayersDraggable& dragged);
    void OnEndDrag();
    void SetGamerSelected(const DB::CGamer_Data_CeoPtr& gamer);
    void OnGamerUpgraded(const DB::CGamer_Data_CeoPtr& gamer);
    void OnCapitainChanged(int newCapitainId);
    void ResetCaptainImages();

    // Going with the roster screen, outside the match-day path the house follows the line-up.
    void onDestroy() override;

    // The box of the main position 1 to 5, or none.
    UICEOCommonGamerAvatarBox* mainBox(int position) const;

  private:
    void refreshNextButton();
    // The baseline is the first fill's: moves made before a tab switch still reach the house.
    bool hasBaseline_ = false;
};

}  // namespace ui
