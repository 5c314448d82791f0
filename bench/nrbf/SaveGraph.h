/*
 * Builds one fixed tree of values from constants and loop indices, so repeated calls give equal
 * contents and runs can be compared. It works from the inside out: records go into typed arrays,
 * arrays into records or dictionaries, and the owners' dictionaries into the root. Each finished
 * part is moved into its parent, so it must be complete by then and isn't used afterwards.
 */
#pragma once

#include "framework/save/nrbf/SaveValue.h"

#include <fmt/format.h>

namespace Korvi::Save::Nrbf::Bench {

// A mid-game save of the normal mode: the board, the shape panel, score,
// combo counter and level, each owner's dictionary nested under its key.
inline SaveDict GameSave()
{
    SaveArray cells(TypeRef::GameClass("CellSaveData"));
    for (int i = 0; i < 100; ++i) {
        SaveRecord c("CellSaveData");
        c.serializable = true;
        // The different divisors vary the fields from cell to cell: i = 26 gives count 5,
        // themeIndex 1, no star, a counter block and coords "6,2", column first.
        c.Add("count", i % 7)
            .Add("themeIndex", i % 5)
            .Add("isStar", i % 11 == 0)
            .Add("isCounterBlock", i % 13 == 0)
            .Add("coords", fmt::format("{},{}", i % 10, i / 10));
        cells.Add(std::move(c));
    }
    SaveRecord board("GameBoardSaveData");
    board.Add("cellData", std::move(cells));
    SaveDict gameBoard;
    gameBoard.Set("board", std::move(board));

    SaveArray pairs(TypeRef::GameClass("ContainerObjectPair"));
    for (int i = 0; i < 3; ++i) {
        SaveRecord p("ContainerObjectPair");
        p.Add("containerNumber", i).Add("shapeId", 20 + i);
        pairs.Add(std::move(p));
    }
    SaveDict panel;
    panel.Set("container_pairs", std::move(pairs));

    SaveDict score;
    score.Set("score", 48210);
    score.Set("best", 120400);

    SaveArray multi(TypeRef::Of(PrimitiveType::Int32));
    for (int i = 0; i < 6; ++i) {
        multi.Add(i * 3);
    }
    SaveArray combo(TypeRef::Of(PrimitiveType::Int32));
    for (int i = 0; i < 8; ++i) {
        combo.Add(i);
    }
    SaveRecord counting("ComboCounter+CountingData");
    counting.Add("multi", std::move(multi)).Add("combo", std::move(combo));
    SaveDict comboCounter;
    comboCounter.Set("counter", std::move(counting));

    SaveDict level;
    level.Set("level", 7);
    // The f suffix makes this a float value; 0.625 is 5/8, which binary floating point holds
    // exactly.
    level.Set("progress", 0.625f);
    level.Set("started", DateTime::FromYmd(2024, 2, 3, 10, 0, 0));

    SaveDict root;
    root.Set("mode", "normal");
    root.Set("turn", 86);
    root.Set("game_board_normal0", std::move(gameBoard));
    root.Set("shape_object_panel", std::move(panel));
    root.Set("score", std::move(score));
    root.Set("combo_counter_normal0", std::move(comboCounter));
    root.Set("in_game_level", std::move(level));
    return root;
}

} // namespace Korvi::Save::Nrbf::Bench
