// NOT BUILT: the mail generators of the league tables. Each logs an error beginning
// "NOT BUILT:" until the league tables bring them.

#include "data/league/mails.h"
#include "data/league/mail_templates.h"
#include "engine/core/log.h"

namespace DB {

void Ckyn_mail_dataDAO::generateHeroReworkMail(const std::shared_ptr<CTemplate_KYN_Mails>&,
                                               const std::vector<int>&) {
    engine::Log::error("NOT BUILT: Ckyn_mail_dataDAO.generateHeroReworkMail");
}

std::shared_ptr<Ckyn_mail_data> Ckyn_mail_dataDAO::generateMail(
    const std::shared_ptr<CTemplate_KYN_Mails>&, int, int) {
    engine::Log::error("NOT BUILT: Ckyn_mail_dataDAO.generateMail");
    return nullptr;
}

std::shared_ptr<Ckyn_mail_data> Ckyn_mail_dataDAO::generateTeamRelationMail(
    const std::shared_ptr<CTemplate_KYN_Mails>&, int, int) {
    engine::Log::error("NOT BUILT: Ckyn_mail_dataDAO.generateTeamRelationMail");
    return nullptr;
}

}  // namespace DB
