#pragma once

namespace Zendal3D {

enum class ZDMarket { Unknow = 0, GooglePlay = 100, AppGallery = 101, AppStore = 200 };

/// The store that this build is made for.
struct ZDDeviceHelper {
    static constexpr ZDMarket Market = ZDMarket::GooglePlay;
};

}  // namespace Zendal3D
