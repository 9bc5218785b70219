#pragma once

#include "app/views/HelpView.h"
#include "merge/info/ItemInfoView.h"

namespace Game {

/// Explains a tool, box or ticket, which has one level only. The explanation is its template's.
class ToolInfoView : public ItemInfoView {
public:
    void Init(int chessId) override {
        ItemInfoView::Init(chessId);
        ShowPicture();
    }

protected:
    void StartInit() override {
        ItemInfoView::StartInit();
        ShowLevel(1);
    }
};

class ScissorsInfoView final : public ToolInfoView {};
class StoneInfoView final : public ToolInfoView {};
class BatteryInfoView final : public ToolInfoView {};
class PrizeTicketInfoView final : public ToolInfoView {};
class ItemBoxInfoView final : public ToolInfoView {};
class ThreeChoiceBoxInfoView final : public ToolInfoView {};

/// Says where building materials come from.
class MaterialHelpView final : public HelpView {
    std::string HelpAniName() const override { return "Ani_HelpMaterialView"; }
};

}  // namespace Game
