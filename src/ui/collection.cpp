#include "ui/collection.h"

#include "platform/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const char *const kFormat = "kelvo-collection";
constexpr int kVersion = 1;

int Digit(TLineState state)
{
    return state == lsUnknown ? 0 : state == lsNone ? 1 : 2;
}

std::optional<TLineState> StateOf(int digit)
{
    switch (digit) {
    case 0: return lsUnknown;
    case 1: return lsNone;
    case 2: return lsLine;
    default: return std::nullopt;
    }
}

} // namespace

std::vector<TCollectionEntry> ReadCollectionIndex(const std::string &folder)
{
    std::vector<TCollectionEntry> entries;
    QFile file(QDir(QString::fromStdString(folder)).filePath("index.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split('\t');
    const qsizetype nameAt = header.indexOf("file"), sizeAt = header.indexOf("size"),
                    circlesAt = header.indexOf("circles"), levelAt = header.indexOf("level");
    if (nameAt < 0 || sizeAt < 0 || circlesAt < 0 || levelAt < 0)
        return entries;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split('\t');
        if (fields.size() <= std::max({nameAt, sizeAt, circlesAt, levelAt}))
            continue;
        TCollectionEntry entry;
        entry.File = fields[nameAt].toStdString();
        const QStringList size = fields[sizeAt].split('x');
        entry.Rows = size.value(0).toInt();
        entry.Cols = size.value(1).toInt();
        entry.Circles = fields[circlesAt].toInt();
        entry.Level = fields[levelAt].toInt();
        if (!entry.File.empty() && entry.Level >= 1 && entry.Level <= 4)
            entries.push_back(entry);
    }
    return entries;
}

std::optional<TCollectionEntry> NextUnsolved(const std::vector<TCollectionEntry> &entries, const std::string &file,
                                             const std::map<std::string, TPlayerRecord> &records)
{
    const auto current = std::find_if(entries.begin(), entries.end(),
                                      [&](const TCollectionEntry &e) { return e.File == file; });
    if (current == entries.end())
        return std::nullopt;
    const size_t start = static_cast<size_t>(current - entries.begin());
    for (size_t step = 1; step <= entries.size(); ++step) {
        const TCollectionEntry &entry = entries[(start + step) % entries.size()];
        const auto record = records.find(entry.File);
        if (entry.Level == current->Level && (record == records.end() || record->second.SolvedOn.empty()))
            return entry;
    }
    return std::nullopt;
}

std::string EncodeLines(const TPuzzle &puzzle)
{
    std::string lines;
    for (int r = 0; r < puzzle.GetRows(); ++r) {
        if (r > 0)
            lines += '/';
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            lines += static_cast<char>('0' + 3 * Digit(cell.GetSide(sdRight)) + Digit(cell.GetSide(sdBottom)));
        }
    }
    return lines;
}

bool DecodeLines(TPuzzle &puzzle, const std::string &lines)
{
    const QStringList rows = QString::fromStdString(lines).split('/');
    if (rows.size() != puzzle.GetRows())
        return false;
    for (const QString &row : rows)
        if (row.size() != puzzle.GetCols() ||
            !std::all_of(row.begin(), row.end(), [](QChar ch) { return ch >= '0' && ch <= '8'; }))
            return false;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const int value = rows[r][c].toLatin1() - '0';
            puzzle.SetEdge(r, c, sdRight, *StateOf(value / 3));
            puzzle.SetEdge(r, c, sdBottom, *StateOf(value % 3));
        }
    return true;
}

TCollectionStore::TCollectionStore(std::string path) : FilePath(std::move(path))
{
    Load();
}

const TPlayerRecord *TCollectionStore::Find(const std::string &file) const
{
    const auto found = Entries.find(file);
    return found == Entries.end() ? nullptr : &found->second;
}

void TCollectionStore::Load()
{
    QFile file(QString::fromStdString(FilePath));
    if (!file.exists())
        return;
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
        LoadNote = QStringLiteral("The record of your collection %1; it was set aside as %2 and a new one begun.")
                       .arg(problem, QFileInfo(aside).fileName())
                       .toStdString();
        return;
    }
    const QJsonObject puzzles = root["puzzles"].toObject();
    for (auto it = puzzles.begin(); it != puzzles.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        TPlayerRecord record{entry["lines"].toString().toStdString(), entry["solved"].toString().toStdString()};
        if (!record.Lines.empty() || !record.SolvedOn.empty())
            Entries[it.key().toStdString()] = record; // an entry that says nothing is skipped alone
    }
}

bool TCollectionStore::Update(const std::string &file, const TPuzzle &puzzle, const std::string &today)
{
    TPlayerRecord record = Entries.count(file) ? Entries[file] : TPlayerRecord{};
    record.Lines = EncodeLines(puzzle);
    if (record.SolvedOn.empty()) {
        TPuzzle copy = puzzle;
        if (copy.GetMode() == pmPlay && copy.IsSolved(false))
            record.SolvedOn = today;
    }
    const auto found = Entries.find(file);
    if (found != Entries.end() && found->second == record)
        return false;
    Entries[file] = record;
    return true;
}

void TCollectionStore::Save() const
{
    QJsonObject puzzles;
    for (const auto &[file, record] : Entries) {
        QJsonObject entry{{"lines", QString::fromStdString(record.Lines)}};
        if (!record.SolvedOn.empty())
            entry["solved"] = QString::fromStdString(record.SolvedOn);
        puzzles[QString::fromStdString(file)] = entry;
    }
    const QJsonObject root{{"format", kFormat}, {"version", kVersion}, {"puzzles", puzzles}};
    QDir().mkpath(QFileInfo(QString::fromStdString(FilePath)).path());
    WriteFileBytes(FilePath, QJsonDocument(root).toJson().toStdString());
}
