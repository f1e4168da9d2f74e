#pragma once

// The transfer market (CEO_MARKET): four tabs, of which only the players tab lists anything;
// the staff tab's filters only log, the negotiations and favourites tabs stay empty.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEODropdown;

// The base of the four tab panels.
class UICEOMarket_BasePanel : public engine::Component {
  public:
    virtual void Init() = 0;
    virtual void Refresh() = 0;
    // Shows the panel's object when it is hidden.
    virtual void Open();
    // Hides the panel's object when it is shown.
    virtual void Close();
};

// The ongoing negotiations tab: its list is never filled.
class UICEOMarket_Negotiation : public UICEOMarket_BasePanel {
  public:
    engine::Ref<engine::GameObject> listParent;

    void Init() override {}
    void Refresh() override {}
};

// The favourites tab: its list and filters are never filled.
class UICEOMarket_Favorites : public UICEOMarket_BasePanel {
  public:
    engine::Ref<engine::GameObject> positionFilter, averageFilter, countryFilter;
    engine::Ref<engine::GameObject> listParent;

    void Init() override {}
    void Refresh() override {}
};

class UICEOMarket_Players;

class UICEOMarket : public UIScreenBase {
  public:
    engine::Ref<engine::ui::ToggleGroup> tabsToggle;
    engine::Ref<engine::ui::Toggle> playersButton, staffButton, negotiationsButton, favoritesButton;
    engine::Ref<UICEOMarket_Players> playersPanel;
    engine::Ref<UICEOMarket_BasePanel> staffPanel, negotiationPanel, favoritesPanel;
    engine::Ref<engine::GameObject> CountryDropBox;
    engine::Ref<engine::ui::Text> CountryText;

    void Open() override;
    void FillData() override;
    void ShowData() override;
    void onDestroy() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;

    void ShowPlayers(bool newToggeSatate);
    void ShowStaff(bool newToggeSatate);
    void ShowNegotiation(bool newToggeSatate);
    void ShowFavorites(bool newToggeSatate);
    void CloseAll();
    void returnFocus();
    void focusOut();
    void UpdatePlayerListFocus();

  private:
    void show(bool on, UICEOMarket_BasePanel* panel);
    std::vector<UICEOMarket_BasePanel*> panels() const;
    bool shown_ = false;
};

}  // namespace ui
