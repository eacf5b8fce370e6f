#include "cli/file_names.h"

#include "platform/printable.h"

#include <sys/stat.h>

namespace {

constexpr char16_t kEscapedByte = 0xDC00; // + the byte, 0x80 to 0xFF

} // namespace

QString ArgumentText(const char *bytes)
{
    const std::string_view raw(bytes);
    QString text;
    for (std::size_t at = 0; at < raw.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(raw, at, code);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(raw[at])));
            ++at;
        } else {
            text += QString::fromUcs4(&code, 1);
            at += length;
        }
    }
    return text;
}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentText(argv[i]);
    return arguments;
}

std::string FileNameBytes(const QString &argument)
{
    // Valid UTF-8 never decodes to a lone surrogate, so these stand only for
    // the escaped bytes.
    std::string bytes;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar ch = argument[i];
        const bool paired = ch.isHighSurrogate() && i + 1 < argument.size() && argument[i + 1].isLowSurrogate();
        if (paired) {
            bytes += argument.mid(i, 2).toStdString();
            ++i;
        } else if (ch.unicode() >= kEscapedByte + 0x80 && ch.unicode() <= kEscapedByte + 0xFF) {
            bytes += static_cast<char>(ch.unicode() - kEscapedByte);
        } else {
            bytes += QString(ch).toStdString();
        }
    }
    return bytes;
}

QString PrintableArgument(const QString &text)
{
    return QString::fromStdString(PrintableText(FileNameBytes(text)));
}

namespace {

bool IsFolderBytes(const std::string &name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool IsFolder(const QString &argument) { return IsFolderBytes(FileNameBytes(argument)); }

bool FolderExists(const QString &argument)
{
    const std::string name = FileNameBytes(argument);
    const std::size_t slash = name.rfind('/');
    return IsFolderBytes(slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash));
}
