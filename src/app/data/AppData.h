#pragma once

#include "app/data/AppInfo.h"
#include "app/data/AppSettings.h"
#include "app/data/DataBase.h"
#include "economy/purchases/AppPurchase.h"

namespace Game {

/// What belongs to the installation rather than to the player's progress.
class AppData final : public DataBase {
public:
    AppInfo& GetAppInfo() { return _appInfo; }
    AppSettings& GetAppSettings() { return _appSettings; }
    AppPurchase& GetAppPurchase() { return _appPurchase; }

    /// Whether anything has changed since the last save that succeeded.
    bool IsCoderNeed() const;

    bool Save() const override;
    std::string DataFileName() const override;
    std::string BackupFileName() const override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    AppInfo _appInfo;
    AppSettings _appSettings;
    AppPurchase _appPurchase;
    mutable bool _didSaveFail = false;
};

}  // namespace Game
