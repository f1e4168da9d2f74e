/*
 * Stores the gamer a tab shows and passes him to the boxes found among the tab's children, with
 * showing and hiding done by switching the tab's own object.
 */
#include "ui/club/gamer_card/ui_ceo_player_info_panels.h"

#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"

namespace ui {

void UICEOPlayerInfo_PanelBase::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerDataCeo = std::move(gamer);
}

void UICEOPlayerInfo_PanelBase::Open() {
    gameObject().setActive(true);
}

void UICEOPlayerInfo_PanelBase::Close() {
    gameObject().setActive(false);
}

void UICEOPlayerInfo_PanelSkills::Init(DB::CGamer_Data_CeoPtr gamer) {
    // The base call comes first: it moves the gamer into gamerDataCeo, which leaves the parameter
    // empty, so the boxes below must be given the field. A box absent from the layout is skipped.
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (auto* general = gameObject().getComponentInChildren<UICEOCommonGamerGeneralBox>(true))
        general->Init(gamerDataCeo);
    if (auto* data = gameObject().getComponentInChildren<UICEOCommonGamerDataBox>(true))
        data->Init(gamerDataCeo);
    if (auto* avatar = gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true))
        avatar->Init(gamerDataCeo, 0);
}

void UICEOPlayerInfo_PanelStats::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (auto* stats = gameObject().getComponentInChildren<UICEOCommonGamerStatsBox>(true))
        stats->Init(gamerDataCeo);
}

}  // namespace ui
