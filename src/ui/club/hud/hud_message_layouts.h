#pragma once

// Layouts of the HUD's message parts: the notification column, the manager's mail box, the mail
// toast, the cookie toasts, the bonus panel and the people-waiting banner, with builders.

#include "ui/club/hud/hud_bonus_panel.h"
#include "ui/club/hud/hud_cookies.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUD_NotificationItem> notificationCardLayout();
// The twelve cards in type order.
WidgetPart<ui::UICEOHUD_Notifications> notificationsLayout();
WidgetPart<ui::UICEOHUD_CEOMails> ceoMailsLayout();
WidgetPart<ui::UICEOHUD_MailAlert> mailAlertLayout();
WidgetPart<ui::UICEOHUD_CookiesPanel> cookiesPanelLayout();
WidgetPart<ui::UICEOHUD_BonusPanel_Box> bonusBoxLayout();
WidgetPart<ui::UICEOHUD_BonusPanel> bonusPanelLayout();
// The people-waiting banner's parts.
toolkit::Node peopleWaitingLayout();

ui::UICEOHUD_Notifications& buildNotifications(engine::GameObject& parent);
ui::UICEOHUD_CEOMails& buildCeoMails(engine::GameObject& parent);
ui::UICEOHUD_MailAlert& buildMailAlert(engine::GameObject& parent);
ui::UICEOHUD_CookiesPanel& buildCookiesPanel(engine::GameObject& parent);
ui::UICEOHUD_BonusPanel& buildBonusPanel(engine::GameObject& parent);

}  // namespace layout
