// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks: one program, Google Benchmark's own options. The windows
// live on the offscreen platform unless QT_QPA_PLATFORM says otherwise, and
// the program works in a temporary directory holding copies of the shipped
// data files (its settings file is written there too).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The offscreen platform says this on every fixed-size window it shows.
void bezHlaseniPlatformy(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(bezHlaseniPlatformy);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mervik");

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    const QDir data(QStringLiteral(MERVIK_DATA_DIR));
    for (const QString& f : data.entryList(QDir::Files)) QFile::copy(data.filePath(f), dir.filePath(f));
    QDir::setCurrent(dir.path());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
