// A main window running against the scripted platform, with helpers to set up positions.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "app/Main.h"
#include "support/PlayMoves.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "view/Geometry.h"

namespace quintrix {

class FormTest : public testing::Test {
public:
    ScriptedPlatform Platform;
    ScriptedRandom Random;
    TempFolder Folder;
    std::unique_ptr<TFormMain> Form;

    void Create(const Settings& settings = Settings{}) {
        Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), settings);
        Form->FormCreate();
    }
    void SetUp() override { Create(); }

    GameRecord& Game() { return Form->Game; }

    // The picture pixel of board point (x, y).
    std::pair<int, int> PixelOf(int x, int y) const {
        return {RoundPixel(x * Form->StepX()), RoundPixel(y * Form->StepY())};
    }

    // A left click at picture pixel (x, y).
    void ClickPixel(int x, int y) {
        Form->BoardMouseDown(x, y);
        Form->BoardClick();
    }
    void ClickPoint(int x, int y) {
        auto [px, py] = PixelOf(x, y);
        ClickPixel(px, py);
    }

    // Puts the given moves on the board as moves 1, 2, ... of a running game (odd moves get code
    // 1), leaving the next move to whoever has it.
    void Play(std::initializer_list<MoveCode> moves) { PlayMoves(Game(), moves); }

    int Stones() const {
        int n = 0;
        for (auto c : Form->Game.BoardCells.Cells)
            n += c != 0;
        return n;
    }
    // A refused file leaves the game exactly as it was, running, with its clock, and repaints
    // nothing; the caller took `before` and `repaints` just before opening the file.
    void ExpectGameAsBefore(const GameRecord& before, int repaints) {
        EXPECT_EQ(Game().GridSize, before.GridSize);
        EXPECT_EQ(Game().WhoStarts, before.WhoStarts);
        EXPECT_EQ(Game().BoardCells, before.BoardCells);
        EXPECT_EQ(Game().MoveList, before.MoveList);
        EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
        EXPECT_EQ(Game().HighestMoveNumber, before.HighestMoveNumber);
        EXPECT_EQ(Game().MaxUndos, before.MaxUndos);
        EXPECT_EQ(Game().StartTick, before.StartTick);
        EXPECT_EQ(Game().MoveTicks, before.MoveTicks);
        EXPECT_TRUE(Game().GameRunning);
        EXPECT_TRUE(Platform.TimerEnabled);
        EXPECT_EQ(Platform.Repaints, repaints) << "the board is not repainted";
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : Platform.Messages)
            texts.push_back(m.Text);
        return texts;
    }
};

}  // namespace quintrix
