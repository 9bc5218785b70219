/*
 * Shows a house's rooms as one long column while keeping only a few cards. Start lays an empty
 * slot for each room, named by its number, the highest first. After that the scroll position
 * decides: OnValueChanged takes cards from _itemPool for slots that come into view and puts back
 * those of slots that have left it. Rows that are not rooms keep their own content and are only
 * shown or hidden. Positions are worked out from one fixed height, so every row has to be that
 * tall.
 */
#include "home/rooms/areas/AreaView.h"

#include "app/data/DataManager.h"
#include "app/startup/InAppEventManager.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "home/rooms/areas/AreasListItem.h"
#include "home/screen/HomeHooks.h"

namespace Game {

namespace {

constexpr float kItemHeight = 692;
/// Cards made before the list is first shown: enough for a screen and a half.
constexpr int kPooledCards = 4;
/// The end of the name of the slot that holds the sign of rooms to come.
constexpr std::string_view kMoreRooms = "UnOpenItem";

}  // namespace

void AreaView::Start() {
    _content = Child("Viewport/Content");
    for (int made = 0; made < kPooledCards; ++made) {
        _itemPool.push_back(Child("Card")->Clone(Node()));
    }
    // Before the slots are added, so that any entries laid now stand above them.
    ShowEventEntries();
    for (int areaId = RoomListConfig::Of(House()).Count(); areaId >= 1; --areaId) {
        const Ref<GameObject> slot = Child("EmptyItem")->Clone(_content);
        slot->SetName(std::to_string(areaId));
        slot->SetActive(true);
    }
    Get<ScrollRect>()->OnValueChanged.Add(Bind(this, [this](Vec2) { OnValueChanged(); }));
    ShowRoomInMiddle();
}

void AreaView::OnEnable() {
    // _content is unset until Start has run, and an enable before that leaves the work to Start.
    // New entries push the rooms down, so the slots in view have to be worked out again.
    if (_content && ShowEventEntries()) {
        OnValueChanged();
    }
    if (_content && LinkedRoom() > 0) {
        ShowRoomInMiddle();
    }
}

bool AreaView::ShowEventEntries() {
    const int rooms = RoomListConfig::Of(House()).Count();
    if (_isHelp || _hasEventEntries || DataManager::GetCurMainMaxRoom().RoomID < rooms) {
        return false;
    }
    _hasEventEntries = true;
    // Under the sign of rooms to come, above the newest room.
    int at = _content->ChildCount() - (_content->ChildCount() > rooms ? rooms : 0);
    // The rooms' slots are left out of the index only if they are there already. With 10 rooms and
    // one sign, the 11 children give 11 - 10 = 1; from Start, with the sign alone, 1 - 0 = 1 as
    // well.
    for (const HomeHooks::AreaEntry& entry : HomeHooks::Instance().AreaEntries) {
        if (const Ref<GameObject> row = Instantiate(entry.TemplateKey, _content)) {
            row->SetSiblingIndex(at++);
        }
    }
    return true;
}

bool AreaView::IsLastRoomOpen() const {
    const RoomData& highest = _isHelp ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
    return highest.RoomID >= RoomListConfig::Of(House()).Count();
}

int AreaView::LinkedRoom() const {
    const InAppEventManager& links = InAppEventManager::Instance();
    return _isHelp ? links.GetEventHelpRoomID() : links.GetEventRoomID();
}

void AreaView::ShowRoomInMiddle() {
    const RoomData& highest = _isHelp ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
    // A link goes before the highest room. It is read before it is cleared, and clearing it keeps
    // the next enable from moving the list again.
    const int middle = LinkedRoom() > 0 ? LinkedRoom() : highest.RoomID;
    InAppEventManager& links = InAppEventManager::Instance();
    (_isHelp ? links.EventHelpRoom : links.EventRoom).clear();

    LayoutController::ForceRebuildLayoutImmediate(*_content);
    const auto rows = static_cast<float>(_content->ChildCount());
    const float height = Node().GetRectTransform()->Height();
    // Room n is n rows from the end, so its middle lies at rows - n + 0.5. With 11 rows, a view of
    // 1384 and room 5, that is 6.5 * 692 - 692 = 3806. Room 1 would give 6574 and is held to the
    // list's end at 6228. A list shorter than the view stays at 0.
    const float centred = (rows - static_cast<float>(middle) + 0.5f) * kItemHeight - height / 2;
    _content->GetRectTransform()->SetAnchoredPosition(
        {0, std::max(0.f, std::min(centred, rows * kItemHeight - height))});
    OnValueChanged();
}

void AreaView::OnValueChanged() {
    const float listY = _content->GetRectTransform()->AnchoredPosition().y;
    const float height = Node().GetRectTransform()->Height();
    // A row counts as in view if any part of it touches the view. At 3806 with a height of 1384,
    // rows 5 to 7 do: row 4 ends at 3460, and row 8 starts at 5536.
    for (const Ref<GameObject>& slot : _content->Children()) {
        const float top = static_cast<float>(slot->SiblingIndex()) * kItemHeight;
        const bool isInView = listY <= top + kItemHeight && top <= listY + height;
        const Ref<GameObject> held = slot->ChildAt(0);
        if (!held && isInView) {
            if (const int areaId = Strings::ParseInt(slot->Name()).value_or(0); areaId >= 1) {
                CreateItem(slot, areaId);
            } else {
                Log::Error("OnValueChanged child {}", Node().Name());
            }
        } else if (held && !held->Get<AreasListItem>()) {
            // The sign of rooms to come stands over the list only once its last room is open.
            held->SetActive(isInView && (!slot->Name().ends_with(kMoreRooms) || IsLastRoomOpen()));
        } else if (held && !isInView) {
            ItemRecycle(held);
        }
    }
}

// The pool can run out on a jump towards the top: slots there ask for cards before the slots
// further down have given theirs back. The card added here then stays in use with the others.
void AreaView::CreateItem(const Ref<GameObject>& slot, int areaId) {
    if (_itemPool.empty()) {
        Log::Warning("PopItem no pool!!!");
        _itemPool.push_back(Child("Card")->Clone(Node()));
    }
    const Ref<GameObject> card = _itemPool.back();
    _itemPool.pop_back();
    card->SetParent(slot);
    // Drawn for its room before it shows, so that it does not start on what its last room had.
    card->Get<AreasListItem>()->SetData(House(), areaId);
    card->SetActive(true);
}

void AreaView::ItemRecycle(const Ref<GameObject>& card) {
    if (!_itemPool.empty() && _itemPool.back() == card) {
        Log::Error("ItemRecycle {}", card->Name());
        return;
    }
    card->SetActive(false);
    // The card must leave its slot as well as hide. OnValueChanged takes a slot's first child as
    // its content, so a card left behind would keep the slot from getting a new one.
    card->SetParent(Node());
    _itemPool.push_back(card);
}

}  // namespace Game
