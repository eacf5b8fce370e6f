#include "ui/collection.h"

#include "platform/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

const char *const kFormat = "kelvo-collection";
constexpr int kVersion = 1;

} // namespace

std::vector<TCollectionEntry> ReadCollectionIndex(const std::string &folder)
{
    QFile file(QDir(QString::fromStdString(folder)).filePath("index.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseCollectionIndex(file.read(1 << 22).toStdString());
}

TPlayerRecords TCollectionFile::Load(std::string &note)
{
    TPlayerRecords records;
    QFile file(QString::fromStdString(FilePath));
    if (!file.exists())
        return records;
    QString problem;
    QJsonObject root;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot be read";
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 22), &error);
        root = document.object();
        if (error.error != QJsonParseError::NoError || !document.isObject())
            problem = "is damaged";
        else if (root["format"].toString() != kFormat)
            problem = "is not Kelvo's";
        else if (root["version"].toInt() > kVersion)
            problem = "is from a newer Kelvo";
    }
    file.close();
    if (!problem.isEmpty()) {
        const QString aside = QString::fromStdString(FilePath) + ".set-aside-" +
                              QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
        QFile::rename(QString::fromStdString(FilePath), aside);
        note = QStringLiteral("The record of your collection %1; it was set aside as %2 and a new one begun.")
                       .arg(problem, QFileInfo(aside).fileName())
                       .toStdString();
        return records;
    }
    const QJsonObject puzzles = root["puzzles"].toObject();
    for (auto it = puzzles.begin(); it != puzzles.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        TPlayerRecord record;
        record.Lines = entry["lines"].toString().toStdString();
        record.SolvedOn = entry["solved"].toString().toStdString();
        // Times and help came later: a record without them reads as before.
        record.Play = {std::max(entry["seconds"].toInt(), 0), std::max(entry["hints"].toInt(), 0),
                       std::max(entry["reveals"].toInt(), 0), entry["finished"].toBool()};
        if (entry["best"].isDouble() && entry["best"].toInt(-1) >= 0)
            record.BestSeconds = entry["best"].toInt();
        record.Assisted = entry["assisted"].toBool() && !record.SolvedOn.empty();
        if (!record.Lines.empty() || !record.SolvedOn.empty() || record.Play.Seconds > 0)
            records[it.key().toStdString()] = record; // an entry that says nothing is skipped alone
    }
    return records;
}

void TCollectionFile::Save(const TPlayerRecords &records)
{
    QJsonObject puzzles;
    for (const auto &[file, record] : records) {
        QJsonObject entry{{"lines", QString::fromStdString(record.Lines)}};
        if (!record.SolvedOn.empty())
            entry["solved"] = QString::fromStdString(record.SolvedOn);
        const std::pair<const char *, int> counts[] = {
            {"seconds", record.Play.Seconds}, {"hints", record.Play.Hints}, {"reveals", record.Play.Reveals}};
        for (const auto &[name, value] : counts)
            if (value > 0)
                entry[name] = value;
        if (record.Play.Finished)
            entry["finished"] = true;
        if (record.BestSeconds)
            entry["best"] = *record.BestSeconds;
        if (record.Assisted)
            entry["assisted"] = true;
        puzzles[QString::fromStdString(file)] = entry;
    }
    const QJsonObject root{{"format", kFormat}, {"version", kVersion}, {"puzzles", puzzles}};
    QDir().mkpath(QFileInfo(QString::fromStdString(FilePath)).path());
    WriteFileBytes(FilePath, QJsonDocument(root).toJson().toStdString());
}
