// The inbox over three mails of the card tests' club (the newest open, an unread one and an
// answered one), drawn headless against tests/ui/reference/mail.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='MailReferenceImage*'

#include <filesystem>
#include <memory>

#include "../../../support/canvas_reference.h"
#include "../../framework/widgets/club_cards_fixture.h"
#include "base/ui/gui_type.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/mails.h"

namespace {

// Draws the inbox on a 1280 by 720 canvas and compares it with a stored picture. The lambda handed
// to expectCanvasesLookAs builds the whole scene: it resets the locale, fixes the clock, saves
// three rows through the mail helper and then shows the screen. The rows go in before ShowGUI, so
// the inbox has them when it opens.
class MailReferenceImage : public ClubCardsTest {
  protected:
    void mail(const char* templateType, const char* title, const char* text, float date, bool isNew,
              bool answered) {
        auto row = std::make_shared<DB::Ckyn_mail_data>();
        row->templateType = DB::DbString(templateType);
        row->mail_type = DB::DbString("PLAYER");
        row->condition_type = DB::DbString("MOOD");
        row->title_localized = DB::DbString(title);
        row->text_localized = DB::DbString(text);
        row->remitent = DB::DbString("Marta Vidal");
        row->date = date;
        row->isNew = isNew;
        row->isCompleted = answered;
        row->responseType = DB::DbString(answered ? "Button1" : "");
        DB::DAO::kyn_mail_data->save(row, true);
    }
};

TEST_F(MailReferenceImage, ThreeMailsWithTheNewestOpenLookAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "mail.png", 1280, 720, [&] {
            // The picture contains literals, so the locale is dropped and marked uninitialized
            // first. The getLiteral call discards its result and is there only for its effect on
            // the locale state.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_title_mail");
            startClockAt(20.5);
            // With the clock at 20.5, all three dates, 20.4, 19 and 17, have already arrived.
            mail("NORMAL_MAIL", "Training is paying off",
                 "The new routine works. I feel faster in lane every day.", 20.4f, true, false);
            mail("RANDOM_MAIL", "Fans before the match", "_rmail_fan_meeting_1", 19, true, false);
            mail("RANDOM_MAIL", "A charity tournament", "_rmail_charity_1", 17, false, true);
            gui->ShowGUI(ui::GUIType::CEO_MAILS);
        });
}

}  // namespace
