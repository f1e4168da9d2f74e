#pragma once

#include <string>

#include "engine/core/object.h"

// The list of context options of a world prop. The house view fills and shows it; the props
// prepare it and give it its title.
class ContextMenuBuilder : public engine::Component {
  public:
    // Resets the option flags and info texts.
    virtual void Prepare() { ++prepared_; }
    // The localisation key of the menu's title.
    virtual void setTitle(const std::string& key) { title_ = key; }
    const std::string& title() const { return title_; }
    int timesPrepared() const { return prepared_; }

  private:
    std::string title_;
    int prepared_ = 0;
};
