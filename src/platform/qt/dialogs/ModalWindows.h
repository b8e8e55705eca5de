// The program's modal windows over the main window: the message box, the number, opponent and
// colour dialogs, the three about boxes and the file dialogs, each made at its first use and kept,
// and the keyboard handed back to the board when one closes.
#pragma once

#include <QPointer>
#include <QRgb>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogContent.h"
#include "platform/Platform.h"
#include "platform/qt/dialogs/FileDialogs.h"

class QWidget;

namespace quintrix {

class AboutBoxDialog;
class ColorDialog;
class EditNumberDialog;
class LicenseDialog;
class OpponentDialog;
class SlikiceBoxDialog;

class ModalWindows {
public:
    ModalWindows() = default;
    ModalWindows(const ModalWindows&) = delete;
    ModalWindows& operator=(const ModalWindows&) = delete;

    // The window the boxes stand over, and the widget that takes the keyboard when one closes.
    // Destroy this object after `window`: the file dialogs in it use its icons to the end.
    void SetOwner(QWidget* window, QWidget* focus);

    // `news` is what the box says before its text (MessageBox.h).
    MsgButton Message(const QString& caption, const std::string& text, MsgType type,
                      MsgButtons buttons, const std::function<void()>& onHelp, const QString& news);
    bool EditNumber(const std::string& caption, const std::string& prompt, std::string& text);
    bool ChooseOpponent(OpponentContent& state, const OpponentTester& test);
    // A list to pick one of `items` from; its index, or nothing on Cancel.
    std::optional<std::size_t> ChooseItem(const std::string& caption, const std::string& prompt,
                                          const std::vector<std::string>& items);
    bool ChooseColor(QRgb& color);
    std::optional<std::string> OpenFileName();
    std::optional<SaveFileChoice> SaveFileName();
    std::optional<std::string> SaveTextFileName(QWidget* parent);
    void ShowAboutBox(const AboutBoxContent& box, const std::function<void()>& bitBtn1Click);
    void ShowSlikiceBox(const SlikiceBoxContent& box);
    void ShowLicenseBox(const LicenseContent& box);

    // The boxes once made (nullptr before their first use).
    QWidget* AboutBox() const;
    QWidget* SlikiceBox() const;
    QWidget* LicenseBox() const;
    OpponentDialog* OpponentBox() const { return opponentDialog_; }

private:
    QWidget* window_ = nullptr;
    QPointer<QWidget> focus_;
    FileDialogs files_;
    // Owned by the window, as its children.
    EditNumberDialog* editNumber_ = nullptr;
    ColorDialog* colorDialog_ = nullptr;
    OpponentDialog* opponentDialog_ = nullptr;
    AboutBoxDialog* aboutBox_ = nullptr;
    SlikiceBoxDialog* slikiceBox_ = nullptr;
    LicenseDialog* licenseBox_ = nullptr;
};

}  // namespace quintrix
