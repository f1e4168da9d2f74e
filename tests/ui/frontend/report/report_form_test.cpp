// The report form: the ring of the last log lines, what the form sends and leaves out, when it is
// offered and sent, the send button's rule, and the options' report button opening it.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "../../../support/ui_input.h"
#include "../../framework/screen_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "engine/core/preferences.h"
#include "engine/render/graphics_device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "support/stand_in.h"
#include "ui/framework/locale_text.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/report/report_system_line.h"
#include "ui/frontend/report/report_upload_port.h"
#include "ui/frontend/report/ui_report_log.h"

namespace {

using ui::CircularBuffer;
using ui::ReportForm;
using ui::UIReportLog;
using Level = UIReportLog::Level;
using Reason = UIReportLog::Reason;

// Once the ring is full, each Put drops the oldest entry: seven puts of 0 to 6 into three places
// leave 4, 5, 6. A ring of capacity 0 must take puts without error and stay empty, and size()
// counts the entries held, not the capacity.
TEST(CircularBufferTest, KeepsTheLastEntriesOldestFirst) {
    struct Case {
        int capacity;
        int puts;
        std::vector<int> kept;
    };
    const std::vector<Case> cases = {
        {3, 2, {0, 1}}, {3, 3, {0, 1, 2}}, {3, 7, {4, 5, 6}}, {1, 4, {3}}, {0, 5, {}},
    };
    for (const Case& c : cases) {
        CircularBuffer<int> ring(c.capacity);
        for (int i = 0; i < c.puts; ++i)
            ring.Put(i);
        EXPECT_EQ(ring.ToArray(), c.kept) << c.capacity << " " << c.puts;
        EXPECT_EQ(ring.size(), static_cast<int>(c.kept.size()));
    }
}

// Only std::out_of_range is caught, so another exception type fails the test too, and FAIL covers
// a constructor that returns normally.
TEST(CircularBufferTest, ANegativeCapacityIsRefused) {
    try {
        CircularBuffer<std::string> ring(-1);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("capacity must be greater than or equal to zero."),
                  std::string::npos);
        EXPECT_NE(std::string(e.what()).find("capacity"), std::string::npos);
    }
}

// Memory goes in as megabytes and comes out divided by 1024 with two decimals, so 3072 reads
// 3.00Gb. Empty text and zero both mean not known and print as unknown; vendor and renderer then
// share a single unknown, and the processor part loses its word CPUs.
TEST(ReportSystemLineTest, NamesTheDeviceOrSaysWhatIsNotKnown) {
    struct Case {
        const char* name;
        engine::SystemInfo system;
        engine::render::GraphicsDevice graphics;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"all told",
         {"Linux", "x86_64", 8, 16384},
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", "4.5 (Core Profile) Mesa 22.3.6", 3072},
         "Desktop x86_64 unknown\nMesa llvmpipe (LLVM 15.0.6, 256 bits)/4.5 (Core Profile) Mesa "
         "22.3.6/Memory=3.00Gb\nLinux\n8 CPUs/ RAM=16.00Gb"},
        {"no drawing context and no figures",
         {"", "", 0, 0},
         {},
         "Desktop unknown unknown\nunknown/unknown/Memory=unknown\nunknown\nunknown/ RAM=unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ReportSystemLine(c.system, c.graphics), c.line) << c.name;
}

// Records what would be posted and answers with the status it is given.
class CaptureUpload : public ui::ReportUploadPort {
  public:
    void Post(const std::string& endpoint, const ReportForm& form) override {
        endpoints.push_back(endpoint);
        forms.push_back(form);
    }
    // Done at the first poll and without a transport error, so a failed request shows through the
    // status alone. The status is read at the poll, not at the post.
    ui::ReportRequestState Poll() override { return {true, "", status, "thanks"}; }

    std::vector<std::string> endpoints;
    std::vector<ReportForm> forms;
    long status = 200;
};

// Puts a recorder in place of the upload port and opens the one live form over it. The endpoint,
// the crash fields, the game id and the preference are shared beyond the form object, so TearDown
// resets them; left as they were, they would carry over into the next test.
class ReportFormTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be looked for
        // before the runtime is used here.
        if (HasFatalFailure()) return;
        upload = std::make_shared<CaptureUpload>();
        standIn<ui::ReportUploadPort>(upload);
        // Automatic reports off unless a test says otherwise.
        engine::PlayerPrefs::SetInt(UIReportLog::kSendAutomaticallyPreference, 0);
        UIReportLog::reportEndpoint = "https://reports.example.test/post";
        DB::SaveGame::SetGameID("");
        form = UIReportLog::GetOrCreate();
        ASSERT_NE(form, nullptr);
        frames(2);
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey(UIReportLog::kSendAutomaticallyPreference);
        UIReportLog::reportEndpoint = UIReportLog::BuiltInEndpoint();
        UIReportLog::crashReportCount = 0;
        UIReportLog::lastCrashReport.clear();
        DB::SaveGame::SetGameID("");
        // A test may already have lost its form, hence the null check. The frame that follows lets
        // the runtime deal with the destruction before the next test calls GetOrCreate.
        if (UIReportLog* live = UIReportLog::instance()) engine::destroy(&live->gameObject());
        frames(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    // The marker tells a form without a logs part from one whose logs part is empty.
    static std::string logPart(const ReportForm& sent) {
        const ReportForm::BinaryPart* part = sent.part("logs");
        return part ? part->bytes : std::string("<none>");
    }

    std::shared_ptr<CaptureUpload> upload;
    UIReportLog* form = nullptr;
};

TEST_F(ReportFormTest, SixtyLoggedLinesLeaveTheLastFiftyOldestFirst) {
    for (int i = 0; i < 60; ++i)
        engine::Log::info("line " + std::to_string(i));
    std::string expected;
    for (int i = 10; i < 60; ++i)
        expected += "Log line " + std::to_string(i) + "\n";
    EXPECT_EQ(logPart(form->BuildForm()), expected);
}

// The message is kept with its level as prefix, and the trace is kept as well. Capture then stops,
// which keeps later lines from pushing the fault's own lines out of the ring; hiding the form
// starts it again.
TEST_F(ReportFormTest, AnExceptionIsOfferedNotSentAndStopsCaptureUntilHidden) {
    form->HandleException("boom", "at Club.Pay()", Level::Exception);
    EXPECT_TRUE(form->exception_found);
    EXPECT_EQ(form->currentReason, Reason::Exception);
    EXPECT_TRUE(form->showButton->activeSelf());
    EXPECT_FALSE(form->panel->activeSelf());
    EXPECT_TRUE(upload->forms.empty());  // automatic reports switched off
    EXPECT_TRUE(form->logsContains("Exception boom"));
    EXPECT_TRUE(form->logsContains("at Club.Pay()"));

    engine::Log::info("after the fault");
    EXPECT_FALSE(form->logsContains("after the fault"));
    form->HideScreen();
    engine::Log::info("captured again");
    EXPECT_TRUE(form->logsContains("captured again"));
}

// The text that marks the fault as known stands in a line logged earlier, not in the message or
// the trace passed in. Such a fault must leave capture running, since no form will be shown whose
// closing would restart it.
TEST_F(ReportFormTest, KnownExceptionsMakeNoReport) {
    engine::Log::info("in UICCMain.generateRandomName");
    form->HandleException("null", "trace", Level::Exception);
    EXPECT_FALSE(form->exception_found);
    EXPECT_FALSE(form->showButton->activeSelf());
    engine::Log::info("still capturing");
    EXPECT_TRUE(form->logsContains("still capturing"));
}

TEST_F(ReportFormTest, AutomaticReportsPostAtOnceAndFailedStatusesAreNotOk) {
    // An absent preference counts as automatic reports on.
    engine::PlayerPrefs::DeleteKey(UIReportLog::kSendAutomaticallyPreference);
    upload->status = 500;
    engine::LogCapture log;
    form->HandleException("boom", "trace", Level::Exception);
    // The post happens inside HandleException, before any frame has run. The size is asserted
    // because the lines below index the first entry.
    ASSERT_EQ(upload->forms.size(), 1u);
    EXPECT_EQ(upload->endpoints[0], "https://reports.example.test/post");
    // An automatic report carries the reason None, whereas an offered one sets currentReason to
    // Exception.
    EXPECT_EQ(upload->forms[0].field("reason")->value, "None");
    EXPECT_EQ(upload->forms[0].field("action")->value, "level upload");
    // The frames let the form poll the upload and take in the answer. A 500 arrives with an empty
    // error text, so the form has to judge the status itself, and afterwards neither the fault nor
    // the upload may still count as open.
    frames(2);
    EXPECT_TRUE(log.containsPart("status 500"));
    EXPECT_FALSE(log.containsPart("upload ok"));
    EXPECT_FALSE(form->exception_found);
    EXPECT_FALSE(form->uploading());
}

TEST_F(ReportFormTest, OnlyAnHttpsEndpointIsEverPosted) {
    for (const char* endpoint : {"", "http://reports.example.test/post", "file:///tmp/x"}) {
        UIReportLog::reportEndpoint = endpoint;
        engine::LogCapture log;
        form->Init();
        // The handler is called directly, past the button's enabled state, so it is the handler's
        // own endpoint check that holds the post back and logs the refusal.
        form->SendReportButton();
        EXPECT_TRUE(upload->forms.empty()) << endpoint;
        EXPECT_TRUE(log.containsPart("the report is not sent")) << endpoint;
        EXPECT_FALSE(form->uploading());
    }
}

TEST_F(ReportFormTest, TheSystemLineTellsTheMachinesMemoryProcessorsAndGraphicsDevice) {
    // The graphics device is global. It is swapped only around BuildForm and put back before the
    // first assertion, so an early return cannot leave the test device in place.
    const engine::render::GraphicsDevice before = engine::render::graphicsDevice();
    engine::render::setGraphicsDevice({"Test Renderer", "Test Vendor", "4.6 Test", 2048});
    const std::string line = form->BuildForm().field("system")->value;
    engine::render::setGraphicsDevice(before);

    char ram[32];
    std::snprintf(ram, sizeof ram, "/ RAM=%.2fGb", SDL_GetSystemRAM() / 1024.0);
    ASSERT_GT(SDL_GetSystemRAM(), 0);
    EXPECT_NE(line.find(ram), std::string::npos) << line;
    EXPECT_NE(line.find("\n" + std::to_string(SDL_GetCPUCount()) + " CPUs/"), std::string::npos)
        << line;
    // 2048 megabytes divided by 1024 print as 2.00Gb.
    EXPECT_NE(line.find("\nTest Vendor Test Renderer/4.6 Test/Memory=2.00Gb\n"), std::string::npos)
        << line;
    // A figure that was not found must read unknown, so a plain zero after an equals sign means it
    // slipped through.
    EXPECT_EQ(line.find("=0"), std::string::npos) << line;
}

TEST_F(ReportFormTest, WithoutAnEndpointNothingIsSentAndThePlayerIsTold) {
    engine::LogCapture log;
    UIReportLog::reportEndpoint = "";
    // Opened as the options open it, without the form's own reset of the send button.
    form->ShowScreen();
    EXPECT_FALSE(form->sendButton->interactable());
    const std::string nothingSent = core::LocaleManager::getLiteral("_ui_report_nothing_sent");
    // Rules out a literal that came back as its own key, which would let the notice comparison
    // below pass without any real text.
    EXPECT_NE(nothingSent, "_ui_report_nothing_sent");
    EXPECT_EQ(form->noticeText->text(), nothingSent);
    form->emailInputField->setText("ana@example.test");
    form->descriptionInputField->setText("stuck");
    // Text in both inputs would enable the button if there were an endpoint; without one it has to
    // stay off.
    EXPECT_FALSE(form->sendButton->interactable());
    form->SendReportButton();
    EXPECT_TRUE(form->panel->activeSelf());  // the form does not vanish as if sent
    EXPECT_TRUE(log.containsPart("the report is not sent"));
    form->HideScreen();

    // A fault offers no report it cannot send, and the log goes on being kept.
    form->HandleException("boom", "trace", Level::Exception);
    EXPECT_FALSE(form->showButton->activeSelf());
    EXPECT_FALSE(form->exception_found);
    engine::Log::info("captured again");
    EXPECT_TRUE(form->logsContains("captured again"));
    EXPECT_TRUE(upload->forms.empty());

    // With an endpoint the form says what it sends.
    UIReportLog::reportEndpoint = "https://reports.example.test/post";
    form->Init();
    EXPECT_EQ(form->noticeText->text(), core::LocaleManager::getLiteral("_ui_report_notice"));
}

// An empty id means there is no current game. For the other two ids a file does exist on disk, so
// report_slot.tmp is left out because of its path and not because the file is missing.
TEST_F(ReportFormTest, TheSaveFileIsSentOnlyForACurrentGameWithoutTmpInItsPath) {
    DB::ISaveDataManager* saves = DB::SaveDataManager::Instance();
    ASSERT_NE(saves, nullptr);
    struct Case {
        std::string gameID;
        bool sent;
    };
    for (const Case& c :
         std::vector<Case>{{"", false}, {"report_slot", true}, {"report_slot.tmp", false}}) {
        DB::SaveGame::SetGameID(c.gameID);
        std::string path;
        if (!c.gameID.empty()) {
            path = saves->GetSaveDataPath(c.gameID);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // The unnamed stream closes at the end of this statement, so the four bytes are on
            // disk before BuildForm reads them.
            std::ofstream(path, std::ios::binary) << "SAVE";
        }
        ReportForm sent = form->BuildForm();
        // A save that is not sent has no field at all, rather than an empty one.
        EXPECT_EQ(sent.field("file") != nullptr, c.sent) << c.gameID;
        if (c.sent) {
            ASSERT_NE(sent.part("file"), nullptr);
            EXPECT_EQ(sent.part("file")->bytes, "SAVE");
            EXPECT_EQ(sent.part("file")->fileName, path);
        }
        if (!path.empty()) std::filesystem::remove(path);
    }
}

// For the reason Crashed the logs part carries the stored crash report instead of the ring. With
// none stored it says so and gives the count. The report text alone decides this: in the second
// half the count is still 0.
TEST_F(ReportFormTest, ACrashWithoutStoredReportsSaysSo) {
    form->currentReason = Reason::Crashed;
    EXPECT_EQ(logPart(form->BuildForm()), "No crash report num reports=0");
    UIReportLog::lastCrashReport = "segfault";
    EXPECT_EQ(logPart(form->BuildForm()), "segfault");
}

// The button comes on when the second input receives its text and does not go off again, so
// clearing the address afterwards leaves it enabled.
TEST_F(ReportFormTest, SendIsEnabledOnceBothInputsHoldTextAndStaysSo) {
    form->Init();
    EXPECT_TRUE(form->panel->activeSelf());
    EXPECT_FALSE(form->sendButton->interactable());
    form->emailInputField->setText("ana@example.test");
    EXPECT_FALSE(form->sendButton->interactable());
    form->descriptionInputField->setText("<b>bold</b> & broken");
    EXPECT_TRUE(form->sendButton->interactable());
    form->emailInputField->setText("");
    EXPECT_TRUE(form->sendButton->interactable());
    // Typed text goes out as it was typed.
    form->SendReportButton();
    ASSERT_EQ(upload->forms.size(), 1u);
    EXPECT_EQ(upload->forms[0].field("description")->value, "<b>bold</b> & broken");
}

// The fixture has already created the form, so OpenReportsPanel must find and show that one. The
// count of one rules out a second form made beside it.
TEST_F(ReportFormTest, TheOptionsReportButtonOpensTheOneForm) {
    engine::GameObject* holder = engine::GameObject::create("Options");
    auto* options = holder->addComponent<ui::UIMainMenuOptions>();
    engine::LogCapture log;
    options->OpenReportsPanel();
    EXPECT_EQ(UIReportLog::instance(), form);
    EXPECT_TRUE(form->panel->activeSelf());
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
    EXPECT_EQ(engine::Runtime::get().findObjectsOfType<UIReportLog>(true).size(), 1u);
    engine::destroy(holder);
}

TEST_F(ReportFormTest, KeyboardFillsAndSendsTheFormAndEscapeClosesIt) {
    ASSERT_NE(ui_input::useKeyboard(), nullptr);
    form->Init();
    frames(1);
    EXPECT_EQ(ui_input::selectedObject(), &form->emailInputField->gameObject());
    // Both texts are set before the tabbing, because the send button stays disabled until the two
    // inputs have held text and Return could not press it.
    form->emailInputField->setText("ana@example.test");
    form->descriptionInputField->setText("stuck");
    ASSERT_TRUE(ui_input::tabTo(form->descriptionInputField->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(form->closeButton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(form->sendButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(upload->forms.size(), 1u);
    EXPECT_FALSE(form->panel->activeSelf());

    // The form closed itself after sending, so it is opened again to try Escape on its own.
    form->Init();
    frames(1);
    ASSERT_TRUE(ui_input::tabTo(form->closeButton->gameObject()));
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_FALSE(form->panel->activeSelf());
}

TEST_F(ReportFormTest, WithThePadTheOfferOpensTheFormAndBackClosesIt) {
    ASSERT_NE(ui_input::useKeyboard(), nullptr);
    // The prefab has to be registered before Instance() is called, so that there is something to
    // build the manager from.
    engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                          input::InputEventManager::buildPersistentObject);
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // Disabled before the control mode is set by hand, so that the manager's own frame updates
    // take no part in the test.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    form->HandleException("boom", "trace", Level::Exception);
    ASSERT_TRUE(form->showButton->activeSelf());
    // A acts on the selected object, so the offer button is given the focus first.
    engine::ui::EventSystem::current()->setSelectedGameObject(form->showButton.get());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(form->panel->activeSelf());
    EXPECT_EQ(form->currentReason, Reason::Exception);
    EXPECT_EQ(ui_input::selectedObject(), &form->emailInputField->gameObject());
    engine::ui::EventSystem::current()->setSelectedGameObject(&form->closeButton->gameObject());
    ui_input::pressPad(engine::PadButton::B);
    EXPECT_FALSE(form->panel->activeSelf());
    // Closing with B also drops the fault, so it is not offered a second time.
    EXPECT_FALSE(form->exception_found);
    // The control mode is static and outlives the form, so it is handed back for the tests that
    // follow.
    input::InputEventManager::SetGamePadControlled(false);
    dispatcher->UpdateInputDeviceControlled(false);
}

}  // namespace
