/*
 * Sets up the board and holds its services for the scene: geometry, goal reports, shaking and a
 * description of what is still busy. Init must come first, as it finds the layers and creates the
 * controllers and families that everything else reaches through the accessors; StartGame then
 * clears and fills the board. _containerPosition is the resting place of the container, shared by
 * the conversion of touches and by the shake.
 */
#include "match3/view/board/TilePageLayer.h"

#include "match3/view/covers/CoverLayer.h"
#include "match3/view/tiles/TileLayer.h"

namespace Game {

Vec2 TilePageLayer::GetPageContentSize(const TilePage& page) {
    // The border counts twice, once for each side.
    return Vec2(page.TotalColNum(), page.TotalRowNum()) * LevelConstant::TileSize + 2 * LevelConstant::TileBorderSize;
}

void TilePageLayer::Init(std::shared_ptr<GameData> gameData, std::shared_ptr<TilePage> tilePage) {
    _gameData = std::move(gameData);
    _tilePage = std::move(tilePage);
    ContentSize = GetPageContentSize(Page());
    _container = Child("Container");
    _elementLayer = Child<ElementLayer>("Container/ElementLayer");
    _animationLayer = Child<AnimationLayer>("AnimationLayer");
    _goalLayer = Child<GoalLayer>("GoalLayer");

    const TilePos first = Page().Range().First;
    // Shifts the container so that the first used cell lands where (0,0) would. If that is row 2,
    // column 3, the offset is three tiles to the left and two up, since rows grow downwards.
    _containerPosition = Vec2(-first.Col, first.Row) * LevelConstant::TileSize;
    _container->SetLocalPosition(_containerPosition);
    _animationLayer->SetPosition2D(_containerPosition);
    Child<TileLayer>("Container/TileLayer")->Init(_tilePage);
    _elementLayer->Init(Page(), ContentSize);
    Child<CoverLayer>("Container/CoverLayer")->Init(_tilePage);
    _animationLayer->Init(ContentSize);
    _animationLayer->InitCollectCounters(*_gameData);
    _goalLayer->Init(ContentSize);

    _animationController = std::make_unique<AnimationController>(*this);
    _clearController = std::make_unique<ClearController>(*this);
    _repairController = std::make_unique<RepairController>(*this);
    _hints = std::make_unique<BoardHints>(*this);
    // Every family is created and attached before any is told to initialise, so a family may look
    // up another in its Init, whatever their order.
    for (const BoardFamily::Maker make : BoardFamily::Makers()) {
        _families.emplace_back(make())->Attach(*this);
    }
    Tell(&BoardFamily::Init);
}

void TilePageLayer::StartGame() {
    EnableHint();
    // Starting matches are cleared before the repair, so that the holes they leave are filled in
    // the same pass.
    CheckAllMatchingElements();
    Repair().RepairAllElements();
    CheckDidRepairElements(true);
}

TilePos TilePageLayer::GetTilePos(Vec2 worldPosition) const {
    // Undoes GetTilePositionToWorldSpace, so the container's offset has to come off before the
    // cell is worked out.
    return TilePos::GetTilePos(Node().ToLocal(worldPosition) - _containerPosition, ContentSize);
}

void TilePageLayer::DidCollectGoal(GoalType goal, int count, bool animated) {
    // Coins have an event of their own and do not reach the families.
    if (goal == GoalType::Coin) {
        OnCollectCoin.Run();
        return;
    }
    OnDidCollectGoal.Run(goal, count, animated);
    Tell(&BoardFamily::OnGoalCollected, goal);
}

void TilePageLayer::RunShakeAction(TilePageLayerShake level, float delay) {
    struct Shake {
        float Strength;
        float Seconds;
    };
    // Indexed by TilePageLayerShake, so the rows must keep the order of its values.
    constexpr Shake kShakes[] = {{0, 0.22f}, {0.0464f, 0.22f}, {0.0656195f, 0.26f}, {0.1205507f, 0.5f}};
    // A running shake yields only to a stronger one: during Strong, another Strong is ignored, but
    // Violent takes over.
    if (_shakeSequence && level <= _shakingLevel) {
        return;
    }
    const auto jolt = [this](float strength) {
        Random& random = Random::Decor();
        // Starts from the resting place each time, so the random offsets do not add up.
        _container->SetLocalPosition(_containerPosition +
                                     strength * Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
    };
    const Shake shake = kShakes[static_cast<int>(level)];
    _shakeSequence.Kill();
    // A killed shake may have left the container off its place, where it would otherwise stay
    // during the delay.
    jolt(0);
    _shakingLevel = level;
    // The value runs from the strength to the same strength; the tween serves only to call jolt
    // again and again for the given time.
    _shakeSequence = Tween::Sequence(this)
                         .AppendInterval(delay)
                         .Append(Tween::Value(this, shake.Strength, shake.Strength, shake.Seconds, jolt))
                         .OnComplete(Bind(this, [jolt] { jolt(0); }));
}

std::string TilePageLayer::Dump() const {
    const std::pair<const char*, const std::vector<Ref<ElementNode>>&> queues[] = {
        {"moving", _movingElements},
        {"swapping", _exchangingElements},
        {"waiting to match", _waitMatchingElements},
        {"waiting to explode", _delayExplodeElements},
        {"rainbow bombs", _delayRainbowBombs},
    };
    std::string text;
    for (const auto& [name, nodes] : queues) {
        for (const Ref<ElementNode>& node : nodes) {
            text += fmt::format("{}: {}; ", name, node->IsEmpty() ? "an empty view" : node->Data().ToString());
        }
    }
    text += "clearing:" + Clearing().DescribeBusy();
    for (const auto& owned : _families) {
        // typeid on a reference to a polymorphic class names the actual family, not BoardFamily.
        if (const BoardFamily& family = *owned; family.IsBusy()) {
            text += fmt::format(" {};", typeid(family).name());
        }
    }
    return text;
}

}  // namespace Game
