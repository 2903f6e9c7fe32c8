#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/SoleInstance.h"

#include <QThreadPool>
#include <QVariant>

using Row = QVariantHash; ///< by column name or alias
using Rows = QList<Row>;

/// Runs statements against SQLite files away from the display thread, each on a read-only
/// connection of its own, so a missing file is never created. Answers arrive through the event loop.
class SqlEngine : public QObject, public SoleInstance<SqlEngine>
{
    Q_OBJECT

public:
    struct Statement
    {
        QString file;
        QString sql;
        QVariantHash parameters; ///< by placeholder, such as ":id"
    };
    /// The rows, or none when the statement failed.
    using Reply = Callback<const std::optional<Rows> &>;
    /// A table that the application reads, the columns that it names, and whether it is of use without rows.
    struct Table
    {
        QString name;
        QString columns; ///< as a statement names them, "id, name"
        bool needsRows = false;
    };

    SqlEngine();
    ~SqlEngine() override;

    /// Why the SQLite file cannot be read whole or lacks what expect() named, on the calling thread; the empty
    /// text when it can be used.
    QString problemWith(const QString &file) const;
    /// What a file needs for problemWith() to find none.
    void expect(QList<Table> tables) { m_expected = std::move(tables); }

    /// Virtual so that a test can hold answers back and reorder them.
    virtual void execute(const Statement &statement, const Reply &reply);
    bool isBusy() const { return m_running > 0; }

signals:
    void failed(const QString &file, const QString &cause);

private:
    QThreadPool m_worker;
    int m_running = 0;
    QList<Table> m_expected;
};
