// What the record of games and the settings do alike with a file of theirs they cannot use: a path
// that names something other than a plain file is never opened, and a damaged file is moved aside
// to a free name beside it, <file>.damaged-<date-time>, with -2, -3 and so on after it when that
// name is taken, so that it is kept, never deleted or written over.
#pragma once

#include <QString>
#include <optional>

// Whether something is there that is not a plain file (a folder, a FIFO, a device): opening a FIFO
// would wait for a writer for good.
bool IsThereButNotPlainFile(const QString& filePath);

// The file moved aside, and the name it has now; nothing when it could not be moved.
std::optional<QString> MoveAside(const QString& filePath);
