#include <string_view>

#include "data/characters/cloth.h"
#include "data/characters/owned_cloth.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Enough of a slot's pieces to fill its panel's first row or two.
constexpr int kPiecesPerSlot = 6;

constexpr std::string_view kSlots[] = {"Torso",     "Legs", "Shoes", "Glasses",
                                       "Piercings", "Hat",  "Mask"};

// The wardrobe of a player who has made his character: he owns the catalogue's starting pieces
// of each slot, as the creator's completion gives them.
void showWardrobe(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    for (std::string_view slot : kSlots) {
        int given = 0;
        for (const DB::CList_ClothPtr& piece : DB::DAO::List_Cloth->fillBybodypart(slot)) {
            if (!piece || piece->inicial != 1) continue;
            DB::Cplayer_own_ClothDAO::GiveCloth(piece->id.str());
            if (++given == kPiecesPerSlot) break;
        }
    }
    manager.ShowGUI(type.type);
}

const ScreenPreview kWardrobePreview{ui::GUIType::WARDROBE, showWardrobe};

}  // namespace
}  // namespace vantaro
