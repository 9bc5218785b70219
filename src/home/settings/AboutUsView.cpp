#include "home/settings/AboutUsView.h"

#include "engine/ports/Ports.h"
#include "framework/platform/ZDAppHelper.h"

namespace Game {

void AboutUsView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Button1", [] { ZDAppHelper::OpenUrl(Ports::GetSettings().Text("terms_of_use_url"), true); });
    BindButton("Container/Button2",
               [] { ZDAppHelper::OpenUrl(Ports::GetSettings().Text("privacy_policy_url"), true); });
}

}  // namespace Game
