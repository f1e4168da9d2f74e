#pragma once

// Laying catalogue templates over a character's rows: outfits over the looks, body, face and
// ethnic templates over the blend-shape weights.

#include <string_view>

namespace DB {

class CCharacter_Aspect;
class CCharacter_Aspect_Morph;
class CCharacter_Bio;
class CList_Morph_Bodies_Templates;
class CList_Morph_Faces_Templates;

// The markers of template cells: keep the current value, empty the slot.
inline constexpr std::string_view kKeepMarker = "random";
inline constexpr std::string_view kEmptyMarker = "no";

// A template percentage as a blend-shape weight; not clamped, so 150 gives 1.5.
inline float templateWeight(float percent) {
    return percent / 100.0f;
}

// Lays the outfit template over the looks (head, neck and mask untouched) and gives the bio the
// template's sex. The id is trimmed; false, changing nothing, for an empty id or one without a
// template. Either row may be missing.
bool applyClothTemplate(std::string_view templateId, CCharacter_Aspect* looks, CCharacter_Bio* bio);

// The nine body weights of the template.
void applyBodyTemplate(const CList_Morph_Bodies_Templates& body, CCharacter_Aspect_Morph& morph);
// The 29 face weights of the template; the ethnic weights stay.
void applyFaceTemplate(const CList_Morph_Faces_Templates& face, CCharacter_Aspect_Morph& morph);

// The ethnic template `templateId` (a skin's `template_morf`): its hair piece when the cloth
// catalogue has it, its hair colour and eyes, and, with a morph row, the ethnic and face
// weights. False, changing nothing, for an empty id, "no" or an id without a template.
bool applyEthnicTemplate(std::string_view templateId, CCharacter_Aspect& looks,
                         CCharacter_Aspect_Morph* morph);

}  // namespace DB
