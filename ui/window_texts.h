// SPDX-License-Identifier: MIT
// The message boxes' buttons as the window writes them.
#pragma once

#include "core/texts.h"

#include <QString>

namespace zivoka::ui::texts {

// The message boxes' buttons and the text question's, as the logic names them.
inline const QString kYes = QString::fromUtf8(zivoka::texts::kYes);
inline const QString kNo = QString::fromUtf8(zivoka::texts::kNo);
inline const QString kOk = QString::fromUtf8(zivoka::texts::kOk);
inline const QString kCancel = QString::fromUtf8(zivoka::texts::kCancel);

}  // namespace zivoka::ui::texts
