// The main window: the owner of the one game, and of every operation on the game and the board.
// It coordinates; the rules, the computer player and the drawing live in their own modules, and
// everything it asks of the windowing system goes through Platform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/Dlgabout.h"
#include "app/dialogs/Dlggrids.h"
#include "app/dialogs/License.h"
#include "app/opponent/OpponentProgram.h"
#include "app/opponent/SizeTrial.h"
#include "draw/Bitmap.h"
#include "game/GameRecord.h"
#include "game/OptionCodes.h"
#include "game/OptionDefaults.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "host/ThinkingLog.h"
#include "platform/Menu.h"
#include "platform/Platform.h"
#include "storage/Settings.h"
#include "storage/UserFolders.h"
#include "storage/engines/EnginePackage.h"
#include "view/BoardDrawing.h"
#include "view/BoardScene.h"
#include "view/Colors.h"
#include "view/CoordinateFrame.h"
#include "view/Geometry.h"

namespace quintrix {

class TFormMain : public FormEvents {
public:
    static constexpr std::uint16_t ComputerDelayMs = 1500;
    // How long an opponent program thinks before the player is told that it does.
    static constexpr std::uint32_t ThinkingNoticeMs = 1000;

    // `folders` is where the user's files live; `params` are the command-line parameters after
    // the program's name.
    TFormMain(Platform& platform, RandomSource& random, UserFolders folders,
              const Settings& settings, std::vector<std::string> params = {});
    ~TFormMain() override;

    // Prepares the window before it is first shown.
    void FormCreate();

    // Window events.
    void FormShow() override;
    void FormClose() override;
    void BoardMouseDown(int x, int y) override;
    void BoardMouseMove(int x, int y) override;
    void BoardClick() override;
    void ButtonStartGameClick() override;
    void Timer1Timer() override;
    void AppIdle() override;
    void AppException(const std::string& message) override;
    // What a screen reader reads of the board.
    int AccessibleGridSize() override { return Game.GridSize; }
    std::string AccessibleCellName(int x, int y) override;
    std::string AccessibleColumnName(int x) override;
    std::string AccessibleRowName(int y) override;
    // A row of the move list was chosen: the position after that move is shown.
    void MoveListRowChosen(int row) override;

    // Game menu.
    void New1Click();
    void Hint1Click();
    void Autoplay1Click();
    void Open1Click();
    void SaveAs1Click();
    void Exit1Click();
    void Escape1Click();
    // Game ▸ Review: stepping through the moves, and playing on from the move shown.
    void Firstmove1Click();
    void Previousmove1Click();
    void Nextmove1Click();
    void Lastmove1Click();
    void Playfromhere1Click();
    // Edit menu.
    void Undomove1Click();
    void Redomove1Click();
    void Copy1Click();
    // The hidden Moves menu: keyboard play.
    void Left1Click() { MoveCursor(-1, 0); }
    void Right1Click() { MoveCursor(1, 0); }
    void Up1Click() { MoveCursor(0, -1); }
    void Down1Click() { MoveCursor(0, 1); }
    void LeftUp1Click() { MoveCursor(-1, -1); }
    void RightUp1Click() { MoveCursor(1, -1); }
    void LeftDown1Click() { MoveCursor(-1, 1); }
    void RightDown1Click() { MoveCursor(1, 1); }
    void Placestone1Click();
    // Options menu.
    // The skill items other than Master: says the skill is not in this version.
    void _NotYetImplemented();
    void Gridsize1Click();
    void Original1Click() { SetGridSize(OriginalGridSize); }
    void Largest1Click() { SetGridSize(LargestGridSize); }
    void Medium1Click() { SetGridSize(MediumGridSize); }
    void Smallest1Click() { SetGridSize(SmallestGridSize); }
    void Custom1Click();
    void Whostarts1Click();
    void Human1Click();
    void Computer1Click();
    void Opponentprogram1Click();
    void Opponentsthinking1Click();
    void Interface1Click();
    void Computersdelay1Click();
    void Marklaststone1Click();
    void Humanizestones1Click();
    void Movelist1Click();
    void BangtheBoard1Click();
    void Straightenstones1Click();
    void Showmovenumbers1Click();
    void Showcoordinates1Click();
    void Default1Click();
    void Gridlines1Click();
    void Blackstones1Click();
    void Whitestones1Click();
    void Winnersmarks1Click();
    void Board1Click();
    // The hidden "Lines width..." item does nothing: the grid always has a one-pixel pen.
    void Lineswidth1Click() {}
    void WhatEsckeydoes1Click();
    void Exits1Click() { EscAction = EscExits; }
    void Minimizes1Click() { EscAction = EscMinimizes; }
    void Nothing1Click() { EscAction = EscDoesNothing; }
    void RegisterQTXExtension1Click();
    // Help menu.
    void Contents1Click();
    void Rulesofthegame1Click();
    void Howtoplay1Click();
    void License1Click();
    void About1Click();

    // The number of stones shown on the board: the game's own, or fewer while the player steps
    // back through the moves.
    int ShownMoves() const { return shownMoves_ < 0 ? Game.MoveNumber - 1 : shownMoves_; }
    // An earlier position than the game's is shown: the board takes no stone meanwhile.
    bool Reviewing() const { return shownMoves_ >= 0; }

    // The opponent program's answers.
    void OpponentMoved(int x, int y);
    // A line of what the program tells of its thinking, as it printed it.
    void OpponentThought(std::string_view line);
    void OpponentFailed(const std::string& why);

    // Operations on the game.
    void StartGame();
    bool CheckForGameOver();
    void MarkWinner(std::int16_t WinX, std::int16_t WinY, std::int16_t WinDX, std::int16_t WinDY);
    // MarkWinner's picture and words without its question: the face, the five crossed out, the
    // result told; also for a record opened finished at its first five.
    void ShowResult(const WinResult& five);
    bool IsGameOver(std::int16_t& WinX, std::int16_t& WinY, std::int16_t& WinDX,
                    std::int16_t& WinDY);
    // Znak ('sign'): the cell code of the human's and of the computer's stones, 1 or 2.
    std::uint8_t ZnakHuman() const;
    std::uint8_t ZnakComputer() const;
    // 'Update the move count': raises HighestMoveNumber to MoveNumber when it is below.
    void AzurirajSteviloPotez();
    void BusyWait(std::uint16_t milliseconds);
    void GameReadFromFile(const std::string& fileName);

    // Operations on the board picture and the status line.
    void ClearGrid();
    void PaintGrid();
    void BoardRepaint(bool Refresh);
    // 'Showing stones': draws the stone of move K, with its ring when Mark is set.
    void PrikazKamnov(const MoveArray& Moves, std::uint16_t K, bool Refresh, bool Mark);
    // Smilie: the face button's face; this puts the normal faces back on it.
    void NormalizeSmilie();
    void UpdateStatusLine();
    void MoveCursor(std::int16_t dX, std::int16_t dY);
    // The mouse pointer in the board's client coordinates (X, Y) and as the crossing it is
    // nearest to in `g` (PX, PY), which may lie off the board.
    struct PointerPlace {
        std::int16_t X, Y, PX, PY;
    };
    PointerPlace PointerNow(const BoardGeometry& g);
    bool OnGrid(int px, int py) const {
        return px >= 1 && px <= Game.GridSize && py >= 1 && py <= Game.GridSize;
    }
    // Puts the mouse pointer on crossing (X, Y) and tells the platform it is there.
    void PutPointerOn(const BoardGeometry& g, int X, int Y);
    // Tells the platform which crossing lies under the mouse pointer, none when it is off the
    // board, so that a screen reader starts from where the arrow keys do.
    void TellPointerCrossing();
    // After the board got a new size (from `oldSize`): the crossing under the mouse pointer on
    // the new board, which Enter plays; a pointer that stood on the old board but lies off the
    // new one goes to the new board's nearest crossing, as an arrow key would take it there.
    void PointerAfterNewSize(std::uint16_t oldSize);
    void PrepareDlgEditNumber();

    // Geometry of the board picture as it stands now.
    Real StepX() const { return Geometry().StepX(); }
    Real StepY() const { return Geometry().StepY(); }
    BoardGeometry Geometry() const;

    // The current options, as the settings file keeps them.
    Settings CurrentSettings() const;

    MainMenu& Menu() { return menu_; }
    MenuItem& Item(const std::string& name);
    const Bitmap& BoardPicture() const { return board_.Picture(); }
    // The picture with its copy at the screen's resolution, as the window shows it.
    BoardSurface& Surface() { return board_; }
    const Bitmap& ImageSmilieNormal() const { return smilieNormal_; }
    const Bitmap& ImageSmilieWin() const { return smilieWin_; }
    // Loose (sic, for 'lose'): the faces shown when the computer wins.
    const Bitmap& ImageSmilieLoose() const { return smilieLoose_; }

    // The game and the program-wide options, open to the tests that check them.
    GameRecord Game;
    BoardColors Colors;
    bool MarkLastStone = DefaultMarkLastStone;
    bool ShowMoveList = false;  // the list of moves beside the board
    // The board's lettering: move numbers on the stones, coordinates around the board.
    bool ShowMoveNumbers = false;
    bool ShowCoordinates = false;
    std::uint8_t EscAction = DefaultEscAction;
    WinResult LastResult;  // what the last IsGameOver reported
    std::unique_ptr<TDlgEditNumber> DlgEditNumber;
    // The About box and the licence window, made at their first use and kept.
    std::unique_ptr<TFormAboutBox> FormAboutBox;
    std::unique_ptr<TFormLicense> FormLicense;
    // The opponent as the settings keep it (an empty program: the built-in player), and the one
    // that plays in this run: the same, unless the command line named another.
    OpponentChoice Opponent;
    OpponentChoice RunOpponent;
    // While the built-in player plays, the program's path last chosen, which the opponent dialog
    // offers again when "Program:" is picked.
    std::string LastOpponentProgram;
    // Where the window of the opponent's thinking stood when it was last shown.
    ThinkingWindowSettings ThinkingWindow;
    // What the opponent programs of this run told of their thinking.
    const ThinkingLog& Thinking() const { return thinking_; }
    // The opponent program's move is awaited: the board takes no stone meanwhile.
    bool OpponentThinking() const { return awaitingOpponent_; }
    // The opponent program of the game under way, if one plays.
    const OpponentProgram* OpponentInPlay() const { return opponent_.get(); }

private:
    // Calls visit(setting, option) for each field of `settings` with the place the window keeps
    // that option while it runs; one list for start-up and close alike.
    template <class Form, class Options, class Visit>
    static void BindOptions(Form& form, Options& settings, Visit visit);

    void SetGridSize(std::uint16_t size);
    // Shows the coordinates around the board, or takes them away, as ShowCoordinates says.
    void ShowBoardMargin();
    void SetWhoStarts(std::uint8_t whoStarts);
    void ColorChange(TColor& colour);
    // The board as the game and the options stand, with the stones of `moves`.
    BoardScene Scene(const MoveArray& moves);
    // Tells a screen reader of the stone of move `k`, just placed.
    void AnnounceStone(int k, bool byAutoplay);
    // Stamps, draws and tells of the stone just recorded as move MoveNumber, and moves on to the
    // next move; autoplay's stones too.
    void PlaceNewStone(bool byAutoplay);
    // The same, then keeps the highest move number: the steps for the computer's opening, the
    // human's stone and the reply.
    void ShowNewStone();
    // The computer's reply to the human's stone: from the opponent program, or from the
    // built-in player at once.
    void ComputerReply();
    // The built-in player's move for the computer, shown as the game shows it.
    void BuiltInReply();
    // The computer's stone just recorded, shown as autoplay shows its moves or, outside it, as
    // the reply to the human's stone.
    void ShowComputerStone();
    // The opponent program plays the computer's side of this game.
    bool UseOpponent() const;
    // A new or opened game: the opponent program, started anew when it failed or another was
    // chosen, is told of it.
    void PrepareOpponent();
    HostPosition PositionOfGame() const;
    // Undo while the opponent program thinks: the player's stone that awaits its reply.
    void UndoAwaitedStone();
    // The opponent dialog's Test: starts `program` and reports its name, or why it failed; then
    // starts it afresh on each size of SizesToTry and reports which it plays.
    void TestOpponent(const std::string& program,
                      const std::function<void(const std::string&)>& report);
    // Test's next size, from the event loop, once the program before is done with.
    void TryNextSize(std::string program, std::function<void(const std::string&)> report);
    // Starts the program of `choice`, its answers coming to this window.
    // The engine the player picks of a package that holds several, or nothing after saying why
    // none can be picked or when the player cancels.
    std::optional<std::string> PickPackagedEngine(const OpenedPackage& opened);
    std::unique_ptr<OpponentProgram> StartOpponent(const OpponentChoice& choice,
                                                   OpponentProgram::Events events);
    // The program is asked for a move: what was said waits for its reply, and a polite word
    // goes out once it has thought for a while.
    void AwaitOpponent();
    // No reply is awaited any more; what waited is said.
    void StopAwaiting();
    void SayOpponentThinks(unsigned wait);
    // Shows the position after move `shown` (0 = the empty board); the game's own last move
    // returns to play.
    void ShowMove(int shown, bool stepped);
    // Back to the game's own position, its picture as it was, the clock in the status line.
    void LeaveReview();
    // A new or opened game: nothing of the last one is shown or remembered.
    void ForgetReview();
    // The move list, while it is shown, gets the game's moves and the one shown.
    void UpdateMoveList();
    // The window of the opponent's thinking brought up to date, all of it when `restart`; only
    // while it is shown.
    void ShowThinking(bool restart);
    // The same within ThinkingUpdateMs, however many lines arrive meanwhile.
    void ShowThinkingSoon(std::uint32_t ms);
    // The check box of the thinking window: the expected line drawn on the board or not.
    void ThinkingShowLine(bool shown);
    // The marks of the expected line on the board, as the check box and the game stand.
    void ShowLineMarks();
    // The summary of the last move to a screen reader, when its turn has come.
    void SayThinking();
    void CopyThinking();
    void SaveThinking();

    Platform& platform_;
    RandomSource& random_;
    UserFolders folders_;
    std::vector<std::string> params_;
    BoardDrawing board_;
    // The coordinates around the board, shown while ShowCoordinates is on.
    CoordinateFrame frame_{board_};
    Bitmap smilieNormal_;
    Bitmap smilieWin_;
    Bitmap smilieLoose_;
    MainMenu menu_;
    MenuItem* computersDelay_ = nullptr;
    MenuItem* humanizeStones_ = nullptr;
    std::unique_ptr<OpponentProgram> opponent_;
    bool awaitingOpponent_ = false;
    unsigned awaitNumber_ = 0;   // which request for a move the thinking notice belongs to
    bool thinkingSaid_ = false;  // the notice went out for the move awaited
    // Held by the timers given out, which do nothing once this window is gone.
    std::shared_ptr<TFormMain*> self_ = std::make_shared<TFormMain*>(this);
    bool opponentOut_ = false;  // the built-in player has taken over for the rest of the game
    std::unique_ptr<OpponentProgram> tester_;  // the opponent dialog's Test
    int shownMoves_ = -1;  // the stones shown while stepping back; -1: the game's own position
    // The five crossed out at the game's end, drawn again when the player returns to the end.
    std::optional<WinResult> crossedFive_;
    std::string clockText_ = "00:00:00";  // what the clock showed last, while steps are shown
    std::string opponentVersion_;         // the engine package's version opponent_ was started from
    std::shared_ptr<SizeTrial> sizeTrial_;  // Test's board sizes, while it tries them
    ThinkingLog thinking_;
    std::uint64_t thinkingShownTo_ = 0;  // the log's NextIndex when the window last got lines
    bool thinkingDue_ = false;           // an update of the window is on its way
    std::string summarySaid_;            // the summary last given to a screen reader
    std::uint32_t summarySaidAt_ = 0;
    bool summaryEverSaid_ = false;
    bool summaryDue_ = false;           // a summary waits for its turn to be said
    std::vector<LineMark> marksShown_;  // the marks the board shows now
};

}  // namespace quintrix
