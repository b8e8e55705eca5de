// The main window's start-up, close and help, and what its other files share: the binding of
// the options, the menu items and the board's geometry. The handlers by concern are in
// MainPlay.cpp, MainOpponent.cpp, MainPicture.cpp, MainOptions.cpp and MainFiles.cpp.
#include "app/Main.h"

#include <cstdio>
#include <stdexcept>

#include "app/CommandTable.h"
#include "app/help/HelpTopics.h"
#include "app/startup/CommandLine.h"
#include "draw/BoardPictureSize.h"
#include "view/FacePictures.h"

namespace quintrix {

// Form is deduced as const TFormMain when CurrentSettings calls this and as plain TFormMain from
// the constructor, so one body serves both directions; the visitor alone decides which side is
// assigned. An option left out here is neither loaded at start-up nor saved at close.
template <class Form, class Options, class Visit>
void TFormMain::BindOptions(Form& form, Options& settings, Visit visit) {
    visit(settings.WhiteColor, form.Colors.WhiteColor);
    visit(settings.BlackColor, form.Colors.BlackColor);
    visit(settings.GridColor, form.Colors.GridColor);
    visit(settings.BoardColor, form.Colors.BoardColor);
    visit(settings.WinMarksColor, form.Colors.WinMarksColor);
    visit(settings.WhoStarts, form.Game.WhoStarts);
    visit(settings.MarkLastStone, form.MarkLastStone);
    // The two options that live as check marks until the window closes.
    visit(settings.HumanizeStones, form.humanizeStones_->Checked);
    visit(settings.ComputerDelay, form.computersDelay_->Checked);
    visit(settings.EscAction, form.EscAction);
    visit(settings.GridSize, form.Game.GridSize);
    visit(settings.ShowMoveList, form.ShowMoveList);
    visit(settings.ShowMoveNumbers, form.ShowMoveNumbers);
    visit(settings.ShowCoordinates, form.ShowCoordinates);
    visit(settings.OpponentProgram, form.Opponent.Program);
    visit(settings.TurnTime, form.Opponent.TurnTime);
    visit(settings.LastOpponentProgram, form.LastOpponentProgram);
    visit(settings.ThinkingWindow, form.ThinkingWindow);
}

TFormMain::TFormMain(Platform& platform, RandomSource& random, UserFolders folders,
                     const Settings& settings, std::vector<std::string> params)
    : platform_(platform),
      random_(random),
      folders_(std::move(folders)),
      params_(std::move(params)),
      board_(BoardPictureWidth, BoardPictureHeight),
      smilieNormal_(SmilieNormalPicture()),
      smilieWin_(SmilieWinPicture()),
      smilieLoose_(SmilieLoosePicture()) {
    // The order matters: Item finds only what BuildMenu has put into menu_, and BindOptions
    // dereferences both item pointers to reach their Checked flags.
    BuildMenu(menu_, *this);
    computersDelay_ = &Item("Computersdelay1");
    humanizeStones_ = &Item("Humanizestones1");

    BindOptions(*this, settings, [](const auto& setting, auto& option) { option = setting; });

    const CommandLine line = ParseCommandLine(params_);
    for (const std::string& problem : line.Problems)
        std::fprintf(stderr, "quintrix: %s\n", problem.c_str());
    // From here on params_ holds at most one entry, the game file, which FormShow opens in place
    // of starting a new game.
    params_.clear();
    if (line.GameFile) params_.push_back(*line.GameFile);
    // Copied only after BindOptions has filled Opponent. The command line changes RunOpponent
    // alone, while CurrentSettings reads Opponent, so a program or turn time given there is not
    // written to the settings file. Each overrides separately: a turn time without a program
    // applies to the saved program.
    RunOpponent = Opponent;
    if (line.Opponent) RunOpponent.Program = *line.Opponent;
    if (line.TurnTime) RunOpponent.TurnTime = *line.TurnTime;
}

TFormMain::~TFormMain() = default;

// A name that is not in the menu throws instead of returning null, so a mismatch with the command
// table shows up at the call, for the two items above already during construction.
MenuItem& TFormMain::Item(const std::string& name) {
    MenuItem* item = menu_.Find(name);
    if (!item) throw std::logic_error("no menu item " + name);
    return *item;
}

// Computed anew on each call from the picture's present size and Game.GridSize, so a value kept
// across a change of grid size is out of date.
BoardGeometry TFormMain::Geometry() const {
    return BoardGeometry{board_.Picture().Width(), board_.Picture().Height(), Game.GridSize};
}

Settings TFormMain::CurrentSettings() const {
    Settings settings;
    BindOptions(*this, settings, [](auto& setting, const auto& option) { setting = option; });
    return settings;
}

// ---- Start-up, close ----

void TFormMain::FormCreate() {
    // No game runs until FormShow starts or opens one.
    Game.GameRunning = false;
    Game.AutoplayOn = false;
    NormalizeSmilie();
    ClearGrid();
    // Off, the window is exactly as without the list: it is not even told.
    if (ShowMoveList) platform_.ShowMoveList(true);
    if (ShowCoordinates) ShowBoardMargin();
}

void TFormMain::FormShow() {
    if (!params_.empty())
        GameReadFromFile(params_.front());
    else
        StartGame();
    // Comes last because an opened game can bring another grid size, which changes the crossing
    // under the pointer.
    TellPointerCrossing();
}

void TFormMain::FormClose() {
    // A TryNextSize step still queued then finds its trial gone and returns without starting
    // another program.
    sizeTrial_.reset();
    tester_.reset();
    opponent_.reset();
    // Must come before CurrentSettings, which copies ThinkingWindow. Without a place from the
    // platform, the one loaded at start-up or stored since is saved again.
    if (const auto place = platform_.ThinkingWindowPlace()) {
        ThinkingWindow.Placed = true;
        ThinkingWindow.Left = place->Left;
        ThinkingWindow.Top = place->Top;
        ThinkingWindow.Width = place->Width;
        ThinkingWindow.Height = place->Height;
    }
    // A failed write is only reported; the close goes on.
    if (const auto error = SaveSettings(folders_.SettingsFile(), CurrentSettings()))
        AppException("Unable to write to " + error->File.string());
}

void TFormMain::AppException(const std::string& message) {
    platform_.MessageDlg(message + "\n" + "You should report this as a bug!", MsgType::Error, MbOk,
                         "");
}

// Saves nothing itself: the options are written in FormClose.
void TFormMain::Exit1Click() {
    platform_.CloseMainWindow();
}

void TFormMain::_NotYetImplemented() {
    platform_.MessageDlg("Not implemented in this version.", MsgType::Plain, MbOk, "");
}

// ---- Help ----

void TFormMain::Contents1Click() {
    platform_.ShowHelpTopic(HelpContentsTopic);
}
void TFormMain::Rulesofthegame1Click() {
    platform_.ShowHelpTopic(HelpRulesTopic);
}
void TFormMain::Howtoplay1Click() {
    platform_.ShowHelpTopic(HelpHowToPlayTopic);
}

void TFormMain::License1Click() {
    if (!FormLicense) FormLicense = std::make_unique<TFormLicense>();
    FormLicense->ShowModal(platform_);
}

void TFormMain::About1Click() {
    if (!FormAboutBox) FormAboutBox = std::make_unique<TFormAboutBox>();
    FormAboutBox->ShowModal(platform_);
}

}  // namespace quintrix
