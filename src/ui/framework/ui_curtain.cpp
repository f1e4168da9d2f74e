#include "ui/framework/ui_curtain.h"

void UICurtain::Hide() {
    if (s_openRequests > 0) --s_openRequests;
}
