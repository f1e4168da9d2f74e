#include "ui/frontend/screen_services.h"

#include "ui/framework/ui_curtain.h"
#include "ui/frontend/loading.h"

void LoadingScreenPort::LoadingShow() {
    Loading::Show();
}

void LoadingScreenPort::LoadingSetProgress(float percent, const std::string& textKey) {
    Loading::SetProgress(percent, textKey);
}

void LoadingScreenPort::LoadingHide() {
    Loading::Hide();
}

void LoadingScreenPort::CurtainHide() {
    UICurtain::Hide();
}
