/*
 * Builds the places and messages of the program's failures. An ErrorPlace comes from one of the
 * static makers and is refined by copies (inWindow, describedAs). An AppError keeps a reason and
 * at most one place, joins them into the message, and keeps a UTF-8 copy of that message for
 * what(), rebuilt after each change. shownText quotes bad input so that control characters cannot
 * break the line the box shows, and the error kinds build their fixed or quoted reasons from it
 * and from the file descriptions.
 */
#include "common/errors.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

ErrorPlace ErrorPlace::described(QString text)
{
    ErrorPlace place;
    place.text = std::move(text);
    return place;
}

ErrorPlace ErrorPlace::field(QString objectName)
{
    ErrorPlace place;
    place.control = std::move(objectName);
    return place;
}

ErrorPlace ErrorPlace::cell(QString objectName, int column, int row)
{
    // Built from field so the control is set the same way; a cell differs only by its column and
    // row, which stay -1 in every other place.
    ErrorPlace place = field(std::move(objectName));
    place.column = column;
    place.row = row;
    return place;
}

ErrorPlace ErrorPlace::inWindow(QString windowName) const
{
    // Works on a copy of *this, so the place it is called on keeps its old window; describedAs
    // below does the same with the text.
    ErrorPlace place = *this;
    place.window = std::move(windowName);
    return place;
}

ErrorPlace ErrorPlace::describedAs(QString description) const
{
    ErrorPlace place = *this;
    place.text = std::move(description);
    return place;
}

AppError::AppError(QString reason) : m_reason(std::move(reason))
{
    // what() returns m_utf8, so it must be filled here before the error can be thrown.
    refreshWhat();
}

QString AppError::message() const
{
    // Without a description the message is the bare reason; with "Файл «a.rri», строка 3" and
    // "Read beyond end of file" it is those two lines, the place first.
    return m_place.text.isEmpty() ? m_reason : m_place.text + u'\n' + m_reason;
}

void AppError::setPlace(const ErrorPlace& place)
{
    // The first non-empty place stays: atPlace sets the place while the error unwinds, the
    // innermost call first, so places added by outer calls are ignored; an empty place never
    // counts as set.
    if (!m_place.isEmpty() || place.isEmpty())
        return;
    m_place = place;
    refreshWhat();
}

void AppError::describePlace(const QString& text)
{
    // Overwrites any earlier description even when a place is set, and leaves the control as it
    // was.
    m_place.text = text;
    refreshWhat();
}

void AppError::refreshWhat()
{
    // Each change to the reason or the place ends here, or what() would go on returning the old
    // message.
    m_utf8 = message().toStdString();
}

QString filePlace(const QString& path)
{
    return u"Файл «"_s + path + u'»';
}

QString fileLinePlace(const QString& path, qint64 line)
{
    return filePlace(path) + u", строка "_s + QString::number(line);
}

namespace
{
bool breaksTheLine(QChar c)
{
    // Control characters include NUL, tab, CR and LF; the format characters and the line and
    // paragraph separators are invisible, or break the line, as well.
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}
} // namespace

QString shownText(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        QString piece = c;
        if (breaksTheLine(c))
            piece =
                c.unicode() < 0x100
                    ? u"\\x"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0')
                    : u"\\u"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        // The limit counts escaped pieces, so a quote holds at most 100 characters before "…", and
        // a piece that would cross the limit is dropped whole, which keeps an escape from being
        // cut in two.
        if (shown.size() + piece.size() > ShownTextLength)
            return shown + u'…';
        shown += piece;
    }
    return shown;
}

// Concatenation rather than arg(): the text itself may hold "%1".
EConvertError EConvertError::notFloat(const QString& text)
{
    return EConvertError(u"'"_s + shownText(text) + u"' is not a valid floating point value"_s);
}

EConvertError EConvertError::notInteger(const QString& text)
{
    return EConvertError(u"'"_s + shownText(text) + u"' is not a valid integer value"_s);
}

EConvertError EConvertError::notBoolean(const QString& text)
{
    return EConvertError(u"'"_s + shownText(text) + u"' is not a valid boolean value"_s);
}

EZeroDivide::EZeroDivide() : AppError(u"Floating point division by zero"_s) {}

EOverflow::EOverflow() : AppError(u"Floating point overflow"_s) {}

EInvalidOp::EInvalidOp() : AppError(u"Invalid floating point operation"_s) {}

EOutOfRange::EOutOfRange(int least, int most, const QString& text)
    : AppError(u"Значение должно лежать в пределах от "_s + QString::number(least) + u" до "_s +
               QString::number(most) + u": "_s + shownText(text))
{
}

ENegativeValue::ENegativeValue(const QString& text)
    : AppError(u"Значение не может быть отрицательным: "_s + shownText(text))
{
}

EReadError::EReadError() : AppError(u"Read beyond end of file"_s) {}

EFileError EFileError::cannotSave(const QString& path, const QString& reason)
{
    return EFileError(u"Не удалось сохранить файл «"_s + path + u"»: "_s + reason);
}

EFileError EFileError::cannotOpen(const QString& path, const QString& reason)
{
    return EFileError(u"Не удалось открыть файл «"_s + path + u"»: "_s + reason);
}

EFileError EFileError::cannotRead(const QString& path, const QString& reason)
{
    return EFileError(u"Не удалось прочитать файл «"_s + path + u"»: "_s + reason);
}
