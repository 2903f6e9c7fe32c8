#pragma once

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <map>

/// A database under construction. The same rows in the same order always give the same file.
class Database
{
public:
    using Values = QMap<QString, QVariant>; ///< by column name

    explicit Database(const QString &schemaFile);

    void insert(const QString &table, const Values &values);
    /// Ends the work, and gives the contents of the file.
    QByteArray finish();

private:
    void execute(const QString &statement);
    void check(bool succeeded, const QSqlQuery &query) const;

    QString m_schemaFile;
    QTemporaryDir m_folder;
    std::map<QString, QSqlQuery> m_prepared; ///< by statement
};

/// The text without accents, in lower case, so that "Évora" is listed among the other E's.
QString sortKey(const QString &name);
