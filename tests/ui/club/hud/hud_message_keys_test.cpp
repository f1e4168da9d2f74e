/*
 * Checks that the club HUD's message controls can be reached and pressed without a mouse, by Tab
 * and Return, by arrows and by gamepad. SetUp opens the HUD, forces the cards and the toast on
 * screen and hooks a listener to each control's button that appends the object's name to one
 * shared list. The tests move the focus, press, and compare the last recorded name with the
 * focused one, which works only while those names are unique. Pressing a toast button hides the
 * toast, so the loops bring it back before they go on.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../console/pad_fixture.h"
#include "base/util/enum_util.h"
#include "data/hub/dao.h"
#include "data/league/mails.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "ui/club/hud/hud_message_layouts.h"

namespace {

using club::CEONotificationType;
using engine::GameObject;
using engine::KeyCode;

// The club HUD open with every notification card shown, the manager's mail box filled and the
// mail toast announcing a mail; every press of a message control is recorded by its name.
class HudMessageKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        events = ui_input::useKeyboard();
        ASSERT_NE(events, nullptr);
        // The profile button only works once the manager's experience is unlocked.
        DB::DAO::loadDinData("###Ceo_HistoryBlocks\nid\tid_block\t\n1\tCEO_EXPERIENCE\t\n\n");
        manager->ShowGUI(ui::GUIType::HUD_CEO);
        frames(2);
        engine::Runtime& rt = engine::Runtime::get();
        list = rt.findObjectOfType<ui::UICEOHUD_Notifications>();
        box = rt.findObjectOfType<ui::UICEOHUD_CEOMails>();
        toast = rt.findObjectOfType<ui::UICEOHUD_MailAlert>(true);
        ASSERT_TRUE(list && box && toast);
        // Init picks the visible cards from the club's state, so it runs before the loop that
        // forces them all to show.
        list->Init();
        // The types are taken as the values 0 to 11. Another type would need a higher bound here
        // and a higher total than the 16 asserted in the Tab test.
        for (int i = 0; i < 12; ++i) {
            auto type = static_cast<CEONotificationType>(i);
            list->card(type)->ShowDirect(0, 1);
            record(*list->card(type)->notificationButton);
        }
        box->Init();
        record(*box->ceoInfoButton);
        record(*box->mailsButton);
        record(*toast->closeNow);
        record(*toast->action1);
        showToast();
    }

    void record(engine::ui::Button& button) {
        GameObject* object = &button.gameObject();
        // The listener is added beside the button's own handlers, and it holds the object rather
        // than its name, which is therefore read at the moment of the press.
        button.onClick.addListener([this, object] { pressed.push_back(object->name()); });
    }

    // Can be called repeatedly: it saves the mail under id 1 each time and hands it over before
    // Show. Its ASSERTs leave only this helper, not the calling test.
    void showToast() {
        auto mail = std::make_shared<DB::Ckyn_mail_data>();
        mail->id = 1;
        mail->mail_type = DB::DbString("HIRE");
        mail->templateType = DB::DbString("NORMAL_MAIL");
        mail->title_localized = DB::DbString("Welcome aboard");
        DB::DAO::kyn_mail_data->save(mail, false);
        ui::UICEOHUD_MailAlert::SetNewMail(mail);
        toast->Show();
        frames(1);
        // Looks at the whole hierarchy, because a control under a hidden parent could not take the
        // focus either.
        ASSERT_TRUE(toast->gameObject().activeInHierarchy());
        ASSERT_TRUE(toast->action1->gameObject().activeInHierarchy());
    }

    // The message controls: the twelve cards, the mail box's two buttons, the toast's two.
    std::vector<GameObject*> controls() const {
        // Built anew on each call: 12 + 2 + 2 = 16 objects, which the list points to but does not
        // own.
        std::vector<GameObject*> all;
        for (const auto& card : list->notificationsGO)
            all.push_back(&card->gameObject());
        for (engine::ui::Button* button : {box->ceoInfoButton.get(), box->mailsButton.get(),
                                           toast->action1.get(), toast->closeNow.get()})
            all.push_back(&button->gameObject());
        return all;
    }

    engine::ui::EventSystem* events = nullptr;
    ui::UICEOHUD_Notifications* list = nullptr;
    ui::UICEOHUD_CEOMails* box = nullptr;
    ui::UICEOHUD_MailAlert* toast = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(HudMessageKeysTest, TabReachesEveryCardAndButtonAndReturnPressesIt) {
    std::set<std::string> expected;
    for (GameObject* control : controls())
        expected.insert(control->name());
    // Two controls with the same name would fall together in the set and give fewer than 16, and
    // presses could no longer be told apart.
    ASSERT_EQ(expected.size(), 16u) << "the cards are named after their types";

    // One round of Tab over the whole HUD, pressing every message control it lands on; the toast
    // hides when pressed, so it is shown again.
    std::set<std::string> reached;
    // The HUD may stop Tab on other controls too, so the round allows 40 steps for 16 names and
    // ends early once all are reached.
    for (int i = 0; i < 40 && reached.size() < expected.size(); ++i) {
        ui_input::press(KeyCode::Tab);
        const std::string name = ui_input::focused();
        // Skips foreign controls and those already pressed, so that no message control is pressed
        // twice.
        if (!expected.count(name) || reached.count(name)) continue;
        reached.insert(name);
        ui_input::press(KeyCode::Return);
        ASSERT_FALSE(pressed.empty()) << name;
        EXPECT_EQ(pressed.back(), name);
        if (!toast->gameObject().activeInHierarchy()) showToast();
    }
    EXPECT_EQ(reached, expected);
}

TEST_F(HudMessageKeysTest, ArrowsWalkTheColumnOfCards) {
    engine::ui::layoutCanvases(1920, 1080);  // the arrows go by where the cards are drawn
    // Sets the start directly, so the test does not depend on where the focus lands when the HUD
    // opens.
    events->setSelectedGameObject(&list->card(CEONotificationType::GAMER_INJURY)->gameObject());
    ASSERT_EQ(ui_input::focused(), "GAMER_INJURY");
    ui_input::press(KeyCode::DownArrow);
    EXPECT_EQ(ui_input::focused(), "GAMER_BAN");
    ui_input::press(KeyCode::UpArrow);
    EXPECT_EQ(ui_input::focused(), "GAMER_INJURY");
}

TEST_F(HudMessageKeysTest, WithGamepadControlThePadsAcceptPressesEveryControl) {
    gamepad(true);
    for (GameObject* control : controls()) {
        SCOPED_TRACE(control->name());
        // One toast button comes right after the other in the list, and pressing the first hides
        // both.
        if (!control->activeInHierarchy()) showToast();
        // The focus is placed by hand: this test covers the press of the A button, not the way to
        // the control.
        manager->SetFocus(control);
        frames(1);
        ASSERT_EQ(ui_input::focused(), control->name());
        ui_input::pressPad(engine::PadButton::A);
        ASSERT_FALSE(pressed.empty());
        EXPECT_EQ(pressed.back(), control->name());
    }
    // Comparing the last name alone would miss a double press; 16 controls must leave exactly 16
    // records.
    EXPECT_EQ(pressed.size(), controls().size());
}

}  // namespace
