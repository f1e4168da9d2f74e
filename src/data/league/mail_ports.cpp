/*
 * Answers SetNewMail with a call to base::notBuilt alone; the mail passed in is ignored.
 */
#include "data/league/mail_ports.h"

namespace DB {

void NotBuiltMailAlertPort::SetNewMail(const std::shared_ptr<Ckyn_mail_data>&) {
    base::notBuilt("UICEOHUD_MailAlert.SetNewMail");
}

}  // namespace DB
