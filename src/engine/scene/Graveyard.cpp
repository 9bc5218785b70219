/*
 * Destruction runs through two lists. Appointments wait until game time reaches them, and
 * `DestroyDue` then calls `DestroyNow`; whatever is passed to `Bury` is marked destroyed but keeps
 * its memory until `FreeUnreferenced` finds no reference to it or `FreeAll` frees it regardless.
 */
#include "engine/scene/Graveyard.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace Engine {

void SceneObject::Destroy(float delay) {
    Global<Graveyard>().Schedule(*this, delay);
}

void Graveyard::Schedule(SceneObject& object, float delay) {
    _appointments.push_back({object, Time::Now() + delay});
}

void Graveyard::DestroyDue() {
    // By index, since destroying one object may schedule more.
    for (size_t i = 0; i < _appointments.size(); ++i) {
        if (_appointments[i].object && _appointments[i].time <= Time::Now()) {
            // Emptying the entry before the call keeps it from being used again if `_appointments`
            // grows meanwhile, and marks it for the erase below.
            std::exchange(_appointments[i].object, nullptr)->DestroyNow();
        }
    }
    std::erase_if(_appointments, [](const Appointment& appointment) { return !appointment.object; });
}

void Graveyard::Bury(std::unique_ptr<SceneObject> object) {
    object->MarkDestroyed();
    _buried.push_back(std::move(object));
}

void Graveyard::FreeUnreferenced() {
    // The list is taken out first, so whatever a destructor buries lands in the fresh one.
    for (auto& object : std::exchange(_buried, {})) {
        if (object->IsReferenced()) {
            _buried.push_back(std::move(object));
        } else {
            object.reset();
        }
    }
}

void Graveyard::FreeAll() {
    // In the order of burial, which frees a component before its object.
    for (auto& object : std::exchange(_buried, {})) {
        object.reset();
    }
}

}  // namespace Engine
