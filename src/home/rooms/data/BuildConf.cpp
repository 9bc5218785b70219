/*
 * Turns a room's task positions into JSON text and back, and finds the files that hold them.
 * Shipped texts come from the catalogue under "Configs/", saved copies from the document folder,
 * and both use the same relative name. The two loaders don't fall back on each other, so the
 * caller picks the source and passes the text to FromText.
 */
#include "home/rooms/data/BuildConf.h"

#include "engine/ports/FileSystem.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDFileHelper.h"

namespace Game {

namespace {

std::string FileName(StoryBuildingType house, int roomId) {
    return fmt::format("{}/room_{}.txt", house == StoryBuildingType::Help ? "HelpBuildPos" : "BuildPos", roomId);
}

std::string SavedCopy(StoryBuildingType house, int roomId) {
    return ZDFileHelper::DocumentPath() + '/' + FileName(house, roomId);
}

}  // namespace

std::optional<BuildConf> BuildConf::FromText(std::string_view text) {
    const std::optional<JsonData> json = JsonData::Parse(text);
    // Only the outermost shape is tested here; the fields are read below without a check of their
    // own.
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    BuildConf conf{.CurSceneIndex = (*json)["CurSceneIndex"].AsInt()};
    for (const JsonData& point : (*json)["BuildPos"].AsArray()) {
        conf.BuildPos.emplace_back(point["x"].AsFloat(), point["y"].AsFloat(), point["z"].AsFloat());
    }
    return conf;
}

std::string BuildConf::ToText() const {
    std::string points;
    for (const Vec3& point : BuildPos) {
        // The comma goes in front of a point, and is left out while the list is still empty, so
        // none trails at the end.
        points += fmt::format(R"({}{{"x":{},"y":{},"z":{}}})", points.empty() ? "" : ",", point.x, point.y, point.z);
    }
    return fmt::format(R"({{"CurSceneIndex":{},"BuildPos":[{}]}})", CurSceneIndex, points);
}

Vec3 BuildConf::ReturnBuildPos(int index) const {
    // An index is a task id less one: with four positions, 0 to 3 are valid, and 4 or -1 logs and
    // yields Vec3(1) instead of reading out of bounds.
    if (index < 0 || index >= std::ssize(BuildPos)) {
        Log::Info("More Than PosArray Max!!!");
        return Vec3(1);
    }
    return BuildPos[index];
}

std::string BuildConfMgr::LoadFile(StoryBuildingType house, int roomId) {
    const auto file = Catalogue::TryLoad<DataAsset>("Configs/" + FileName(house, roomId));
    return file ? file->Bytes : std::string();
}

std::optional<std::string> BuildConfMgr::LoadPersistentFile(StoryBuildingType house, int roomId) {
    return Ports::Files().Read(SavedCopy(house, roomId));
}

void BuildConfMgr::SavePresistentFile(StoryBuildingType house, int roomId, const BuildConf& conf) {
    const std::string path = SavedCopy(house, roomId);
    // The file name has a folder of its own, so the path is cut at its last slash and that folder
    // made before writing.
    Ports::Files().CreateDirectories(path.substr(0, path.rfind('/')));
    Write(path, conf.ToText());
}

bool BuildConfMgr::Write(const std::string& path, std::string_view text) {
    // Through a temporary file: a save cut short leaves the editor's last copy whole.
    return Ports::Files().Replace(path, text);
}

}  // namespace Game
