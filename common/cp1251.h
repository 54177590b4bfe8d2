#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Code page 1251 at the file boundaries. Characters the code page lacks become "?".
QByteArray toCp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);

// The characters of text that the code page lacks (a surrogate pair whole), each once, in the
// order they first stand in; empty when every character has its byte.
QStringList charactersOutsideCp1251(const QString& text);

// The byte of c in the code page; false when the code page lacks c.
bool cp1251Byte(QChar c, char& byte);
