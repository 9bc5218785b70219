/*
 * Listens to the log from construction on and posts messages of error level or above as JSON.
 * `HandleLog` adds the player's level, app version and device to the message, and `Send` drops a
 * report whose full text was seen before in this run. The same message at another player level is
 * therefore a new report.
 */
#include "app/util/ErrorView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/LogHelp.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/net/Http.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDAppHelper.h"

namespace Game {

ErrorView::ErrorView() {
    Log::OnMessage().Add(Bind(this, &ErrorView::HandleLog));
}

void ErrorView::HandleLog(Log::Level level, std::string_view message) {
    if (level >= Log::Level::Error) {
        // Errors can arrive before the player's data is loaded; those carry level 0.
        const int playerLevel = DataManager::IsLoaded() ? DataManager::CurrentUser().CurrentLevelID() : 0;
        Send(Strings::Format("Level: {0}\nVersion:{1}\nuser:{2}\ndevice:{3}\nLogString:{4}", playerLevel,
                             ZDAppHelper::AppVersion(), PlayerPrefs::GetString("EditorName"), Ports::Device().Model,
                             message));
    }
}

void ErrorView::Send(const std::string& report) {
    constexpr float kTimeoutSeconds = 20;
    // The report is remembered before it is posted, so a failed upload is not repeated.
    if (!_historys.insert(report).second) {
        return;
    }
    JsonData message;
    message.Set("msgtype", "text");
    message.Set("text", JsonData::NewObject()).Set("content", report);
    HttpRequest request;
    request.Method = HttpRequest::Verb::Post;
    request.Url = Ports::GetSettings().Text("error_report_url");
    request.Body = message.ToJson();
    request.ContentType = "application/json";
    request.TimeoutSeconds = kTimeoutSeconds;
    // The value goes as the report service has always had it, leading blank included.
    request.Headers = {"Accept:  text/plain"};
    Http::Post(std::move(request), [](const HttpResponse& response) {
        if (!response.Succeeded()) {
            // Goes through `LogHelp`, not `Log`, because an error there would come back to
            // `HandleLog` and post again.
            LogHelp::Error("Upload Error: " + response.Error);
        }
    });
}

}  // namespace Game
