#pragma once

// The favourite-team choice of the title scene: the licensed teams one at a time, with name,
// logo and the render's line-up; accepting stores the team and hands back to the menu.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui
namespace DB {
class CCeo_List_Init_Teams_Data;
}

namespace ui {

class UIMainSelectTeam : public engine::Component {
  public:
    static constexpr const char* kAssetName = "UIMainSelectTeam";

    engine::Ref<engine::GameObject> TeamCamera;
    engine::Ref<engine::ui::Text> teamName;
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::RawImage> teamMembers;
    engine::Ref<engine::ui::Button> prevButton, nextButton, acceptButton;
    engine::Ref<engine::GameObject> _iconLeft, _iconRight;
    // The pad glyph under the accept button.
    engine::Ref<engine::GameObject> acceptGlyph;

    std::vector<std::shared_ptr<DB::CCeo_List_Init_Teams_Data>> teams;
    int teamIndex = 0;
    std::shared_ptr<DB::CCeo_List_Init_Teams_Data> currentTeam;

    void Init();
    void changeTeam();
    void ShowGamepadIcons(bool show);
    void onClickNextTeam(int step);
    void OnLeftTeam() { onClickNextTeam(-1); }
    void OnRightTeam() { onClickNextTeam(1); }
    void onClickAccept();

    void onDisable() override;
    // The arrow keys switch teams, as the arrows beside the team and the pad's bumpers do.
    void update() override;

  private:
    void listenToBumpers(bool on);
    void applyNavigation(bool byKeys);
    std::optional<bool> navigationByKeys_;
    bool listeningToBumpers_ = false;
};

}  // namespace ui
