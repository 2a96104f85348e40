#pragma once

#include <QString>

#include "codec/FileIO.h"

namespace platform {

// Makes the folder and its parents where they are missing. No failure when
// `folder` is a folder now; else why not, about `folder`.
[[nodiscard]] codec::FileError MakeFolder(const QString &folder);

} // namespace platform
