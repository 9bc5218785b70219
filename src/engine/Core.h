#pragma once

// What nearly every file needs: objects, references, callbacks, routines and templates. This is precompiled.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/catalogue/Catalogue.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ordered.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
