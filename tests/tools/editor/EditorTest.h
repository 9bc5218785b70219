#pragma once

#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"
#include "host/posix/Installation.h"
#include "host/posix/TemporaryDirectory.h"
#include "tools/editor/model/EditLevelManager.h"

namespace LevelEditor {

/// A game without a scene on a data folder of its own, with the shipped catalogue: what the editor's model needs.
class EditorTest : public testing::Test {
protected:
    EditorTest() { Log::Force(false); }

public:
    ~EditorTest() override { EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>()); }

protected:
    /// The alerts shown so far, as "title: message".
    std::vector<std::string> Alerts() {
        _host.Step();
        std::vector<std::string> alerts;
        for (const std::string& line : _host.Services.Stage.Journal("phone alert ")) {
            alerts.push_back(line.substr(std::string_view("phone alert ").size()));
        }
        return alerts;
    }

    std::string EditorFile(int levelID) const {
        return _saves.Path() + "/EditLevels/" + fmt::format("Level_{}.json", levelID);
    }
    void WriteEditorFile(const std::string& name, const std::string& text) {
        _host.Files.CreateDirectories(_saves.Path() + "/EditLevels");
        _host.Files.Write(_saves.Path() + "/EditLevels/" + name, text);
    }

    Host::TemporaryDirectory _saves;
    Host::HeadlessHost _host{Host::Installation::ShippedSettings(), _saves.Path(), 1767787200, 1};
};

/// A page of the default board's size, all normal tiles and no elements, to lay things out on.
inline std::shared_ptr<EditTilePageCfg> BarePage() {
    auto page = std::make_shared<EditTilePageCfg>();
    for (const TilePos cell : TileRange::Block({}, EditTilePageCfg::kDefaultCols, EditTilePageCfg::kDefaultRows)) {
        page->CreateNewTile(cell, TileType::Normal);
        page->RemoveEditElementCfg(cell.Key());
    }
    return page;
}

/// An element of a kind and size at a cell.
inline std::shared_ptr<EditElementCfg> Element(ElementType type, TilePos cell, int width = 1, int height = 1) {
    auto element = EditElementCfg::MakeEditable(ElementCfg(cell));
    element->SetElementType(type);
    element->SetWidth(width);
    element->SetHeight(height);
    return element;
}

}  // namespace LevelEditor
