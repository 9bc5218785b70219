/*
 * Keeps the owned avatar ids and frame ids as two lists and turns them into sprite keys for
 * display and into text for the save. Both lists pass through the same helpers: AddOnce and Holds
 * for ownership, Keys for the sprite keys, WriteIds and ReadIds for the record. A list has no
 * value until its first id is added, and an empty text is read back as no value.
 */
#include "home/avatars/AvatarData.h"

#include <algorithm>

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

namespace {

void AddOnce(std::optional<std::vector<int>>& list, int id) {
    // The list is created before the search, so the code below can dereference it even for the
    // very first id.
    if (!list) {
        list.emplace();
    }
    if (std::ranges::find(*list, id) != list->end()) {
        Log::Info("Save Same frame");
        return;
    }
    list->push_back(id);
}

bool Holds(const std::optional<std::vector<int>>& list, int id) {
    return list && std::ranges::find(*list, id) != list->end();
}

/// "1|2"; a part that is no number counts as 0, as older saves were read.
std::optional<std::vector<int>> ReadIds(const std::string& text) {
    std::optional<std::vector<int>> ids;
    if (text.empty()) {
        return ids;
    }
    ids.emplace();
    // The bound includes size() so that an empty part after a last bar is still read: "1|" has
    // size 2, and start takes the values 0 and 2 before 3 ends the loop.
    for (size_t start = 0; start <= text.size();) {
        // With no bar left, find gives npos and min cuts it to the end of the text.
        const size_t bar = std::min(text.find('|', start), text.size());
        ids->push_back(Strings::ParseInt(std::string_view(text).substr(start, bar - start)).value_or(0));
        start = bar + 1;
    }
    return ids;
}

void WriteIds(ZDEncoder& coder, const char* key, const std::optional<std::vector<int>>& ids) {
    if (!ids || ids->empty()) {
        return;
    }
    std::string text;
    for (const int id : *ids) {
        text += (text.empty() ? "" : "|") + std::to_string(id);
    }
    coder.Encode(key, text);
}

std::vector<std::string> Keys(const std::optional<std::vector<int>>& ids, std::string (*keyOf)(int)) {
    std::vector<std::string> keys;
    // No list counts as an empty one, so the result is empty too. Keys keep the order of the ids.
    for (const int id : ids.value_or(std::vector<int>{})) {
        keys.push_back(keyOf(id));
    }
    return keys;
}

}  // namespace

void AvatarData::AddAvatar(int avatar) {
    AddOnce(MyAvataList, avatar);
}

void AvatarData::AddAvatarFrame(int frameType) {
    AddOnce(MyFrameList, frameType);
}

bool AvatarData::IsGetAvatarById(int avatar) const {
    return Holds(MyAvataList, avatar);
}

bool AvatarData::IsGetFrameById(int frame) const {
    return Holds(MyFrameList, frame);
}

std::string AvatarData::GetAvatarPathByID(int /*type*/) {
    return "avatar_bg_011";
}

std::string AvatarData::GetFramePathByID(int type) {
    // Each id other than Pass, even an unknown one, gets the first key.
    return type == static_cast<int>(AvatarFrameType::Pass) ? "avatar_bg_107" : "avatar_bg_106";
}

std::vector<std::string> AvatarData::GetAvatarPathList() const {
    return Keys(MyAvataList, &GetAvatarPathByID);
}

std::vector<std::string> AvatarData::GetAvatarFramePathList() const {
    return Keys(MyFrameList, &GetFramePathByID);
}

void AvatarData::EncodeWithCoder(ZDEncoder& coder) const {
    WriteIds(coder, CoderKeyMyAvatarList, MyAvataList);
    WriteIds(coder, CoderKeyMyFrameList, MyFrameList);
}

// Both lists are replaced, so nothing held before the load survives it.
void AvatarData::InitWithCoder(const ZDDecoder& decoder) {
    MyAvataList = ReadIds(decoder.DecodeStringForKey(CoderKeyMyAvatarList));
    MyFrameList = ReadIds(decoder.DecodeStringForKey(CoderKeyMyFrameList));
}

}  // namespace Game
