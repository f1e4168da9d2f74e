#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/view/context_option_type.h"
#include "engine/core/object.h"

namespace DB {
class CNPC_Relation;
}
namespace engine::ui {
struct Sprite;
}  // namespace engine::ui

namespace view {

// An option's price in the menu.
struct PriceElement {
    bool hasPrice = false;
    float price = 0;
};

// The context menu of a world prop or character: its options in display order, each with a
// disabled flag and an info text (three lists read together by index), its title and portrait,
// and whom it belongs to. The owner prepares and adjusts it in its click handler; the screen
// manager shows it.
class ContextMenuBuilder : public engine::Component {
  public:
    // The menu's title: a localisation key or a plain name (the menu localises it).
    std::string menuTitle;
    // The portrait beside the title; none hides it.
    std::shared_ptr<const engine::ui::Sprite> menuSprite;
    // The options in display order.
    std::vector<ContextOptionType> optionTypeList;
    // One price per option, by index; absent shows no prices.
    std::shared_ptr<std::vector<PriceElement>> optionListPrices;
    // The relation row of a visitor; the menu only tests that there is one.
    std::shared_ptr<DB::CNPC_Relation> npcRelation;
    // The character the menu belongs to (a waiting gamer's gamer id).
    int idNpc = 0;
    // The club member whose menu this is: his line-up position; 0 for anything else.
    int TeamMemberIndex = 0;
    std::vector<bool> optionTypeListDisabled;
    // The empty text means no info.
    std::vector<std::string> optionTypeInfos;

    // Fresh flags and infos for the listed options: nothing of an earlier opening survives.
    void Prepare();
    int timesPrepared() const { return prepared_; }
    int OptionCount() const { return static_cast<int>(optionTypeList.size()); }
    bool HasOption(ContextOptionType option) const { return indexOf(option) >= 0; }
    // A listed option stays as it is, flag and info included; a new one comes enabled.
    void AddOption(ContextOptionType option);
    void RemoveOption(ContextOptionType option);
    void RemoveAllOptions();
    void DisableOption(ContextOptionType option) { setDisabled(option, true); }
    void EnableOption(ContextOptionType option) { setDisabled(option, false); }
    // An unlisted option, or a position outside the flags, counts as disabled.
    bool IsDisabled(ContextOptionType option) const;
    bool IsDisabled(int pos) const;
    // Takes the list as the menu's own and prepares it.
    void OverrideOptions(std::vector<ContextOptionType> newList);
    // Drops the listed options that the scene blocks, each with its flag and info; none for no
    // list.
    void RemoveBlockedOptionTypes(const std::vector<ContextOptionType>* blocked);
    void SetAditionalInfo(ContextOptionType type, const std::string& info);
    void clearAdditionalInfo(ContextOptionType type) { SetAditionalInfo(type, std::string()); }
    // The info text at that position; empty outside the list.
    std::string InfoAt(int pos) const;

    // The title of a prop's menu: a name for a character, a key for a prop.
    void setTitle(const std::string& title) { menuTitle = title; }
    // The title key of a prop of that exact class (a subclass does not take its base's key).
    static std::string TitleKeyOf(const std::string& exactClassName);

  private:
    int prepared_ = 0;
    int indexOf(ContextOptionType option) const;
    void setDisabled(ContextOptionType option, bool disabled);
    void removeAt(size_t index);
};

// The localisation key of the option's button label; empty for a value outside the options.
std::string contextOptionLabelKey(ContextOptionType option);

}  // namespace view
