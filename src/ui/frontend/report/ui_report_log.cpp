/*
 * Gathers recent log lines, offers or starts a report after a fault, and sees the upload through.
 * Lines reach the ring through HandleException, from the log sink set up in awake or from direct
 * calls. StartUpload builds the form and posts it through the port, update polls until the request
 * is done, and finishUpload resets the state. The flag exception_found stops the recording after a
 * fault until HideScreen clears it, so the ring keeps what led up to it.
 */
#include "ui/frontend/report/ui_report_log.h"

#include <array>
#include <filesystem>

#include "assets/ts_resources_catalog.h"
#include "core/localization/locale_manager.h"
#include "core/platform/platform_inicialization.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/scene/world_info_game_mode.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/platform/system_info.h"
#include "engine/render/graphics_device.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "ui/framework/locale_text.h"
#include "ui/frontend/report/report_system_line.h"
#include "ui/frontend/report/report_upload_port.h"

namespace ui {

namespace {

constexpr const char* kNoticeKey = "_ui_report_notice";
constexpr const char* kNothingSentKey = "_ui_report_nothing_sent";

// Holds the one live form for instance() and GetOrCreate(). awake fills it and onDestroy empties
// it.
engine::Ref<UIReportLog>& liveForm() {
    static engine::Ref<UIReportLog> form;
    return form;
}

// Known exceptions of the name generators and of the input field's delete never make a report.
constexpr std::array<const char*, 3> kIgnoredContexts = {"UICCMain.generateRandomName",
                                                         "UIComposition.OnClickGenerateRandomName",
                                                         "engine::ui::InputField::deleteSelection"};

// Yields just Error, Warning or Log. Level::Exception, the one that triggers a report, therefore
// comes from direct calls of HandleException and not from the sink.
UIReportLog::Level levelOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return UIReportLog::Level::Error;
        case engine::LogLevel::Warning:
            return UIReportLog::Level::Warning;
        default:
            return UIReportLog::Level::Log;
    }
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

std::string asciiOnly(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return text;
}

}  // namespace

const char* UIReportLog::ReasonName(Reason reason) {
    switch (reason) {
        case Reason::Crashed:
            return "Crashed";
        case Reason::Exception:
            return "Exception";
        case Reason::Timeout:
            return "Timeout";
        default:
            return "None";
    }
}

const char* UIReportLog::LevelName(Level level) {
    switch (level) {
        case Level::Error:
            return "Error";
        case Level::Assert:
            return "Assert";
        case Level::Warning:
            return "Warning";
        case Level::Exception:
            return "Exception";
        default:
            return "Log";
    }
}

bool UIReportLog::CanSend() {
    return reportEndpoint.rfind("https://", 0) == 0;
}

UIReportLog* UIReportLog::instance() {
    return liveForm().get();
}

// Relies on awake having stored the new form by the time Instantiate returns; the result is null
// if no form was stored.
UIReportLog* UIReportLog::GetOrCreate() {
    if (!liveForm()) assets::TSResources::ReportLog::Canvas_ReportBug().Instantiate();
    return liveForm().get();
}

void UIReportLog::awake() {
    // A second form removes itself before it adds a sink, otherwise each log line would be
    // recorded twice.
    if (liveForm() && liveForm().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    liveForm() = engine::Ref<UIReportLog>(this);
    // Kept across scene loads only if it is a root object; a form under a parent shares that
    // parent's life.
    if (!gameObject().transform().parent()) engine::dontDestroyOnLoad(&gameObject());
    sink_ = engine::Log::addSink(
        [self = engine::Ref<UIReportLog>(this)](engine::LogLevel level, const std::string& text) {
            if (self) self->HandleException(text, "", levelOf(level));
        });
    bindControls();
    show(panel, false);
    show(showButton, false);
}

void UIReportLog::onDestroy() {
    if (sink_ >= 0) engine::Log::removeSink(sink_);
    sink_ = -1;
    // A duplicate that is being destroyed must not clear the reference to the form that stays.
    if (liveForm().get() == this) liveForm() = {};
}

void UIReportLog::bindControls() {
    auto bind = [this](engine::ui::Button* button, void (UIReportLog::*action)()) {
        if (!button) return;
        button->onClick.removeAllListeners();
        button->onClick.addListener([self = engine::Ref<UIReportLog>(this), action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(sendButton.get(), &UIReportLog::SendReportButton);
    bind(closeButton.get(), &UIReportLog::HideScreen);
    if (showButton)
        if (auto* button = showButton->getComponent<engine::ui::Button>())
            bind(button, &UIReportLog::Init);
    // These listeners are added without clearing, which is fine as long as bindControls runs once,
    // from awake.
    for (auto* field : {emailInputField.get(), descriptionInputField.get()})
        if (field)
            field->onValueChanged.addListener(
                [self = engine::Ref<UIReportLog>(this)](const std::string&) {
                    if (self) self->CheckEnableButton();
                });
}

void UIReportLog::HandleException(const std::string& condition, const std::string& stackTrace,
                                  Level level) {
    // Nothing is recorded after a fault, so the lines logged by the upload itself do not push
    // older ones out of the ring.
    if (exception_found) return;
    if (!logs) logs = std::make_unique<CircularBuffer<std::string>>(kLogCapacity);
    logs->Put(std::string(LevelName(level)) + " " + condition);
    if (level != Level::Exception) return;
    // The trace goes in as an entry of its own, and before the test below, because logsContains
    // searches the ring for the ignored names.
    logs->Put(stackTrace);
    for (const char* ignored : kIgnoredContexts)
        if (logsContains(ignored)) return;
    // Set before StartUpload, which writes log lines that would otherwise come back here through
    // the sink.
    exception_found = true;
    // A build that sends no reports offers none: the attempt only logs that nothing is sent.
    if (sendsAutomatically() || !CanSend())
        StartUpload();
    else
        EnableLogSenderButton(Reason::Exception);
}

bool UIReportLog::logsContains(const std::string& data) const {
    if (!logs) return false;
    for (const std::string& entry : logs->ToArray())
        if (entry.find(data) != std::string::npos) return true;
    return false;
}

bool UIReportLog::sendsAutomatically() const {
    // Absent counts as on.
    return engine::PlayerPrefs::GetInt(kSendAutomaticallyPreference, 1) == 1;
}

void UIReportLog::ShowScreen() {
    show(panel, true);
    show(showButton, false);
    if (noticeText) noticeText->SetKeyLabel(CanSend() ? kNoticeKey : kNothingSentKey);
    // Nothing can be sent: no send button to press.
    if (!CanSend() && sendButton) sendButton->setInteractable(false);
    // Keyboard and pad start in the e-mail field.
    if (auto* events = engine::ui::EventSystem::current())
        if (emailInputField) events->setSelectedGameObject(&emailInputField->gameObject());
}

void UIReportLog::onCancel() {
    HideScreen();
}

// The form opens with send disabled; an edit that leaves both fields filled enables it through
// CheckEnableButton.
void UIReportLog::Init() {
    ShowScreen();
    DefaultUI();
}

void UIReportLog::DefaultUI() {
    if (sendButton) sendButton->setInteractable(false);
}

void UIReportLog::CheckEnableButton() {
    if (!sendButton || !emailInputField || !descriptionInputField) return;
    // Without this, typing would enable the button that ShowScreen has disabled for a build that
    // cannot send.
    if (!CanSend()) return;
    if (!emailInputField->text().empty() && !descriptionInputField->text().empty())
        sendButton->setInteractable(true);
}

void UIReportLog::SendReportButton() {
    // Nowhere to send: the form stays up and keeps saying so.
    if (!CanSend()) {
        engine::Log::warning("No report endpoint in this build: the report is not sent");
        return;
    }
    show(panel, false);
    show(showButton, false);
    StartUpload();
}

// Does more than hide: it forgets the reason and lets HandleException record again, so anything
// that needs the reason must read it before this call.
void UIReportLog::HideScreen() {
    currentReason = Reason::None;
    exception_found = false;
    show(panel, false);
    show(showButton, false);
}

void UIReportLog::EnableLogSenderButton(Reason reason) {
    currentReason = reason;
    // Also set for a timeout, so the ring is frozen at that moment just as after an exception.
    exception_found = true;
    show(panel, false);
    show(showButton, true);
}

// Starts a watch that updateTimeout must keep alive. With a limit of 30 begun at second 100 and a
// sign of life at 120, the button appears at 150, not at 130.
void UIReportLog::startTimeoutCheck(float timeout) {
    timeoutLimit = timeout;
    lastActionTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    checkingTimeout = true;
    engine::Log::info("started");
}

// A sign of life also withdraws a timeout already on offer, but leaves an offer made for another
// reason in place.
void UIReportLog::updateTimeout() {
    lastActionTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (currentReason == Reason::Timeout) HideScreen();
}

void UIReportLog::stopTimeoutCheck() {
    checkingTimeout = false;
    if (currentReason == Reason::Timeout) HideScreen();
}

void UIReportLog::update() {
    if (checkingTimeout && engine::Time::realtimeSinceStartup() - lastActionTime >= timeoutLimit) {
        // Lowered so the timeout fires once and not again in each following frame.
        checkingTimeout = false;
        EnableLogSenderButton(Reason::Timeout);
    }
    if (!uploading_) return;
    ReportRequestState state = base::port<ReportUploadPort>().Poll();
    // From here on the request is over, and success or failure alike ends in finishUpload; a
    // failed report is logged and not retried.
    if (!state.done) return;
    if (!state.error.empty())
        engine::Log::error("Report upload failed: " + state.error);
    else if (state.status >= 400)
        engine::Log::error("Report upload failed: status " + std::to_string(state.status) + " " +
                           state.responseText);
    else
        engine::Log::info("upload ok " + state.responseText);
    engine::Log::info("bye");
    finishUpload();
}

// A run that ends without reaching this call leaves the preference as it was.
void UIReportLog::onApplicationQuit() {
    engine::PlayerPrefs::SetInt(kGameStartedPreference, 0);
}

// Reads currentReason for both the reason field and the choice of log, so it has to run before
// HideScreen resets it.
ReportForm UIReportLog::BuildForm() const {
    ReportForm form;
    auto text = [](const engine::Ref<engine::ui::InputField>& field) {
        return field ? field->text() : std::string();
    };
    DB::ISaveDataManager* saves = DB::SaveDataManager::Instance();
    std::string folder = saves ? saves->GetSaveDataPath() : std::string();
    form.fields = {
        {"action", "level upload"},
        {"user", core::Platforms::GetMyName() + "  (" + folder + ")"},
        {"email", text(emailInputField)},
        {"description", text(descriptionInputField)},
        {"lang", core::LocaleManager::currentLanguage},
        {"system", ReportSystemLine(engine::systemInfo(), engine::render::graphicsDevice())},
        {"version", core::World_Info_GameMode::GetBuildVersion()},
        {"game", DB::SaveDataManagerStandalone::kGameFolder},
        {"reason", ReasonName(currentReason)},
    };
    const std::string& gameID = DB::SaveGame::GameID();
    // Stays empty without a save manager or a current game, and the report then goes out without a
    // save file.
    std::string savePath = (saves && !gameID.empty()) ? saves->GetSaveDataPath(gameID) : "";
    std::error_code ec;
    if (!savePath.empty() && savePath.find(".tmp") == std::string::npos &&
        std::filesystem::exists(savePath, ec)) {
        form.fields.push_back({"file", "file"});
        std::string error;
        // An unreadable save is logged and sent as an empty part; it does not stop the report.
        std::string bytes = engine::readFile(savePath, &error).value_or("");
        if (!error.empty()) engine::Log::error(error);
        engine::Log::info(savePath + " " + std::to_string(bytes.size()));
        form.parts.push_back({"file", std::move(bytes), savePath, "application/skr"});
    }
    bool hasLog = false;
    std::string log;
    // After a crash the stored crash report takes the place of the ring, or a line with the number
    // of reports if there is none.
    if (currentReason == Reason::Crashed) {
        hasLog = true;
        log = !lastCrashReport.empty()
                  ? lastCrashReport
                  : "No crash report num reports=" + std::to_string(crashReportCount);
    } else if (logs) {
        hasLog = true;
        for (const std::string& entry : logs->ToArray())
            log += entry + "\n";
    }
    if (hasLog) {
        log = asciiOnly(std::move(log));
        engine::Log::info("logs.txt " + std::to_string(log.size()));
        // Each attached part has a plain field of the same name with the value "file", as with the
        // save above.
        form.fields.push_back({"logs", "file"});
        form.parts.push_back({"logs", std::move(log), "logs.txt", "application/skr"});
    }
    return form;
}

void UIReportLog::StartUpload() {
    // Copied because the upload spans several frames, during which updateTimeout or HideScreen may
    // reset currentReason.
    uploadReason_ = currentReason;
    // Tested apart from the HTTPS rule so that the log tells the two cases apart. Both still go
    // through finishUpload, which clears the fault state.
    if (reportEndpoint.empty()) {
        engine::Log::warning("No report endpoint set: the report is not sent");
        finishUpload();
        return;
    }
    if (reportEndpoint.rfind("https://", 0) != 0) {
        engine::Log::warning("The report endpoint is not HTTPS: the report is not sent");
        finishUpload();
        return;
    }
    ReportForm form = BuildForm();
    base::port<ReportUploadPort>().Post(reportEndpoint, form);
    uploading_ = true;
}

void UIReportLog::finishUpload() {
    uploading_ = false;
    Reason sent = uploadReason_;
    HideScreen();
    // After a report sent by hand for a fault the player goes back to the main menu; a report
    // sent from the options leaves him in his game.
    if (!sendsAutomatically() && sent != Reason::None &&
        core::SceneLoader::ActualScene() != core::SceneType::NONE)
        core::SceneLoader::LoadScene(core::SceneType::MAIN);
}

}  // namespace ui
