#pragma once

// The members' floating status icons and task panel, for the house.

#include "club/house/member_presence_ports.h"

namespace ui {

class MemberWorldWidgets : public house::MemberWidgetsPort {
  public:
    void AddStatusInfo(engine::GameObject& widget, house::GamerStatusInfo info) override;
    void RemoveStatusInfo(engine::GameObject& widget, house::GamerStatusInfo info) override;
    void setParentStatusInfoVisibility(engine::GameObject& widget, bool active) override;
    void SetData(engine::GameObject& panel, assets::ResourceHandle& icon, float startTime,
                 float endTime) override;
    void ClearInside(engine::GameObject& panel) override;
};

}  // namespace ui
