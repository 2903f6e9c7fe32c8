#pragma once

#include <QList>
#include <QStringList>

#include <functional>

/// A global of this type adds a figure to those that the bench prints, as "name value".
struct Measure
{
    Measure(QString name, std::function<double()> take)
        : name(std::move(name))
        , take(std::move(take))
    {
        all() << this;
    }

    static QList<const Measure *> &all()
    {
        static QList<const Measure *> measures;
        return measures;
    }

    QString name;
    std::function<double()> take;
};

/// The real time that `work` takes.
double millisecondsOf(const std::function<void()> &work);
double median(QList<double> samples);

/// Takes the figures of one child process; its exit status.
int runBenchChild(const QStringList &arguments);
