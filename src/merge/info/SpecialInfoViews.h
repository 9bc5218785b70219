#pragma once

#include "merge/config/EChessType.h"
#include "merge/info/ItemInfoView.h"

namespace Game {

/// The base of the views that demonstrate a producer whose chain does not show how it works.
class SpecialInfoView : public ItemInfoView {
public:
    /// An id of 0 stands for the best that the player has made of the view's own chain.
    void Init(int chessId) final;

protected:
    virtual EChessType OwnChain() const { return EChessType::FlowerPot; }
    virtual void ShowView() { ShowPicture(); }
    /// Puts the item's name into the text under the picture.
    void Describe(std::string_view key) const;

    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
};

/// For a producer that has to be fed once.
class RequirementInfoView final : public SpecialInfoView {};

/// For the olive line.
class ToiletriesInfoView final : public SpecialInfoView {
    void ShowView() override;
};

/// For the ice cream line, whose stalls may also make a second chain.
class IceCreamInfoView final : public SpecialInfoView {
    EChessType OwnChain() const override { return EChessType::IceCreamParlor; }
    void ShowView() override;
};

/// For a producer that is fed for each product.
class AutoRequireInfoView final : public SpecialInfoView {
    EChessType OwnChain() const override { return EChessType::BarbecueGrill; }
    void ShowView() override;
};

/// For a producer that takes either of two items, which it shows in turn.
class MultiRequireInfoView final : public SpecialInfoView {
public:
    void OnCloseClicked() override;

private:
    void ShowView() override;
    Routine Demonstrate();

    RoutineHandle _animationCoroutine;
};

}  // namespace Game
