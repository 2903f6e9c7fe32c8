// bench [NAME...]: measures the application on the built installation, and prints a line "name value" for each figure.
// Some figures are taken in a child process of this program, started as `bench --child NAME`.

#include "bench/Bench.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>

#include <cstdio>

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(QList<double> samples)
{
    std::ranges::sort(samples);
    return samples.value(samples.size() / 2);
}

int main(int argc, char *argv[])
try {
    prepareTestProcess();
    const QGuiApplication application(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.value(0) == "--child")
        return runBenchChild(wanted.mid(1));
    for (const Measure *measure : std::as_const(Measure::all())) {
        if (wanted.isEmpty() || wanted.contains(measure->name))
            std::printf("%s %s\n", qPrintable(measure->name), qPrintable(QString::number(measure->take(), 'f', 2)));
    }
    return 0;
} catch (const std::runtime_error &error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
