#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace assets {

// One drawing layer: its name and the identifier the engine's layer configuration gives it.
class SortingLayerHandle {
  public:
    SortingLayerHandle(std::string name, int id) : name_(std::move(name)), id_(id) {}
    const std::string& Name() const { return name_; }
    int Id() const { return id_; }

  private:
    std::string name_;
    int id_;
};

// The drawing layers, back to front, as the engine's layer configuration has them.
class TSSortingLayers {
  public:
    static constexpr int kCount = 17;
    static constexpr std::array<const char*, kCount> kNames{
        "Default",     "Match",          "GUI_World",           "GUI_World_FX",
        "GUI_HUD",     "GUI_HUD_FX",     "GUI_Contextual_Menu", "GUI_Contextual_Menu_FX",
        "GUI_Screens", "GUI_Screens_FX", "GUI_Popups",          "GUI_Popups_FX",
        "GUI_Alerts",  "GUI_Alerts_FX",  "GUI_Tooltips",        "GUI_Tooltips_FX",
        "GUI_Loading"};

    // Every handle ("__all"), in drawing order. The first use configures the engine's layers
    // from this list when nothing else has.
    static const std::vector<SortingLayerHandle>& all();

    static const SortingLayerHandle& Default() { return all()[0]; }
    static const SortingLayerHandle& GUI_World() { return all()[2]; }
    static const SortingLayerHandle& GUI_HUD() { return all()[4]; }
    static const SortingLayerHandle& GUI_Contextual_Menu() { return all()[6]; }
    static const SortingLayerHandle& GUI_Screens() { return all()[8]; }
    static const SortingLayerHandle& GUI_Popups() { return all()[10]; }
    static const SortingLayerHandle& GUI_Alerts() { return all()[12]; }
    static const SortingLayerHandle& GUI_Tooltips() { return all()[14]; }
    static const SortingLayerHandle& GUI_Loading() { return all()[16]; }
};

}  // namespace assets
