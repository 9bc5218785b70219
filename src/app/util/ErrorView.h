#pragma once

#include "framework/runtime/Singleton.h"

namespace Game {

/// Posts each distinct error to the developers' chat, from when it is first asked for. The player's game never asks.
class ErrorView : public Singleton<ErrorView> {
public:
    ErrorView();

private:
    void HandleLog(Log::Level level, std::string_view message);
    void Send(const std::string& report);

    std::set<std::string> _historys;
};

}  // namespace Game
