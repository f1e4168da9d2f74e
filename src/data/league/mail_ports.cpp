#include "data/league/mail_ports.h"

namespace DB {

void NotBuiltMailAlertPort::SetNewMail(const std::shared_ptr<Ckyn_mail_data>&) {
    base::notBuilt("UICEOHUD_MailAlert.SetNewMail");
}

std::string NotBuiltMailNamesPort::randomFullName(bool female) {
    base::notBuilt(female ? "GamerGenerator.GenerateRandomFemaleName"
                          : "GamerGenerator.GenerateRandomMaleName");
    return "";
}

}  // namespace DB
