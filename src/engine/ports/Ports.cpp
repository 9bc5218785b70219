#include "engine/ports/Ports.h"

#include <utility>

namespace Engine {
namespace {

// Not a Global: the ports must still answer while a run's globals are being destroyed.
const Ports* installed = nullptr;

}  // namespace

Ports::Installation::Installation(const Ports& ports) : _previous(std::exchange(installed, &ports)) {}

Ports::Installation::~Installation() {
    installed = _previous;
}

void* Ports::Require(std::type_index port) {
    if (installed) {
        if (const auto found = installed->_ports.find(port); found != installed->_ports.end()) {
            return found->second;
        }
    }
    throw std::logic_error(std::string("The host provides no ") + port.name());
}

}  // namespace Engine
