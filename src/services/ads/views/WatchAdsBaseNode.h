#pragma once

#include "framework/widgets/ZDNode.h"
#include "services/ads/views/WatchAds.h"

namespace Game {

extern template class WatchAds<ZDNode>;

/// A panel of a scene that offers a rewarded video.
using WatchAdsBaseNode = WatchAds<ZDNode>;

}  // namespace Game
