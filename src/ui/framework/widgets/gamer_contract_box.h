#pragma once

// The contract facet of a gamer: age, salary, release clause, years left and role.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Text;
}

namespace ui {

class UICEOCommonGamerContractBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> age;
    engine::Ref<engine::ui::Text> salary;
    engine::Ref<engine::ui::Text> clausule;
    engine::Ref<engine::ui::Text> contractyears;
    engine::Ref<engine::ui::Text> contractRoleText;

    DB::CGamer_Data_CeoPtr gamerDataCeo;
    std::shared_ptr<DB::CCharacter_Bio> bio;
    DB::Ckyn_team_memberPtr kynMember;

    // Without a gamer the box keeps what it shows; a free agent shows "-" for the contract.
    void Init(DB::CGamer_Data_CeoPtr gamer);
    void Show();
    void Hide();
};

}  // namespace ui
