#pragma once

// The gamer card: one component for every screen that shows a gamer; each screen's layout wires
// the parts it wants and a fill skips the parts left empty.

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class RenderTexture;
namespace ui {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace characters {
class Photocall_Animated;
}
namespace house {
class CEOMemberChangedMoodEvent;
}
namespace DB {
class CEOBanInjuryStateEvent;
}
namespace club {
class CEOSkillPointUsedEvent;
}

namespace ui {

class UIAddTooltip;

class UICEOCommonGamerAvatarBox : public engine::Component {
  public:
    static constexpr const char* LICENCED_PHOTO_URL = "kyn_licenced_gamer_photos";

    using TextRef = engine::Ref<engine::ui::Text>;
    using ImageRef = engine::Ref<engine::ui::Image>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    ImageRef avatarImage;
    engine::Ref<engine::ui::RawImage> avatarImageRaw;
    TextRef nameText;
    TextRef nameLongText;
    TextRef nameSurnameText;
    TextRef ageText;
    TextRef countryNameText;
    ImageRef countryImage;
    TextRef ratingText;
    ImageRef tierIcon;
    ImageRef rolImage;
    TextRef rolText;
    ObjectRef injuryBox;
    ImageRef injuriesImage;
    TextRef injuryRemainingText;
    ObjectRef BanBox;
    ImageRef bannedImage;
    TextRef bannedRemainingText;
    ImageRef relationshipImage;
    TextRef relationshipText;
    engine::Ref<UIAddTooltip> moodStateTooltip;
    ImageRef debuffImage;
    ObjectRef availableBox;
    ObjectRef unavailableBox;
    ImageRef capitainImage;
    ImageRef contractRoleImage;
    engine::Ref<UIAddTooltip> contractTooltip;
    engine::Ref<engine::ui::Slider> teamRelationSlider;
    TextRef teamRelationText;
    // The row of the relation: shown only for a gamer who has one with the club.
    ObjectRef relationBox;
    TextRef captainSkillTittle;
    TextRef captainSkillDesc;
    TextRef Conflict;
    TextRef Ambition;
    TextRef attackText;
    TextRef dodgeText;
    TextRef damageText;
    TextRef defenseText;

    // Options a layout sets.
    bool useSpecialPhoto = false;
    bool useTeamTShirtImage = false;
    bool useSkillAveragePenalties = true;
    bool useSkillTrainingBonus = false;
    bool useAvatarInfoImageButton = true;
    bool useNaturalPosition = true;
    bool isAnimated = false;
    // A portrait pose (characters::PhotocallPoseTypes, IDLE 0 .. ANIMATED_POSE_5 6).
    int poseType = 0;

    // The gamer shown (none until filled) and his character biography.
    DB::CGamer_Data_CeoPtr gamerDataCeo;
    std::shared_ptr<DB::CCharacter_Bio> bio;
    // From a fill with a gamer until the box is disabled; a portrait arriving later needs it.
    bool isActive = false;
    // The animated portrait rig, made on the first animated fill.
    engine::Ref<characters::Photocall_Animated> photocall_anim;

    // Fills every wired part for the gamer (none: the empty slot). `index_pos` picks the pose of
    // an animated portrait (0 to 4).
    void Init(DB::CGamer_Data_CeoPtr _gamerDataCeo, int index_pos = 0);
    // The penalised skill average, without training bonus.
    void refreshSkills();
    void Show();
    void Hide();

    void onDisable() override;
    void onDestroy() override;

    // Bus listeners, registered by every fill.
    void OnMemberChangedMood(const house::CEOMemberChangedMoodEvent& e);
    void OnBanInjuryState(const DB::CEOBanInjuryStateEvent& e);
    void OnSkillPointUsed(const club::CEOSkillPointUsedEvent& e);

    // Where the animated rig of a gamer stands: ((id mod 100) x 100, 10, (id mod 10) x 100).
    static engine::Vec3 rigPosition(int gamerId);

  private:
    void fillPortrait(int indexPos);
    void fillAnimatedPortrait(int indexPos);
    void fillCountry();
    void fillRating();
    void fillMood();
    void fillPosition();
    void fillContract();
    void fillRelation();
    void fillSkills();
    void checkInjury();
    void checkBan();
    void refreshDebuff();
    void bindInfoButton();
    void listen();
    void stopListening();

    bool newRandomNoted_ = false;
};

}  // namespace ui
