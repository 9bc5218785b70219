#include "app/time/WorldClock.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "engine/ports/Ports.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {

namespace {

/// What this run has done with the world's clock.
struct WorldClockRun {
    bool IsListening = false;
    /// What was last saved, so that each second's tick does not save.
    int64_t SavedLatest = 0;
    double SavedBootOnServer = 0;
};

WorldClock::Record* Kept() {
    return DataManager::IsLoaded() ? &DataManager::CurrentUser().GetWorldClock() : nullptr;
}

int64_t Whole(double seconds) {
    return static_cast<int64_t>(std::floor(seconds));
}

}  // namespace

void WorldClock::Record::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("l", Latest);
    coder.EncodeIfPositive("s", BootOnServer);
    coder.EncodeIfPositive("b", BootSeen);
    coder.Encode("i", Boot);
}

void WorldClock::Record::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("l", Latest);
    decoder.Decode("s", BootOnServer);
    decoder.Decode("b", BootSeen);
    decoder.Decode("i", Boot);
}

bool WorldClock::IsServersBy(const Record& record, double boot, const std::string& bootId) {
    return record.BootOnServer > 0 && !bootId.empty() && bootId == record.Boot && boot >= record.BootSeen;
}

int64_t WorldClock::NowBy(const Record& record, int64_t device, double boot, const std::string& bootId) {
    return IsServersBy(record, boot, bootId) ? Whole(record.BootOnServer + boot) : std::max(record.Latest, device);
}

int64_t WorldClock::Now() {
    if (ZDDateOnline::IsUpdated()) {
        return Whole(ZDDateOnline::ServerDate());
    }
    const Record* record = Kept();
    return record ? NowOf(*record) : TimeUtil::Now();
}

int64_t WorldClock::NowOf(const Record& record) {
    if (ZDDateOnline::IsUpdated()) {
        return Whole(ZDDateOnline::ServerDate());
    }
    return NowBy(record, TimeUtil::Now(), ZDDateBoot::Timestamp(), Ports::Clock().BootId());
}

bool WorldClock::IsServers() {
    const Record* record = Kept();
    return ZDDateOnline::IsUpdated() ||
           (record && IsServersBy(*record, ZDDateBoot::Timestamp(), Ports::Clock().BootId()));
}

int64_t WorldClock::LocalDay(int64_t at) {
    return ZDDate::TimestampFromLocal(ZDDate::DateLocalFromTimestamp(static_cast<double>(at)).Date());
}

int64_t WorldClock::Latest() {
    // A clock ahead of the world writes waits ahead of the world's: while it stays ahead, its present is the later one
    // and they stand. Once it is back, the world's is, and they end at their length from it; a clock set back leaves
    // the waits that the world wrote standing, as they were written. At a start the runs before wrote every wait by
    // the latest time they saw, which the servers' time keeps where they had answered: so a wait that a clock ahead
    // wrote before the game was quit ends at its length after the game was last seen, however long after that the
    // clock was put right.
    const int64_t device = TimeUtil::Now();
    const int64_t world = Now();
    if (device > world) {
        return device;
    }
    const Record* record = Kept();
    return record && record->Latest > 0 ? std::min(world, record->Latest) : world;
}

bool WorldClock::CutToNextMidnight(int64_t& wait) {
    const int64_t midnight = NextMidnight();
    if (wait <= midnight) {
        return false;
    }
    Log::Info("WorldClock a wait until {0}, which a clock ahead wrote, ends at {1}", wait, midnight);
    wait = midnight;
    return true;
}

int64_t WorldClock::NextMidnight() {
    return ZDDate::TimestampFromLocal(ZDDate::DateLocalFromTimestamp(static_cast<double>(Latest())).Date().AddDays(1));
}

void WorldClock::Raise() {
    Record* record = Kept();
    if (!record) {
        return;
    }
    const double boot = ZDDateBoot::Timestamp();
    const std::string bootId = Ports::Clock().BootId();
    if (ZDDateOnline::IsUpdated()) {
        record->BootOnServer = ZDDateOnline::ServerDate() - boot;
        record->Boot = bootId;
    } else if (!IsServersBy(*record, boot, bootId)) {
        // An answer of another boot says nothing of this one's clock.
        record->BootOnServer = 0;
        record->Boot.clear();
    }
    record->BootSeen = boot;
    const int64_t now = Now();
    record->Latest = IsServers() ? now : std::max(record->Latest, now);

    WorldClockRun& run = Global<WorldClockRun>();
    if (std::abs(record->Latest - run.SavedLatest) >= SaveStep || record->BootOnServer != run.SavedBootOnServer) {
        run.SavedLatest = record->Latest;
        run.SavedBootOnServer = record->BootOnServer;
        DataManager::SaveUserData();
    }
}

void WorldClock::Start() {
    WorldClockRun& run = Global<WorldClockRun>();
    if (!std::exchange(run.IsListening, true)) {
        ZDDateOnline::AddSuccessListener(SelfContained([](double) { Raise(); }));
    }
    Raise();
}

}  // namespace Game
