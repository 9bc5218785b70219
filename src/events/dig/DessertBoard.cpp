/*
 * Models one dig level: a square grid of cells and the shapes hidden under them. Shapes are added
 * first, laid either at random or from the layout table, and then checked by `SecureAllTargets`,
 * which finds room for those left without cells. A dig goes through `RevealCell`, and the shape id
 * it answers is handed to `CheckTargetCollected`. The link is kept twice, as `TargetID` in the
 * cell and as `TargetCellIDs` in the shape, so code that changes one side has to change the other.
 */
#include "events/dig/DessertBoard.h"

#include <algorithm>

#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {
namespace {

// A budget for each shape, not for the whole board.
constexpr int kTries = 100;

}  // namespace

// The keys are the saved format and pair with those in `InitWithCoder`; renumbering one side alone
// would load a value into the wrong field.
void DessertBoardCell::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    coder.Encode("1", CellID);
    coder.Encode("2", TargetID);
    coder.Encode("3", Revealed);
}

void DessertBoardCell::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode("1", CellID);
    decoder.Decode("2", TargetID);
    decoder.Decode("3", Revealed);
}

// Drops the first match only, and an id that is not listed changes nothing. The board's cell is
// not touched and still names the shape.
void DessertTargetShape::RemovePosition(int cellID) {
    if (const auto found = std::ranges::find(TargetCellIDs, cellID); found != TargetCellIDs.end()) {
        TargetCellIDs.erase(found);
    }
}

void DessertTargetShape::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    coder.Encode("1", ID);
    coder.Encode("2", Width);
    coder.Encode("3", Height);
    coder.Encode("4", TargetCellIDs);
    coder.Encode("5", IsCollected);
    coder.Encode("6", Horizontal);
}

void DessertTargetShape::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode("1", ID);
    decoder.Decode("2", Width);
    decoder.Decode("3", Height);
    decoder.Decode("4", TargetCellIDs);
    decoder.Decode("5", IsCollected);
    decoder.Decode("6", Horizontal);
}

// A size of 5 makes cells 0 to 24, each with `CellID` equal to its index, which `SecureAllTargets`
// relies on. A size of zero or less gives a board that is present but has no cells, unlike the
// default constructor, which leaves `Board` unset.
DessertBoard::DessertBoard(int boardSize, uint64_t seed)
    : BoardSize(boardSize), Board(std::vector<DessertBoardCell>{}), _rng(seed) {
    const int cells = std::max(boardSize, 0) * std::max(boardSize, 0);
    Board->reserve(cells);
    for (int id = 0; id < cells; ++id) {
        Board->emplace_back(id);
    }
}

// The pointer leads into the vector, so it is good only until `Board` is replaced or resized.
const DessertBoardCell* DessertBoard::GetBoardCell(int index) const {
    if (!Board || index < 0 || index >= static_cast<int>(Board->size())) {
        return nullptr;
    }
    return &(*Board)[index];
}

// The column is not checked by itself: on a side of 5, row 0 and column 5 would read cell 5, the
// start of row 1.
bool DessertBoard::IsCellRevealed(int row, int col) const {
    return IsCellRevealed(row * BoardSize + col);
}

bool DessertBoard::IsCellRevealed(int cellId) const {
    const DessertBoardCell* cell = GetBoardCell(cellId);
    return cell && cell->Revealed;
}

const DessertTargetShape* DessertBoard::GetTargetShape(int index) const {
    return index >= 0 && index < static_cast<int>(Targets.size()) ? &Targets[index] : nullptr;
}

// Each copy gets its own entry under the same id, so a shape is told apart by its index in
// `Targets`, not by `ID`. It has no cells until a placement runs.
void DessertBoard::AddTargetShape(int id, int count) {
    const auto [width, height] = DessertHelper::GetTargetSize(id);
    for (int n = 0; n < count; ++n) {
        Targets.emplace_back(id, width, height);
    }
}

// Takes the size as the shape will lie, columns before rows, while `Place` takes rows first. On a
// side of 5, a shape 2 wide and 3 high fits at row 2, column 3, since both sums are 5; row 3 would
// reach 6.
bool DessertBoard::CanPlace(int row, int col, int width, int height) const {
    if (!Board || row < 0 || col < 0 || row + height > BoardSize || col + width > BoardSize) {
        return false;
    }
    for (int r = row; r < row + height; ++r) {
        for (int c = col; c < col + width; ++c) {
            if ((*Board)[r * BoardSize + c].TargetID != 0) {
                return false;
            }
        }
    }
    return true;
}

// Checks nothing, so `CanPlace` must have agreed first. Only the shape's own list is emptied here:
// cells it held before would keep its id.
void DessertBoard::Place(DessertTargetShape& shape, int row, int col, int rows, int cols, bool turned) {
    shape.ClearPosition();
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            const int id = r * BoardSize + c;
            (*Board)[id].TargetID = shape.ID;
            shape.AddPosition(id);
        }
    }
    shape.SetHorizontal(turned);
}

// Fills free cells only and does not clear the board first. On false the shapes already laid stay
// where they are, so `ClearBoardTarget` has to come before another try.
bool DessertBoard::PlaceAllTargets() {
    if (!Board) {
        return Targets.empty();
    }
    // Largest first, in a copy of the order: the shapes keep their order in the panel.
    std::vector<DessertTargetShape*> order;
    order.reserve(Targets.size());
    for (DessertTargetShape& shape : Targets) {
        order.push_back(&shape);
    }
    // Big shapes need the most open room: a 4×4 of area 16 goes before a 2×6 of area 12. The
    // stable sort keeps equal areas in panel order, so one seed gives one layout.
    std::ranges::stable_sort(order, std::ranges::greater{}, &DessertTargetShape::Area);
    for (DessertTargetShape* shape : order) {
        bool placed = false;
        for (int attempt = 0; attempt < kTries && !placed; ++attempt) {
            const float turn = _rng.Value();
            const bool turned = DessertHelper::IsTurnable(shape->ID) && turn > 0.5F;
            const int rows = turned ? shape->Width : shape->Height;
            const int cols = turned ? shape->Height : shape->Width;
            // A shape too long in this position uses up the try. A 2×6 on a side of 5 fits neither
            // way and fails after all its tries. The extra draw is part of the sequence that a
            // seed yields, so removing it would change later placements.
            if (rows > BoardSize || cols > BoardSize) {
                _rng.Value();
                continue;
            }
            const int row = _rng.Between(0, BoardSize - rows);
            const int col = _rng.Between(0, BoardSize - cols);
            if (CanPlace(row, col, cols, rows)) {
                Place(*shape, row, col, rows, cols, turned);
                placed = true;
            }
        }
        if (!placed) {
            return false;
        }
    }
    return true;
}

// Clears the cells' side only; the shapes keep their lists until they are placed or cleared.
void DessertBoard::ClearBoardTarget() {
    if (!Board) {
        return;
    }
    for (DessertBoardCell& cell : *Board) {
        cell.TargetID = 0;
    }
}

void DessertBoard::PlaceTargetByConfig(int level) {
    const MergeDessertBoardConf& table = MergeDessertBoardConf::Get();
    if (!Board) {
        return;
    }
    ClearBoardTarget();
    const int count = std::min(static_cast<int>(Targets.size()), MergeDessertBoardConf::Shapes);
    // The table counts shapes from 1, `Targets` from 0.
    for (int index = 1; index <= count; ++index) {
        const std::vector<int> cells = table.GetTargetCellIdList(level, index);
        DessertTargetShape& shape = Targets[index - 1];
        // A shape without a place of its own in the table is left for `SecureAllTargets`.
        shape.ClearPosition();
        for (const int id : cells) {
            if (id >= 0 && id < static_cast<int>(Board->size())) {
                (*Board)[id].TargetID = shape.ID;
                shape.AddPosition(id);
            }
        }
        shape.SetHorizontal(table.GetTargetIsHorizontal(level, index));
    }
    // Shapes beyond the table's columns lose any old place, so that `SecureAllTargets` sees them
    // as unplaced.
    for (size_t index = count; index < Targets.size(); ++index) {
        Targets[index].ClearPosition();
    }
}

// The empty case needs its own answer, because `all_of` is true for an empty list and an unplaced
// shape would pass as placed.
bool DessertBoard::HoldsItsCells(const DessertTargetShape& shape) const {
    if (shape.TargetCellIDs.empty()) {
        return false;
    }
    return std::ranges::all_of(shape.TargetCellIDs, [&](int id) {
        const DessertBoardCell* cell = GetBoardCell(id);
        return cell && cell->TargetID == shape.ID;
    });
}

// Frees only cells that still name this id, so a cell written over by a shape with another id
// stays with that one.
void DessertBoard::Lift(DessertTargetShape& shape) {
    for (const int id : shape.TargetCellIDs) {
        if (Board && id >= 0 && id < static_cast<int>(Board->size()) && (*Board)[id].TargetID == shape.ID) {
            (*Board)[id].TargetID = 0;
        }
    }
    shape.ClearPosition();
}

int DessertBoard::SecureAllTargets() {
    if (!Board) {
        const int lost = static_cast<int>(Targets.size());
        Targets.clear();
        return lost;
    }
    // Two shapes claiming one cell: the later one moves.
    std::vector<int> owner(Board->size(), -1);
    for (size_t index = 0; index < Targets.size(); ++index) {
        DessertTargetShape& shape = Targets[index];
        const bool clash = std::ranges::any_of(shape.TargetCellIDs, [&](int id) {
            return id < 0 || id >= static_cast<int>(owner.size()) || owner[id] != -1;
        });
        if (clash || !HoldsItsCells(shape)) {
            Lift(shape);
            continue;
        }
        for (const int id : shape.TargetCellIDs) {
            owner[id] = static_cast<int>(index);
        }
    }
    // An id that no shape claims would block `CanPlace` and make a dig report a shape that can't
    // be completed.
    for (DessertBoardCell& cell : *Board) {
        if (cell.TargetID != 0 && owner[cell.CellID] == -1) {
            cell.TargetID = 0;
        }
    }
    int lost = 0;
    for (auto shape = Targets.begin(); shape != Targets.end();) {
        if (!shape->TargetCellIDs.empty()) {
            ++shape;
            continue;
        }
        bool placed = false;
        // Upright is tried over the whole grid before turned, row by row from cell 0: on a side of
        // 5, cell 7 is row 1, column 2.
        for (const bool turned : {false, true}) {
            if (placed || (turned && !DessertHelper::IsTurnable(shape->ID))) {
                continue;
            }
            const int rows = turned ? shape->Width : shape->Height;
            const int cols = turned ? shape->Height : shape->Width;
            for (int cell = 0; cell < BoardSize * BoardSize && !placed; ++cell) {
                if (CanPlace(cell / BoardSize, cell % BoardSize, cols, rows)) {
                    Place(*shape, cell / BoardSize, cell % BoardSize, rows, cols, turned);
                    placed = true;
                }
            }
        }
        if (placed) {
            ++shape;
        } else {
            // Erasing moves the later shapes down by one index, so this has to run before anything
            // is keyed by index.
            shape = Targets.erase(shape);
            ++lost;
        }
    }
    return lost;
}

bool DessertBoard::RevealCell(int cellId, int& revealedTargetID) {
    revealedTargetID = 0;
    if (!Board || cellId < 0 || cellId >= static_cast<int>(Board->size())) {
        return false;
    }
    DessertBoardCell& cell = (*Board)[cellId];
    if (cell.Revealed) {
        return false;
    }
    // Marked before the shape test, so an empty cell stays dug although the answer is false.
    cell.Revealed = true;
    if (cell.TargetID == 0) {
        return false;
    }
    revealedTargetID = cell.TargetID;
    return true;
}

// Needs the id and the cell together, as several shapes may share an id, and must run after
// `RevealCell`, since it reads the dug flags. For a shape on cells 2, 7 and 12, the first two digs
// answer -1 and the third its index. Marking it collected makes later calls answer -1.
int DessertBoard::CheckTargetCollected(int targetID, int cellId) {
    for (size_t index = 0; index < Targets.size(); ++index) {
        DessertTargetShape& shape = Targets[index];
        if (shape.ID != targetID || std::ranges::find(shape.TargetCellIDs, cellId) == shape.TargetCellIDs.end()) {
            continue;
        }
        if (shape.IsCollected) {
            return -1;
        }
        if (!std::ranges::all_of(shape.TargetCellIDs, [this](int id) { return IsCellRevealed(id); })) {
            return -1;
        }
        shape.IsCollected = true;
        return static_cast<int>(index);
    }
    return -1;
}

// True for a board without shapes.
bool DessertBoard::AllTargetsCollected() const {
    return std::ranges::all_of(Targets, &DessertTargetShape::IsCollected);
}

int DessertBoard::GetCurCollectTargetNum() const {
    return static_cast<int>(std::ranges::count_if(Targets, &DessertTargetShape::IsCollected));
}

void DessertBoard::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    coder.Encode("1", static_cast<int64_t>(BoardSize));
    if (Board) {
        coder.Encode("2", *Board);
    }
    if (!Targets.empty()) {
        coder.Encode("3", Targets);
    }
}

// The generator is not stored, so a loaded board does not carry on the saved one's draws.
void DessertBoard::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode("1", BoardSize);
    decoder.Decode("2", Board);
    decoder.Decode("3", Targets);
}

}  // namespace Game
