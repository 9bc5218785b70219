#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

/// A counted handle on the few bytes that outlive a `Trackable` to say what became of it.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : _record(other._record) {
        if (_record) {
            ++_record->holders;
        }
    }
    Lifeline(Lifeline&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifeline() {
        if (_record && --_record->holders == 0) {
            delete _record;
        }
    }

    bool IsEmpty() const { return !_record; }
    bool IsAlive() const { return _record && _record->stage == Stage::Alive; }
    /// True as long as the target's memory is there, destroyed or not.
    bool IsReadable() const { return _record && _record->stage != Stage::Freed; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Trackable;

    enum class Stage : uint8_t { Alive, Destroyed, Freed };
    struct Record {
        uint32_t holders = 1;
        Stage stage = Stage::Alive;
    };

    Record* _record = nullptr;
};

/// Anything that a `Ref` can point at or a callback can name as its owner. A copy is a new identity.
class Trackable {
public:
    const Lifeline& GetLifeline() const {
        if (!_lifeline._record) {
            _lifeline._record = new Lifeline::Record();
        }
        return _lifeline;
    }
    bool IsDestroyed() const { return _lifeline._record && !_lifeline.IsAlive(); }

protected:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() {
        if (_lifeline._record) {
            _lifeline._record->stage = Lifeline::Stage::Freed;
        }
    }

    void MarkDestroyed() { GetLifeline()._record->stage = Lifeline::Stage::Destroyed; }
    bool IsReferenced() const { return _lifeline._record && _lifeline._record->holders > 1; }

private:
    mutable Lifeline _lifeline;
};

}  // namespace Engine
