#pragma once

// The pictures the program ships, all drawn here in code, looked up by name as a resource file
// would be (names are case-insensitive). Each call draws the picture anew; callers keep it.

#include <QImage>
#include <QStringList>
#include <QStringView>

// The picture of that name, or a null image when there is none.
QImage BuiltinPicture(QStringView name);

QStringList BuiltinPictureNames();
