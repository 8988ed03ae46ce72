#pragma once

#include "platform/engine/Failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The application's files: those it keeps on the device and those packaged with it.
namespace Device::Storage {

struct WriteError : Engine::Failure {
    WriteError(const QString& path, int errorNumber);
    bool isDiskFull;
};

/// Whether a write also has to survive a power cut, which costs a wait for the disk.
enum class Flush { No, Yes };

/// The folder for everything the game keeps, without a trailing slash.
QString PersistentDataPath();

/// The whole file; none when it cannot be read.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file in one step: whenever the process dies, the old content or the new is there. Missing
/// folders are made, readable by the user only. Throws WriteError.
void WriteAtomically(const QString& path, const QByteArray& content, Flush flush = Flush::No);

/// Empties the persistent-data folder. A link is removed, never followed.
void RemovePersistentData();

/// The path of a file under resources/, such as "Flags/en-US.svg".
QString PackagedPath(const QString& name);

/// While sealed, files and preferences are not written: writes are dropped without a failure.
void SetSealed(bool sealed);
bool IsSealed();

} // namespace Device::Storage
