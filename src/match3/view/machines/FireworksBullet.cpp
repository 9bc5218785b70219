/*
 * Flies a firework bullet along a curve to the target held in Flight. FlyTo may be called again in
 * mid-air through Follow, and starts from wherever the bullet is. Explode hides the rocket and
 * delays the recycling, and OnRecycle readies the node for its next use.
 */
#include "match3/view/machines/FireworksBullet.h"

#include "framework/widgets/drawing/ZDGeometry.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

float FireworksBullet::FlyTo() {
    constexpr float kShortestFlight = 0.5f;
    constexpr float kUnitsPerSecond = 26;
    constexpr float kWhistleTime = 0.25f;
    constexpr float kMidlen = 5;
    const Vec2 start = Position2D();
    const Vec2 end = Flight->TargetPos;
    // The three bullets of a firework arc to different heights.
    const float lift = static_cast<float>(Flight->ID % 3 + 1) * LevelConstant::TileSize;
    const Vec2 control = ZDGeometry::ReturnControllPos(start, end, kMidlen) + Vec2(0, lift);
    // A target 26 units away takes 1.5 seconds: half a second plus one for the distance.
    const float seconds = kShortestFlight + glm::distance(start, end) / kUnitsPerSecond;
    // Blends along both legs of the path and then between the two results, which gives a quadratic
    // Bézier curve. The values are captured by copy because the tween calls this after FlyTo has
    // returned.
    const auto place = [=, this](float t) {
        const Vec2 from = glm::mix(start, control, t);
        const Vec2 to = glm::mix(control, end, t);
        SetPosition2D(glm::mix(from, to, t));
        // The line between the two points is the direction of flight. Straight up gives 0 degrees,
        // straight right gives -90.
        Node().SetLocalRotation(std::atan2(from.x - to.x, to.y - from.y) / kRadiansPerDegree);
    };
    // Ends the old flight first, or two tweens would both move the bullet.
    Stop();
    _flyEndTime = Time::Now() + seconds;
    _sequence = Tween::Sequence(this)
                    .Append(Tween::Value(this, 0.f, 1, seconds, place).Ease(Ease::Linear))
                    .InsertCallback(kWhistleTime, [] { BoardFeedback::Play(SoundEffect::ElementFireworksFly); })
                    .OnComplete(Bind(this, [this] { Arrive(); }));
    return seconds;
}

// A flight about to land keeps its old aim; a bullet that has stopped has no flight to keep, and sets out again.
void FireworksBullet::Follow() {
    if (_sequence && _flyEndTime - Time::Now() < kLastMoment) {
        return;
    }
    FlyTo();
}

void FireworksBullet::Hover() {
    const auto euler = [](Vec3 angles) {
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", angles.x, angles.y, angles.z);
    };
    Stop();
    Log::Info("Hover: {} | {}", euler(Node().Rotation()), euler(Node().LocalRotation()));
}

void FireworksBullet::Stop() {
    // Leaves _sequence empty, which is how Follow tells a stopped bullet from a flying one.
    std::exchange(_sequence, {}).Kill();
    Tween::KillOf(this);
}

void FireworksBullet::Explode() {
    constexpr float kTrailSeconds = 2 / 3.f;
    BoardFeedback::Play(SoundEffect::ElementFireworksExplode);
    ShowRocket(false);
    // The node outlives its rocket by two thirds of a second, which leaves the trail time to fade.
    NodePoolManager::Instance().DelayRecycle(NodeType::FireworksBullet, Node(), kTrailSeconds);
}

// A bullet without its flame has nothing to put out.
void FireworksBullet::ShowRocket(bool isShown) const {
    if (!Find("Bottom")) {
        return;
    }
    for (const char* part : {"Bottom", "TrailSparks/Eff_Flash04"}) {
        Child(part)->SetActive(isShown);
    }
}

void FireworksBullet::OnRecycle() {
    RecyclableNode::OnRecycle();
    // Undoes what Explode hid, as the pool hands the same node out again. The old flight and
    // listeners must go too, or they would carry over to the next bullet.
    ShowRocket(true);
    Flight.reset();
    OnUFOExplode.Clear();
}

}  // namespace Game
