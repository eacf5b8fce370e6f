#include "platform/strings.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString NativeName(const std::string &fileName)
{
    return QFile::decodeName(QByteArray::fromStdString(fileName));
}

[[noreturn]] void Fail(const char *action, const std::string &fileName, const QFileDevice &file)
{
    throw EFileError(std::string(action) + " file \"" + fileName + "\". " + file.errorString().toStdString());
}

} // namespace

const std::string &TStrings::Strings(int index) const
{
    static const std::string kEmpty;
    return index >= 0 && index < Count() ? FLines[index] : kEmpty;
}

std::string TStrings::Text() const
{
    std::string text;
    for (const std::string &line : FLines)
        text.append(line).append("\r\n");
    return text;
}

void TStrings::SetText(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    FLines = std::move(lines);
}

void TStrings::LoadFromFile(const std::string &fileName)
{
    QFile file(NativeName(fileName));
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot open", fileName, file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail("Cannot read", fileName, file);
    SetText(bytes.toStdString());
}

void TStrings::SaveToFile(const std::string &fileName) const
{
    // QSaveFile writes a temporary file beside the target and renames it
    // over the target only when everything was written, so a failed save
    // never leaves a truncated file in place of a good one.
    QSaveFile file(NativeName(fileName));
    if (!file.open(QIODevice::WriteOnly))
        Fail("Cannot create", fileName, file);
    // A short write (disk full, file size limit) is not an error by itself;
    // writing the rest then fails with the reason.
    const std::string text = Text();
    qint64 written = 0;
    const qint64 size = static_cast<qint64>(text.size());
    while (written < size) {
        const qint64 n = file.write(text.data() + written, size - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written < size || !file.commit())
        Fail("Cannot write", fileName, file);
}
