#include "ui/club/gamer_card/gamer_card_requests.h"

#include <string>

#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

UICEOPlayerInfo* cardIn(CanvasLoader* loader) {
    return dynamic_cast<UICEOPlayerInfo*>(loader ? loader->screen.get() : nullptr);
}

// The card the flow shows is filled with its gamer once open: the stacked type's newest copy.
void initGamerCard(GameMode_GUIManager& manager, GUIType screen, int gamerId) {
    UICEOPlayerInfo* card = nullptr;
    if (manager.IsStackableGUI(screen)) {
        const auto& copies = manager.StackableOpenGUIs();
        for (auto copy = copies.rbegin(); copy != copies.rend() && !card; ++copy)
            if (*copy && (*copy)->screen && (*copy)->screen->guiType == screen)
                card = cardIn(copy->get());
    } else {
        card = loadedScreen<UICEOPlayerInfo>(manager, screen);
    }
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (card && gamer) card->Init(gamer);
}

// One copy per gamer, found again by its stack id: refilled, reopened and raised.
void showStackedCard(GameMode_GUIManager& manager, int gamerId) {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!gamer) return;
    const std::string stackId = GameMode_GUIManager::GetStackableScreenId(
        GUIType::CEO_PLAYER_INFO, std::to_string(gamer->id.get()));
    CanvasLoader* copy = manager.GetGUI(GUIType::CEO_PLAYER_INFO, stackId);
    UICEOPlayerInfo* card = cardIn(copy);
    if (!card) return;
    card->SetStackableID(stackId);
    card->SetData(gamer);
    manager.ShowStackableGUI(copy);
}

// A copy without stack id is never found again, so each request makes a new one; it opens
// where it is, not raised by the stacking counter.
void showCardCopy(GameMode_GUIManager& manager, int gamerId) {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!gamer) return;
    UICEOPlayerInfo* card = cardIn(manager.GetGUI(GUIType::CEO_PLAYER_INFO));
    if (!card) return;
    card->SetData(gamer);
    card->Open();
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
        if (GameMode_GUIManager* manager = UI::Get()) showStackedCard(*manager, r.gamerId);
    });
    handlers.on<core::GamerCardCopyRequest>([](const core::GamerCardCopyRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) showCardCopy(*manager, r.gamerId);
    });
}

}  // namespace ui
