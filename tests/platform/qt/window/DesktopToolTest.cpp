// The desktop's tools started from the window: the window goes on while a tool works.
#include <QElapsedTimer>
#include <filesystem>

#include "platform/qt/QtTestSupport.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

using DesktopTool = QtWindowTest;

// Symptom: Register waited in the window's thread for the desktop's database tools, so the window
// neither painted nor answered until they ended. The tool here waits for a file that only the
// window's own timer writes; it tells whether it saw it before it gave up.
TEST_F(DesktopTool, WindowGoesOnWhileTheToolWorks) {
    TempFolder folder;
    const std::filesystem::path go = folder.Path() / "go";
    const std::filesystem::path said = folder.Path() / "said";
    const std::filesystem::path tool = folder.Path() / "slow tool";
    WriteBytes(tool,
               "#!/bin/sh\n"
               "for i in $(seq 100); do\n"
               "    if [ -e \"$1\" ]; then echo saw the window go on > \"$2.part\"; break; fi\n"
               "    sleep 0.1\n"
               "done\n"
               "[ -e \"$2.part\" ] || echo gave up waiting > \"$2.part\"\n"
               "mv \"$2.part\" \"$2\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);

    bool ticked = false;
    QTimer::singleShot(0, [&] {
        ticked = true;
        WriteBytes(go, "");
    });
    platform_->RunDesktopTool({tool.string(), go.string(), said.string()});
    // The tool is still waiting for the timer, which runs only once the event loop does.
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(said) && waited.elapsed() < 20000)
        QTest::qWait(20);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(ReadBytes(said), "saw the window go on\n");
}

TEST_F(DesktopTool, AToolThatIsNotInstalledIsSkipped) {
    platform_->RunDesktopTool({"quintrix-no-such-tool", "argument"});
    platform_->RunDesktopTool({});
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace

}  // namespace quintrix
