#pragma once

#include <algorithm>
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

// The list of context options of a world prop. The house view fills and shows it; the props
// prepare it and give it its title.
class ContextMenuBuilder : public engine::Component {
  public:
    // Resets the option flags and info texts.
    virtual void Prepare() {
        ++prepared_;
        optionTypeListDisabled.assign(optionTypeList.size(), false);
    }
    // The localisation key of the menu's title.
    virtual void setTitle(const std::string& key) { title_ = key; }
    const std::string& title() const { return title_; }
    int timesPrepared() const { return prepared_; }

  private:
    std::string title_;
    int prepared_ = 0;

  public:
    // --- The options a character's click handler fills ---

    // The options in display order, with a disabled flag each.
    std::vector<ContextOptionType> optionTypeList;
    std::vector<bool> optionTypeListDisabled;
    // The club member whose menu this is: his line-up position; 0 for anything else.
    int TeamMemberIndex = 0;
    // The portrait beside the title; none hides it.
    std::shared_ptr<const engine::ui::Sprite> menuSprite;
    // The relation row shown in a visitor's menu.
    std::shared_ptr<DB::CNPC_Relation> npcRelation;
    // The character the menu belongs to.
    int idNpc = 0;

    void RemoveAllOptions() {
        optionTypeList.clear();
        optionTypeListDisabled.clear();
    }
    // A listed option stays as it is.
    void AddOption(ContextOptionType option, bool disabled = false) {
        for (ContextOptionType listed : optionTypeList)
            if (listed == option) return;
        optionTypeList.push_back(option);
        optionTypeListDisabled.push_back(disabled);
    }
    void OverrideOptions(std::vector<ContextOptionType> options) {
        optionTypeList = std::move(options);
        Prepare();
    }
    int OptionCount() const { return static_cast<int>(optionTypeList.size()); }
    // Drops the listed options that the scene blocks, each with its flag; none for no list.
    void RemoveBlockedOptionTypes(const std::vector<ContextOptionType>* blocked) {
        if (!blocked || blocked->empty()) return;
        for (size_t i = optionTypeList.size(); i-- > 0;) {
            if (std::find(blocked->begin(), blocked->end(), optionTypeList[i]) == blocked->end())
                continue;
            optionTypeList.erase(optionTypeList.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < optionTypeListDisabled.size())
                optionTypeListDisabled.erase(optionTypeListDisabled.begin() +
                                             static_cast<std::ptrdiff_t>(i));
        }
    }
};
