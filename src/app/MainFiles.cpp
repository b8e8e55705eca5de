// The main window's files: opening and saving games, and the file association.
#include <variant>

#include "app/Announcements.h"
#include "app/Main.h"
#include "app/help/HelpTopics.h"
#include "storage/Association.h"
#include "storage/GameFile.h"

namespace quintrix {

// ---- Saved games ----

void TFormMain::Open1Click() {
    if (const auto fileName = platform_.OpenFileName()) GameReadFromFile(*fileName);
}

void TFormMain::SaveAs1Click() {
    if (const auto choice = platform_.SaveFileName()) {
        const bool asRecord = SavesGomocupRecord(choice->Name, choice->GomocupRecord);
        GomocupPlayers players;
        if (UseOpponent()) players.Computer = opponent_->Name();
        if (!WriteGameFile(choice->Name, asRecord, Game, platform_.GetTickCount(), players))
            platform_.MessageDlg(SaveErrorMessage(choice->Name), MsgType::Error, MbOk, "");
    }
    UpdateStatusLine();
}

void TFormMain::GameReadFromFile(const std::string& fileName) {
    // The whole file is checked before the game changes, so a refused one changes nothing.
    const auto read = ReadGameFile(fileName);
    if (const auto* refusal = std::get_if<GameFileRefusal>(&read)) {
        platform_.MessageDlg(refusal->Message, MsgType::Error, MbOk, "");
        return;
    }
    const OpenedGame& opened = std::get<OpenedGame>(read);
    const std::uint16_t oldSize = Game.GridSize;
    ForgetReview();
    ApplySavedGame(Game, opened.Game, platform_.GetTickCount());
    PointerAfterNewSize(oldSize);
    PrepareOpponent();
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
    UpdateMoveList();
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(LoadedGameAnnouncement(Game));
    platform_.SetTimerEnabled(true);
    // A decided game ends again below before the clock has ticked: show its time now, not the
    // previous game's.
    Timer1Timer();
    if (opened.EndedMessage) {
        // A record that ended on a refused move, or went on after its first five: the game is
        // over where it ended, with that five marked.
        platform_.SetTimerEnabled(false);
        Game.GameRunning = false;
        if (opened.Five) {
            LastResult = *opened.Five;
            ShowResult(*opened.Five);
        }
        platform_.MessageDlg(*opened.EndedMessage,
                             opened.Five ? MsgType::Information : MsgType::Warning, MbOk, "");
        return;
    }
    CheckForGameOver();
}

// ---- The file association ----

void TFormMain::RegisterQTXExtension1Click() {
    if (platform_.MessageDlg("Do you want to register QTX file extension?", MsgType::Confirmation,
                             MbYes | MbNo | MbHelp, HelpTopicOf(10)) != MsgButton::Yes)
        return;
    if (const auto failed = WriteAssociation(folders_, platform_.OwnExecutablePath())) {
        AppException("Unable to write to " + failed->string());
        return;
    }
    for (const auto& command : DesktopUpdateCommands(folders_))
        platform_.RunDesktopTool(command);
}

}  // namespace quintrix
