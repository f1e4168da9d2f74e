#pragma once

// The report form: keeps the last log lines of the running game and sends them, with device
// details and the current save, to the report endpoint. One form lives across scene loads.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "ui/frontend/report/circular_buffer.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace ui {

struct ReportForm;
class TextZanth;

class UIReportLog : public engine::Component, public engine::ui::CancelHandler {
  public:
    static constexpr const char* kSendAutomaticallyPreference = "SendReportsAutomatically";
    static constexpr const char* kGameStartedPreference = "GameStartedCheck";
    static constexpr int kLogCapacity = 50;

    enum class Reason { None = 0, Crashed = 1, Exception = 2, Timeout = 3 };
    enum class Level { Error, Assert, Warning, Log, Exception };

    engine::Ref<engine::ui::InputField> emailInputField;
    engine::Ref<engine::ui::InputField> descriptionInputField;
    engine::Ref<engine::ui::Button> sendButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> panel;
    // Says what the report holds, or that this build sends none.
    engine::Ref<TextZanth> noticeText;
    engine::Ref<engine::GameObject> showButton;

    bool exception_found = false;
    std::unique_ptr<CircularBuffer<std::string>> logs;
    Reason currentReason = Reason::None;
    bool checkingTimeout = false;
    float lastActionTime = 0;
    float timeoutLimit = 15;

    // Where reports go; HTTPS only. Empty: nothing is sent. Starts as the build's endpoint.
    static std::string reportEndpoint;
    static const char* BuiltInEndpoint();
    // True when the endpoint is one a report may be posted to.
    static bool CanSend();

    static UIReportLog* instance();
    // The form, made from its asset when there is none yet.
    static UIReportLog* GetOrCreate();

    void awake() override;
    void onDestroy() override;
    void update() override;
    void onApplicationQuit() override;
    // Escape or the pad's back closes the form, or dismisses the offer.
    void onCancel() override;

    void HandleException(const std::string& condition, const std::string& stackTrace, Level level);
    bool logsContains(const std::string& data) const;
    void ShowScreen();
    void Init();
    void DefaultUI();
    void CheckEnableButton();
    void SendReportButton();
    void StartUpload();
    void HideScreen();
    void EnableLogSenderButton(Reason reason);
    void startTimeoutCheck(float timeout);
    void updateTimeout();
    void stopTimeoutCheck();

    // The form as it would be posted now.
    ReportForm BuildForm() const;
    bool uploading() const { return uploading_; }

    // The platform's stored crash reports (none on this platform).
    static inline std::string lastCrashReport;
    static inline int crashReportCount = 0;

    static const char* ReasonName(Reason reason);
    static const char* LevelName(Level level);

  private:
    void bindControls();
    void finishUpload();
    bool sendsAutomatically() const;

    int sink_ = -1;
    bool uploading_ = false;
    Reason uploadReason_ = Reason::None;
};

}  // namespace ui
