/*
 * Converts program texts to and from GBK, cleans file name parts, and writes files through a
 * QTemporaryFile that is then renamed. writeFileAtomically first clears old leftovers with
 * removeStaleTemporaries. readTextFile reads through readWholeFile and decodeGbkOrUtf8.
 */
#include "store/text_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace pickora {

QByteArray encodeGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    // Without a GBK codec the text is written as UTF-8, which the reader still takes back because
    // it tries UTF-8 first.
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

QString decodeGbkOrUtf8(const QByteArray& bytes)
{
    // UTF-8 is tried first; bytes that are plain ASCII decode the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder gbk("GBK");
    // Without a GBK codec the UTF-8 result, with its replacement characters, is returned.
    return gbk.isValid() ? QString(gbk.decode(bytes)) : asUtf8;
}

QString fileNamePart(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringView(u"/\\:*?\"<>|").contains(c))
            name += c;
    // Dropping separators may join dots into a new "..": repeat until none is left.
    while (name.contains(u".."))
        name.replace(u".."_s, QString());
    // Leading and trailing dots and spaces are stripped: " .name. " becomes "name".
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

int removeStaleTemporaries(const QString& folder, const QString& infix)
{
    // Only files untouched for at least 60 seconds count as stale.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        // Compared as text: a wildcard filter would read "[" in a player's file name.
        const QString name = file.fileName();
        const qsizetype at = name.lastIndexOf(infix);
        // An infix at position 0 has no target name before it, and -1 means the infix is absent;
        // both are skipped.
        if (at <= 0)
            continue;
        const QString rest = name.mid(at + infix.size());
        // The rest must be exactly six characters, or six followed by "-journal";
        // "a.txt.pickora-save-Ab12Cd" passes, while "a.txt.pickora-save-old" is left alone.
        if (rest.size() != 6 && rest != rest.left(6) + u"-journal"_s)
            continue;
        if (file.lastModified().toUTC() > before)
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(path);
    const QString infix = QString::fromUtf16(kSaveInfix);
    // Leftovers of killed saves in the target's folder are cleared before every save.
    removeStaleTemporaries(target.absolutePath(), infix);
    // QTemporaryFile replaces XXXXXX with six characters, which yields the names
    // removeStaleTemporaries matches.
    QTemporaryFile file(target.absoluteFilePath() + infix + u"XXXXXX"_s);
    const auto fail = [&](const QString& why) {
        if (error)
            *error = u"无法写入文件：%1\n%2"_s.arg(path, why);
        return false;
    };
    // A short write or a failed flush counts as failure; on every early return the temporary is
    // removed when `file` goes out of scope.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    file.close();
    // The permissions a newly created file gets, not QTemporaryFile's owner-only ones.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // rename() replaces an existing target in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Auto-removal is turned off only after the rename succeeded, since the temporary name then no
    // longer exists.
    file.setAutoRemove(false);
    return true;
}

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // `error` may be null when the caller wants no message.
        if (error)
            *error = u"无法打开文件：%1\n%2"_s.arg(path, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool readTextFile(const QString& path, std::string* text, QString* error)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, error))
        return false;
    *text = decodeGbkOrUtf8(bytes).toStdString();
    return true;
}

} // namespace pickora
