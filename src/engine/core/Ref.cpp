#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {

void Detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("followed an empty Ref<" + name + ">");
}

}  // namespace Engine
