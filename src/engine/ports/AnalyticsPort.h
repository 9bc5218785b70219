#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// An analytics service: named events, and properties that it keeps about the player.
class AnalyticsPort {
public:
    /// An instant, reported as the device's local date and time.
    struct LocalTime {
        int64_t UnixSeconds = 0;
        bool operator==(const LocalTime&) const = default;
    };

    using Value = std::variant<int, bool, float, LocalTime, std::string>;
    using Properties = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsPort() = default;

    /// Starts the service, without logging and without automatic events.
    virtual void Start(const std::string& appId, const std::string& receiverUrl) = 0;

    virtual void Track(const std::string& event, const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;

    /// The service keeps the first value that it ever receives.
    virtual void UserSetOnce(const Properties& properties) = 0;

    /// The service adds each number to its total.
    virtual void UserAdd(const Properties& properties) = 0;

    virtual std::string GetDistinctId() = 0;
};

}  // namespace Engine
