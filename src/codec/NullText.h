#pragma once

#include <QString>

// The diary and the phone book keep no empty line for an empty field: they
// write "(null)" in its place.
namespace codec {

inline const QString NullText = QStringLiteral("(null)");

// The field as the file holds it.
inline const QString &OrNull(const QString &field)
{
    return field.isEmpty() ? NullText : field;
}

} // namespace codec
