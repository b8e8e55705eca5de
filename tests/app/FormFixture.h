// A main window running against the scripted platform, with helpers to set up positions.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "app/Main.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "view/Geometry.h"

namespace quintrix {

class FormTest : public testing::Test {
public:
    ScriptedPlatform platform;
    ScriptedRandom random;
    TempFolder folder;
    std::unique_ptr<TFormMain> form;

    void Create(const Settings& settings = Settings{}) {
        form = std::make_unique<TFormMain>(platform, random, folder.Folders(), settings);
        form->FormCreate();
    }
    void SetUp() override { Create(); }

    GameRecord& game() { return form->game; }

    // The picture pixel of board point (x, y).
    std::pair<int, int> PixelOf(int x, int y) const {
        return {RoundPixel(x * form->stepX()), RoundPixel(y * form->stepY())};
    }

    // A left click at picture pixel (x, y).
    void ClickPixel(int x, int y) {
        form->BoardMouseDown(x, y);
        form->BoardClick();
    }
    void ClickPoint(int x, int y) {
        auto [px, py] = PixelOf(x, y);
        ClickPixel(px, py);
    }

    // Puts the given moves on the board as moves 1, 2, ... of a running game (odd moves get code
    // 1), leaving the next move to whoever has it.
    void Play(std::initializer_list<MoveCode> moves) {
        for (MoveCode code : moves) {
            RecordMove(game(), code, CellOfMove(game().MoveNumber));
            ++game().MoveNumber;
            AzurirajSteviloPotez(game());
        }
    }

    int Stones() const {
        int n = 0;
        for (auto c : form->game.BoardCells.cells)
            n += c != 0;
        return n;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages)
            texts.push_back(m.text);
        return texts;
    }
};

}  // namespace quintrix
