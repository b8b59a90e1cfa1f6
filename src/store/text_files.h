#pragma once
// Text files as the program writes and reads them: GBK (the system code page of the Chinese
// texts), read back as UTF-8 when the bytes are valid UTF-8 and as GBK otherwise; written under a
// temporary name and renamed, so a failed write leaves the old file whole.

#include <QByteArray>
#include <QString>

#include <string>

namespace pickora {

QByteArray encodeGbk(const QString& text);
QString decodeGbkOrUtf8(const QByteArray& bytes);

// A part of a file name built from stored text (a lottery's name): path separators, "..",
// control characters and the characters Windows forbids in names are dropped, so the name
// cannot lead out of the folder it is put in.
QString fileNamePart(const QString& text);

// Writes `bytes` to `path` atomically, through a temporary "<path>.pickora-save-XXXXXX" beside it
// that is renamed over the target; on failure returns false and a message for the player. A save
// killed halfway leaves the temporary: the next save to that folder removes it.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

inline constexpr char16_t kSaveInfix[] = u".pickora-save-";

// Removes the leftovers of our killed writes in `folder`: files named "<name>" + `infix` + the six
// characters QTemporaryFile chose (maybe followed by "-journal"), untouched for at least a minute,
// so a write still running elsewhere keeps its file. Returns how many it removed.
int removeStaleTemporaries(const QString& folder, const QString& infix);
// Reads a whole file; on failure returns false and a message for the player.
bool readWholeFile(const QString& path, QByteArray* bytes, QString* error);
// Reads a whole text file (GBK or UTF-8) as UTF-8 for the pure-logic readers; on failure returns
// false and a message for the player.
bool readTextFile(const QString& path, std::string* text, QString* error);

} // namespace pickora
