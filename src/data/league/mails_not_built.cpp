// NOT BUILT: the mail generators of the league tables. Each logs an error beginning
// "NOT BUILT:" until the league tables bring them.

#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "engine/core/log.h"

namespace DB {

void Ckyn_mail_dataDAO::generateHeroReworkMail(const std::shared_ptr<CTemplate_KYN_Mails>&,
                                               const std::vector<int>&) {
    engine::Log::error("NOT BUILT: Ckyn_mail_dataDAO.generateHeroReworkMail");
}

}  // namespace DB
