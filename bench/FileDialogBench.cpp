// Listing a big folder in the file dialogs: the name-only icon provider over 5,000 records, and
// a real Open dialog showing them, with the time the window's thread spends and the longest
// stretch in which it could not have repainted.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/dialogs/NameOnlyIconProvider.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

constexpr int Records = 5000;

// What a folder of games holds: mostly records of both kinds, with a few notes, pictures and
// files whose names tell nothing.
std::string RecordName(int i) {
    static const char* const Endings[] = {".psq", ".qtx", ".psq", ".qtx", ".txt", ".png", ""};
    return "game" + std::to_string(i) + Endings[i % std::size(Endings)];
}

void FillFolder(const std::filesystem::path& folder) {
    for (int i = 0; i < Records; ++i)
        std::ofstream(folder / RecordName(i));
}

// The provider, timing the calls made from the window's thread.
class TimedIcons : public NameOnlyIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        const Timed timed(*this);
        return NameOnlyIconProvider::icon(info);
    }
    QString type(const QFileInfo& info) const override {
        const Timed timed(*this);
        return NameOnlyIconProvider::type(info);
    }
    using NameOnlyIconProvider::icon;
    mutable double MainThreadMs = 0;
    mutable int MainThreadCalls = 0;

private:
    struct Timed {
        explicit Timed(const TimedIcons& icons) : Icons(icons) { Clock.start(); }
        ~Timed() {
            if (QThread::currentThread() != qApp->thread()) return;
            Icons.MainThreadMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
            ++Icons.MainThreadCalls;
        }
        const TimedIcons& Icons;
        QElapsedTimer Clock;
    };
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every record's icon and type, as a listing asks them; a new provider each time, so the figure
// is that of the first listing in a run.
void BM_NameOnlyIconsFor5000Records(benchmark::State& state) {
    TempFolder folder;
    FillFolder(folder.Path());
    std::vector<QFileInfo> files;
    for (int i = 0; i < Records; ++i)
        files.emplace_back(QString::fromStdString((folder.Path() / RecordName(i)).string()));
    for (auto _ : state) {
        const NameOnlyIconProvider icons;
        for (const QFileInfo& file : files) {
            benchmark::DoNotOptimize(icons.icon(file));
            benchmark::DoNotOptimize(icons.type(file));
        }
    }
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_NameOnlyIconsFor5000Records)->Unit(benchmark::kMillisecond);

// The Open dialog as the game sets it up the first time, opening on a folder of 5,000 records,
// until every row is listed and drawn with its icon. MainThreadMs is the window thread's processor
// time over the listing, ProviderMs and ProviderCalls its part in the icon provider; LongestGapMs
// the longest wait of a 5 ms timer, the longest time the window could not have repainted (a frame
// is 16.7 ms).
void BM_OpenDialogLists5000Records(benchmark::State& state) {
    TempFolder folder;
    FillFolder(folder.Path());
    const QString path = QString::fromStdString(folder.Path().string());
    double mainThreadMs = 0, longestGapMs = 0, wallMs = 0, providerMs = 0, providerCalls = 0;
    for (auto _ : state) {
        // Timed from the moment the game first makes the provider and the dialog, which lists
        // the folder it opens on at once.
        QElapsedTimer sinceTick;
        double gap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gap = std::max(gap, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        const double cpuStart = ThreadCpuMs();
        QElapsedTimer wall;
        wall.start();
        sinceTick.start();
        tick.start(5);
        TimedIcons icons;
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setIconProvider(&icons);
        dialog.setNameFilter("All files (*)");
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setDirectory(path);
        dialog.resize(640, 480);
        dialog.show();
        // Making and showing the dialog is one wait before it appears; the gaps count from there.
        gap = 0;
        sinceTick.restart();
        auto* model = dialog.findChild<QFileSystemModel*>();
        const QModelIndex root = model->index(path);
        while (model->rowCount(root) < Records && wall.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Every row's icon drawn, as scrolling through the listing would.
        for (int row = 0; row < Records; ++row)
            benchmark::DoNotOptimize(model->data(model->index(row, 0, root), Qt::DecorationRole));
        for (auto* view : dialog.findChildren<QAbstractItemView*>())
            if (view->isVisible()) view->grab();
        QApplication::processEvents();
        tick.stop();
        mainThreadMs += ThreadCpuMs() - cpuStart;
        wallMs += static_cast<double>(wall.nsecsElapsed()) / 1e6;
        longestGapMs = std::max(longestGapMs, gap);
        providerMs += icons.MainThreadMs;
        providerCalls += icons.MainThreadCalls;
        if (model->rowCount(root) < Records) state.SkipWithError("the folder was not listed");
        dialog.hide();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["MainThreadMs"] = mainThreadMs / runs;
    state.counters["WallMs"] = wallMs / runs;
    state.counters["LongestGapMs"] = longestGapMs;
    state.counters["ProviderMs"] = providerMs / runs;
    state.counters["ProviderCalls"] = providerCalls / runs;
}
BENCHMARK(BM_OpenDialogLists5000Records)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace quintrix

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The dialog keeps its state in the user's configuration folder: a throwaway one here.
    const quintrix::TempFolder config;
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
