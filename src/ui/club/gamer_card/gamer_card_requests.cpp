#include "ui/club/gamer_card/gamer_card_requests.h"

#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// The card the flow shows is filled with its gamer once open: the stacked type's newest copy.
void initGamerCard(GameMode_GUIManager& manager, GUIType screen, int gamerId) {
    UICEOPlayerInfo* card = nullptr;
    if (manager.IsStackableGUI(screen)) {
        const auto& copies = manager.StackableOpenGUIs();
        for (auto copy = copies.rbegin(); copy != copies.rend() && !card; ++copy)
            if (*copy && (*copy)->screen && (*copy)->screen->guiType == screen)
                card = dynamic_cast<UICEOPlayerInfo*>((*copy)->screen.get());
    } else {
        card = loadedScreen<UICEOPlayerInfo>(manager, screen);
    }
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (card && gamer) card->Init(gamer);
}

}  // namespace

void addGamerCardRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::GamerCardRequest>([](const core::GamerCardRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        manager->ShowGUI(r.screen);
        initGamerCard(*manager, r.screen, r.gamerId);
    });
    handlers.on<core::StackedGamerCardRequest>([](const core::StackedGamerCardRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowPlayerInfoStackable(r.gamerId);
    });
}

}  // namespace ui
