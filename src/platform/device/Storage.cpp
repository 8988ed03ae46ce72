/*
 * Reads whole files and replaces them by way of a draft beside the target. A write makes the
 * missing folders, fills the draft, optionally flushes it, and renames it over the target. System
 * error numbers are passed up as plain values and become a WriteError only at the end. One
 * process-wide flag turns writes into no-ops.
 */
#include "platform/device/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Device::Storage {
namespace {

bool isSealed = false;

void MakePrivateFolder(const QString& path)
{
    // The recursion ends at the nearest folder that exists; the missing ones are then made from
    // the top down.
    if (QFileInfo::exists(path)) return;
    MakePrivateFolder(QFileInfo(path).absolutePath());
    mkdir(QFile::encodeName(path), S_IRWXU);
}

bool WriteAll(int file, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const ssize_t written = write(file, content.data(), size_t(content.size()));
        // An interrupted write is simply tried again. A short one goes on with the rest: if 4 of
        // 10 bytes were taken, 6 remain.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.sliced(written);
    }
    return true;
}

/// Gives 0, or the number of the error.
int WriteFile(const QByteArray& path, const QByteArray& content, Flush flush)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return errno;
    const bool isWritten = WriteAll(file, content) && (flush == Flush::No || fdatasync(file) == 0);
    // The error number is taken before close, which may overwrite it.
    const int error = isWritten ? 0 : errno;
    return close(file) == 0 || error != 0 ? error : errno;
}

} // namespace

WriteError::WriteError(const QString& path, int errorNumber)
    : Failure(QString("Cannot write %1: %2").arg(path, qt_error_string(errorNumber))),
      isDiskFull(errorNumber == ENOSPC || errorNumber == EDQUOT)
{
}

QString PersistentDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillory";
}

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

// Not QSaveFile: it always waits for the disk, which a chapter's hundreds of pictures cannot afford, and it
// does not tell a full disk from other failures.
void WriteAtomically(const QString& path, const QByteArray& content, Flush flush)
{
    if (isSealed) return;
    MakePrivateFolder(QFileInfo(path).absolutePath());

    const QByteArray target = QFile::encodeName(path);
    // The draft lies in the target's own folder, because a rename replaces a file in one step only
    // within one file system.
    const QByteArray draft = target + ".tmp";
    int error = WriteFile(draft, content, flush);
    if (error == 0 && std::rename(draft, target) != 0) error = errno;
    if (error == 0) return;

    unlink(draft);
    throw WriteError(path, error);
}

void RemovePersistentData()
{
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : QDir(PersistentDataPath()).entryInfoList(everything)) {
        // A link to a folder also counts as a folder here, so links are sent to the plain removal.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

QString PackagedPath(const QString& name)
{
    return ":/packaged/" + name;
}

void SetSealed(bool sealed)
{
    isSealed = sealed;
}

bool IsSealed()
{
    return isSealed;
}

} // namespace Device::Storage
