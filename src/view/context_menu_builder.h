#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "view/context_option_type.h"

namespace DB {
class CNPC_Relation;
}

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

    // --- options, picture and relation of a character's menu
    std::vector<ContextOptionType> optionTypeList;
    std::vector<bool> optionTypeListDisabled;
    // The portrait beside the title; empty for none.
    std::string menuSprite;
    std::shared_ptr<DB::CNPC_Relation> npcRelation;

    int OptionCount() const { return static_cast<int>(optionTypeList.size()); }
    void RemoveAllOptions() {
        optionTypeList.clear();
        optionTypeListDisabled.clear();
    }
    // Appends an option not yet listed; a listed one keeps its flag.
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

  private:
    std::string title_;
    int prepared_ = 0;
};
