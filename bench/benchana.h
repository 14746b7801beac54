#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

// The main of a benchmark file: an application on the offscreen platform
// (with `verilenPlatform`, the one QT_QPA_PLATFORM names when it names one),
// `hazirla` run before the benchmarks, outside their timing, and `birak`
// after them, while the application still stands.
inline int benchAna(int argc, char** argv, const std::function<void()>& hazirla,
                    const std::function<void()>& birak, bool verilenPlatform = false) {
    if (!verilenPlatform || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    hazirla();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    birak();
    return 0;
}
