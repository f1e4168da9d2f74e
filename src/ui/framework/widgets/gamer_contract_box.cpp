/*
 * Fills the labels of one gamer's contract from two table rows looked up by his id: the biography
 * gives the age, the team membership the money, years and role. The rows stay in the box's fields,
 * but the labels are written only by Init, so a later change in the tables needs another Init to
 * show. Show and Hide switch the game object and touch no data.
 */
#include "ui/framework/widgets/gamer_contract_box.h"

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using widgets::setLabel;

void UICEOCommonGamerContractBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    if (!gamer) return;
    gamerDataCeo = std::move(gamer);
    const int id = gamerDataCeo->id.get();
    bio = DB::DAO::Character_Bio->getByid(id);
    if (bio) setLabel(age.get(), LocaleManager::formatNumber(static_cast<int64_t>(bio->age)));
    kynMember = DB::DAO::kyn_team_member->getByid_gamer(id);
    // A team id of zero or below counts as no contract, just like a missing row; the return below
    // also keeps a null row from being read.
    if (!kynMember || kynMember->id_team <= 0) {
        for (engine::ui::Text* text :
             {salary.get(), clausule.get(), contractyears.get(), contractRoleText.get()})
            setLabel(text, "-");
        return;
    }
    setLabel(salary.get(), LocaleManager::formatMoney(kynMember->salary, 0));
    setLabel(clausule.get(), LocaleManager::formatMoney(kynMember->clausule, 0));
    if (contractyears) {
        contractyears->setText(LocaleManager::formatNumber(static_cast<int64_t>(kynMember->years)));
        club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
        // Only a gamer of the managed club is marked, and only under two years: 1 year left gives
        // negative_result, 2 years or another club's gamer give text_blue.
        bool ownEnding = club && kynMember->id_team == club->TeamId() && kynMember->years < 2;
        contractyears->color = widgets::interfaceColor(ownEnding ? "negative_result" : "text_blue");
    }
    // The role is stored as text; one that parses to no role counts as BENCH.
    auto role = parseEnum<DB::TeamRoleType>(kynMember->contract_role.str(), true)
                    .value_or(DB::TeamRoleType::BENCH);
    setLabel(contractRoleText.get(), DB::Ckyn_team_memberDAO::getRoleTypeName(role));
}

void UICEOCommonGamerContractBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerContractBox::Hide() {
    gameObject().setActive(false);
}

}  // namespace ui
