#include "engine/net/Http.h"
#include "tools/LevelServer.h"
#include "tools/LevelServerStandIn.h"
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

/// The editor's store beside the level server that the settings name: the one on this machine, unless a test says
/// otherwise.
class LevelServerExchange : public EditorTest {
protected:
    LevelServerExchange() {
        Game::LevelServerStandIn::Install();
        _host.Settings.Set("level_server.host", Game::LevelServerStandIn::kHost);
    }

    /// What the request came back with, once the frames have passed that bring it.
    HttpResponse Answer(const std::function<bool(Action<const HttpResponse&>)>& ask) {
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        EXPECT_TRUE(ask(SelfContained([answer](const HttpResponse& response) { *answer = response; })));
        for (int frame = 0; frame < 3 && !*answer; ++frame) {
            _host.Step();
        }
        return answer->value_or(HttpResponse{-1, "", "no answer"});
    }
    HttpResponse Upload(const LevelPost& post) {
        return Answer([&](auto done) { return LevelServer::Upload(post, std::move(done)); });
    }
    HttpResponse Download(std::string_view name, int level) {
        return Answer([&](auto done) { return LevelServer::Download(name, level, std::move(done)); });
    }
    std::string ServerFile(std::string_view path) const {
        return _saves.Path() + "/standin-levelserver/" + std::string(path);
    }
};

TEST_F(LevelServerExchange, DownloadsFromTheHostOfTheSettingsOnly) {
    for (const char* host : {"", "host/evil", "a b"}) {
        _host.Settings.Set("level_server.host", host);
        EXPECT_EQ(LevelServer::DownloadUrl("ben", 7), std::nullopt) << host;
        EXPECT_FALSE(LevelServer::Download("ben", 7, {})) << host;
    }
    _host.Settings.Set("level_server.host", "10.0.0.5");
    EXPECT_EQ(LevelServer::DownloadUrl("ben", 7), "http://10.0.0.5:9002/ben/Level_7.json");
}

// The server keeps a designer's upload in the designer's folder and serves it back whole, shorter or not.
TEST_F(LevelServerExchange, ALevelUploadedIsServedUnderTheDesignersName) {
    ASSERT_EQ(Upload({"Level_7.json", "ben", R"({"3":25,"long":"text"})"}).Status, 200);
    ASSERT_EQ(Upload({"Level_7.json", "ben", R"({"3":9})"}).Status, 200);
    EXPECT_EQ(_host.Files.Read(ServerFile("ben/Level_7.json")), R"({"3":9})");
    const HttpResponse got = Download("ben", 7);
    EXPECT_EQ(std::tuple(got.Status, got.Body), std::tuple(200, std::string(R"({"3":9})")));
    EXPECT_EQ(Download("anna", 7).Status, 404);
    EXPECT_EQ(Download("ben", 8).Status, 404);
}

// No name, of the designer or of the file, reaches a URL or a folder unless it is plain; the server refuses them
// too, whoever asks.
TEST_F(LevelServerExchange, NamesThatLeadElsewhereGoNowhere) {
    for (const char* name : {"", "..", "../ben", "ben/x", "ben%2F..", "a b", "名字", "x?y=1"}) {
        EXPECT_EQ(LevelServer::DownloadUrl(name, 7), std::nullopt) << name;
        EXPECT_FALSE(LevelServer::Upload({"Level_7.json", name, "{}"})) << name;
    }
    for (const char* file : {"../Level_7.json", "Level_7.txt", "Level_7.json/..", ""}) {
        EXPECT_FALSE(LevelServer::Upload({file, "ben", "{}"})) << file;
    }
    EXPECT_TRUE(LevelServer::Upload({"runtime", "ben", "the log"}));
    const auto ask = [&](Engine::HttpRequest request) {
        return Answer([&](auto done) {
            request.Method == HttpRequest::Verb::Post ? Http::Post(request, std::move(done))
                                                      : Http::Get(request, std::move(done));
            return true;
        });
    };
    EXPECT_EQ(ask({HttpRequest::Verb::Post, "http://loopback:8002/file",
                   R"({"level":"Level_1.json","name":"..","content":"{}"})", "application/json"})
                  .Status,
              400);
    EXPECT_EQ(ask({HttpRequest::Verb::Get, "http://loopback:9002/..%2F..%2Fprefs.json/Level_1.json"}).Status, 404);
    EXPECT_EQ(ask({HttpRequest::Verb::Get, "http://loopback:9002/ben/..%2F..%2Fprefs.json"}).Status, 404);
    EXPECT_EQ(_host.Files.Read(ServerFile("ben/runtime")), "the log");
    EXPECT_FALSE(_host.Files.Exists(_saves.Path() + "/Level_1.json"));
}

// Every address of the loopback host is answered on this machine, the remote file server's port too: none goes out
// to the network. Other hosts do.
TEST_F(LevelServerExchange, NoRequestToTheLoopbackHostLeavesTheMachine) {
    _host.Settings.Set("file_server.host", Game::LevelServerStandIn::kHost);
    ASSERT_EQ(Answer([](auto done) {
                  return LevelServer::Upload({"room_3", "ben", "positions"}, std::move(done),
                                             LevelServer::Where::Remote);
              }).Status,
              200);
    EXPECT_EQ(_host.Files.Read(ServerFile("ben/room_3")), "positions");
    const auto ask = [&](HttpRequest::Verb verb, const char* url) {
        return Answer([&](auto done) {
            verb == HttpRequest::Verb::Post ? Http::Post(HttpRequest{verb, url, "{}"}, std::move(done))
                                            : Http::Get(HttpRequest{verb, url}, std::move(done));
            return true;
        });
    };
    for (const char* url : {"http://loopback:8002/file/", "http://loopback:8002/file?x=1", "http://LOOPBACK:8002/",
                            "http://loopback:9002", "http://loopback/file", "http://loopback:7000/ben/Level_1.json"}) {
        EXPECT_EQ(ask(HttpRequest::Verb::Post, url).Status, 404) << url;
        EXPECT_EQ(ask(HttpRequest::Verb::Get, url).Status, 404) << url;
    }
    EXPECT_TRUE(_host.Network.Requests.empty()) << _host.Network.Requests.front().Url;
    ask(HttpRequest::Verb::Get, "http://10.0.0.5:9002/ben/Level_1.json");
    EXPECT_EQ(_host.Network.Requests.size(), 1u);
}

TEST_F(LevelServerExchange, TheSettingsTokenGoesWithEachRequest) {
    _host.Settings.Set("level_server.token", "s3cret");
    ASSERT_EQ(Upload({"Level_2.json", "ben", R"({"3":5})"}).Status, 200);
    EXPECT_EQ(Download("ben", 2).Status, 200);
    const HttpResponse unsigned_ = Answer([](auto done) {
        Http::Get(HttpRequest{HttpRequest::Verb::Get, "http://loopback:9002/ben/Level_2.json"}, std::move(done));
        return true;
    });
    EXPECT_EQ(unsigned_.Status, 401);
    // A token that would end its header line is not sent, and neither is the request.
    _host.Settings.Set("level_server.token", "a\r\nX-Evil: 1");
    EXPECT_FALSE(LevelServer::Upload({"Level_2.json", "ben", "{}"}));
}

// What the server answers replaces the editor's copy only when it is a level.
TEST_F(LevelServerExchange, OnlyALevelReplacesTheEditorsCopy) {
    WriteEditorFile("Level_7.json", R"({"3":20,"5":[{"2":{}}]})");
    EditLevelManager store;
    const char* answers[] = {"",           "<html>502</html>", "{}",
                             "[]",         R"({"5":[]})",      R"({"5":[3]})",
                             R"({"3":9})", R"({"5":[{}]})",    R"({"5":[{"2":5}]})"};
    for (const char* answer : answers) {
        EXPECT_FALSE(store.ReplaceLevelFile(7, answer, "ben")) << answer;
        EXPECT_EQ(_host.Files.Read(EditorFile(7)), R"({"3":20,"5":[{"2":{}}]})") << answer;
    }
    EXPECT_EQ(Alerts().size(), std::size(answers));
    EXPECT_TRUE(Alerts()[0].starts_with("错误: ben的关卡7不是关卡文件")) << Alerts()[0];
    ASSERT_TRUE(store.ReplaceLevelFile(7, R"({"3":9,"5":[{"2":{}}]})", "ben"));
    EXPECT_EQ(_host.Files.Read(EditorFile(7)), R"({"3":9,"5":[{"2":{}}]})");
    store.ReloadLevelCfg(7);
    EXPECT_EQ(store.GetLevelCfg(7)->Moves, 9);
}

}  // namespace
}  // namespace LevelEditor
