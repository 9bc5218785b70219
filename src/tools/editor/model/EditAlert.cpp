/*
 * Puts an editor message into a system alert with a fixed title and button text.
 */
#include "tools/editor/model/EditAlert.h"

#include "framework/platform/ZDSystemAlert.h"

namespace LevelEditor {

void ShowError(std::string message) {
    Zendal3D::ZDSystemAlert::ShowAlert("错误", std::move(message), "确定");
}

}  // namespace LevelEditor
