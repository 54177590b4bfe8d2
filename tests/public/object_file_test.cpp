/*
 * Tests the object file: 28 records (ObjectRecords) of ObjectRecordSize bytes each, 280 bytes in
 * all. Each record is an 80-bit extended value written by encodeExtended and read back by
 * decodeExtended, and encodeObject and decodeObject map the records to StoredObject fields in a
 * fixed order. The helpers build files of zero records with one record replaced, and errorOf turns
 * the AppError thrown by decodeObject into its message. The tests cover exact encodings, which
 * sizes load under which layout, half-to-even rounding of whole numbers, checks on each record's
 * value, and writing and reading, where a refused or failed save leaves the existing file and
 * folder as they were.
 */
#include "common/errors.h"
#include "public/building_record.h"
#include "public/extended80.h"
#include "public/object_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace
{

using limits = std::numeric_limits<long double>;

QByteArray bytesOf(long double value)
{
    const Extended80 bytes = encodeExtended(value);
    // Keeps the first ObjectRecordSize bytes of the encoding as one record.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), ObjectRecordSize);
}

long double valueOf(const QByteArray& bytes)
{
    // Reads only the first value.size() bytes, so the input must be at least that long, because
    // at() requires a valid index.
    Extended80 value{};
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = static_cast<std::uint8_t>(bytes.at(static_cast<qsizetype>(i)));
    return decodeExtended(value);
}

// A full file of zeros with record `number` (from 1) holding value.
QByteArray withRecord(int number, long double value)
{
    // Record number n starts at byte (n - 1) * ObjectRecordSize; for example, record 2 starts at
    // byte 10 when records are 10 bytes long.
    QByteArray bytes = bytesOf(0.0L).repeated(ObjectRecords);
    return bytes.replace((number - 1) * ObjectRecordSize, ObjectRecordSize, bytesOf(value));
}

// The field that a record of a whole number or of people becomes.
long double fieldOf(const StoredObject& object, int record)
{
    // Record 24 falls under default, and so does any record not listed, which gives Nneev.
    switch (record) {
    case 15:
        return object.NomScen;
    case 16:
        return object.SystemItems[0];
    case 21:
        return object.FClass;
    case 22:
        return object.ReservedInt;
    case 23:
        return object.Ne;
    default:
        return object.Nneev;
    }
}

const QString Path = u"/home/user/obj.rro"_s;

QString errorOf(const QByteArray& bytes)
{
    // Returns an empty string when the file loads. Exceptions other than AppError pass through to
    // the test.
    try {
        decodeObject(bytes, Path);
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

QString atRecord(int record, const QString& reason)
{
    // Load errors name the file and the record, then give the reason on the next line.
    return u"Файл «/home/user/obj.rro», запись "_s + QString::number(record) + u'\n' + reason;
}

} // namespace

TEST(Extended80, BytesAndEveryKindOfValue)
{
    const std::pair<long double, const char*> known[] = {
        {0.0L, "00000000000000000000"},  {1.0L, "0000000000000080ff3f"},
        {0.04L, "0ad7a3703d0ad7a3fa3f"}, {0.9L, "66666666666666e6fe3f"},
        {0.8L, "cdccccccccccccccfe3f"},  {-2.5L, "00000000000000a000c0"},
        {-0.0L, "00000000000000000080"},
    };
    // Each known encoding is checked both ways, and the sign is checked too, because -0.0 compares
    // equal to 0.0.
    for (const auto& [value, hex] : known) {
        EXPECT_EQ(bytesOf(value).toHex(), QByteArray(hex)) << hex;
        EXPECT_EQ(valueOf(QByteArray::fromHex(hex)), value) << hex;
        EXPECT_EQ(std::signbit(valueOf(QByteArray::fromHex(hex))), std::signbit(value)) << hex;
    }
    // Extremes round-trip exactly; min() / 3 is below the smallest normal value, so a denormal is
    // covered too.
    for (long double value :
         {limits::min(), limits::denorm_min(), limits::max(), -limits::max(), limits::min() / 3.0L,
          limits::infinity(), -limits::infinity(), 123456789.123456789L})
        EXPECT_EQ(valueOf(bytesOf(value)), value) << static_cast<double>(value);
    // NaN never compares equal, so it is checked with isnan.
    EXPECT_TRUE(std::isnan(valueOf(bytesOf(limits::quiet_NaN()))));
    // Patterns no arithmetic writes still read as a value.
    EXPECT_EQ(valueOf(QByteArray::fromHex("00000000000000400040")), 1.0L); // unnormal
    EXPECT_EQ(valueOf(QByteArray::fromHex("00000000000000800000")), limits::min());
    EXPECT_TRUE(std::isnan(valueOf(QByteArray::fromHex("0000000000000000ff7f"))));
}

TEST(ObjectFile, LayoutsBySize)
{
    const QString beyond = u"Read beyond end of file"_s;
    const QString tooLong =
        u"Файл «/home/user/obj.rro»\nФайл длиннее 280 байт: это не файл объекта программы"_s;
    const std::pair<int, QString> cases[] = {
        {0, atRecord(1, beyond)},
        {199, atRecord(20, beyond)},
        {200, {}},
        {209, {}},
        {210, atRecord(22, beyond)},
        {215, atRecord(22, beyond)},
        {279, atRecord(28, beyond)},
        {280, {}},
        {281, tooLong},
        {5000, tooLong},
    };
    for (const auto& [size, error] : cases) {
        // leftJustified with truncation pads with zeros or cuts, giving exactly `size` bytes.
        const QByteArray bytes = withRecord(1, 0.0L).leftJustified(size, '\0', true);
        // 199 bytes hold 19 whole records, so record 20 is the first one cut short. 200 to 209
        // bytes load the older 20-record layout; 210 to 279 need all 28 records and fail at the
        // first incomplete one (22 for 210 and 215, 28 for 279).
        EXPECT_EQ(errorOf(bytes), error) << size << " bytes";
        if (error.isEmpty()) {
            EXPECT_EQ(decodeObject(bytes, Path).olderLayout, size < 210) << size << " bytes";
        }
    }
    // Another kind of file: lines of text, 480 bytes of them.
    EXPECT_EQ(errorOf(QByteArray("0,0116\r\n").repeated(60)), tooLong);
    EXPECT_EQ(errorOf(QByteArray("0,0116\r\n").repeated(35)),
              atRecord(1, u"Запись не содержит конечного числа"_s));
}

TEST(ObjectFile, RecordsInTheirOrder)
{
    StoredObject object;
    // Records 1 to 14 get 0.5, 1.5 and so on up to 13.5, so any misplaced parameter shows up by
    // its value.
    for (std::size_t i = 0; i < object.Par.size(); ++i)
        object.Par.at(i) = 0.5L + static_cast<long double>(i);
    object.NomScen = -7;
    object.SystemItems = {0, 1, 2, 1};
    object.FireRoomAr = 40.0L;
    object.FClass = 7;
    object.ReservedInt = 123;
    object.Ne = 250.0L;
    object.Nneev = 3.0L;
    // The conditions fill records 25 to 28 as 1 or 0, as the last four entries of the array below
    // expect.
    object.Conditions = {true, false, false, true};
    const long double records[ObjectRecords] = {
        0.5L, 1.5L, 2.5L, 3.5L, 4.5L, 5.5L, 6.5L, 7.5L, 8.5L, 9.5L, 10.5L, 11.5L, 12.5L, 13.5L,
        -7,   0,    1,    2,    1,    40,   7,    123,  250,  3,    1,     0,     0,     1};

    const QByteArray bytes = encodeObject(object);
    ASSERT_EQ(bytes.size(), 280);
    for (int i = 0; i < ObjectRecords; ++i)
        EXPECT_EQ(valueOf(bytes.mid(i * ObjectRecordSize, ObjectRecordSize)), records[i])
            << "record " << i + 1;
    const StoredObject back = decodeObject(bytes, Path);
    // Decoding and encoding again must give the same bytes, so every field survives the round
    // trip.
    EXPECT_EQ(encodeObject(back), bytes);
    EXPECT_EQ(back.Conditions, object.Conditions);
}

TEST(ObjectFile, WholeNumbersRoundHalfToEvenWithinTheirRange)
{
    const QString invalid = u"Invalid floating point operation"_s;
    struct Case {
        int record;
        long double value;
        long double read; // as the decoded field holds it
        QString error;
    };
    // Halves round to the even neighbour: 10.5 gives 10, 11.5 gives 12, and -2.5 gives -2.
    // 2147483647.5 rounds up to 2147483648, which is past the int range and refused, while
    // 2147483647.4 gives the maximum.
    const Case cases[] = {
        {23, 10.5L, 10.0L, {}},
        {23, 11.5L, 12.0L, {}},
        {24, 0.5L, 0.0L, {}},
        {15, 2.5L, 2.0L, {}},
        {22, -2.5L, -2.0L, {}},
        {15, 2147483647.4L, 2147483647.0L, {}},
        {22, -2147483648.0L, -2147483648.0L, {}},
        {15, 2147483647.5L, 0, atRecord(15, invalid)},
        {22, -2147483649.0L, 0, atRecord(22, invalid)},
    };
    for (const Case& c : cases) {
        const QString what = u"record %1 = %2"_s.arg(c.record).arg(static_cast<double>(c.value));
        EXPECT_EQ(errorOf(withRecord(c.record, c.value)), c.error) << what.toStdString();
        if (c.error.isEmpty()) {
            EXPECT_EQ(fieldOf(decodeObject(withRecord(c.record, c.value), Path), c.record), c.read)
                << what.toStdString();
        }
    }
}

TEST(ObjectFile, RecordsHoldOnlyWhatTheProgramWrites)
{
    // With ',' as the separator the messages print a value such as -0.5 as "-0,5".
    ScopedDecimalSeparator comma(u',');
    const QString notFinite = u"Запись не содержит конечного числа"_s;
    const QString item = u"Номер пункта должен быть целым числом от 0 до 2, а не "_s;
    const QString fireClass = u"Класс должен быть целым числом от 0 до 7, а не "_s;
    const QString mark = u"Отметка должна быть 0 или 1, а не "_s;
    const QString negative = u"Значение не может быть отрицательным: "_s;
    const QByteArray zero = bytesOf(0.0L).repeated(ObjectRecords);
    // A record of the given bytes in a full file of zeros.
    auto withBytes = [&zero](int record, const char* hex) {
        return QByteArray(zero).replace((record - 1) * ObjectRecordSize, ObjectRecordSize,
                                        QByteArray::fromHex(hex));
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString error; // empty: the file loads
    };
    // Non-finite values are refused in every record, reserved record 1 included. Denormals load,
    // and so does -0.0 where negatives are refused. Record 1 is not checked for sign. A 200-byte
    // file is read without record 21, and a file cut at 150 bytes reports its bad record 2 before
    // its missing records.
    const Case cases[] = {
        {"NaN fire frequency", withRecord(2, limits::quiet_NaN()), atRecord(2, notFinite)},
        {"infinite reserved value", withRecord(1, limits::infinity()), atRecord(1, notFinite)},
        {"NaN area", withRecord(20, limits::quiet_NaN()), atRecord(20, notFinite)},
        {"unnormal", withBytes(14, "00000000000000400040"), atRecord(14, notFinite)},
        {"pseudo-denormal", withBytes(3, "00000000000000800000"), atRecord(3, notFinite)},
        {"denormal", withRecord(3, limits::denorm_min()), {}},
        {"largest value", withRecord(2, limits::max()), {}},
        {"negative hours", withRecord(5, -1.0L), atRecord(5, negative + u"-1"_s)},
        {"negative crowd time", withRecord(11, -0.5L), atRecord(11, negative + u"-0,5"_s)},
        {"negative zero time", withRecord(8, -0.0L), {}},
        {"negative area", withRecord(20, -50.0L), atRecord(20, negative + u"-50"_s)},
        {"negative people", withRecord(23, -3.0L), atRecord(23, negative + u"-3"_s)},
        {"negative people not evacuated", withRecord(24, -0.5L),
         atRecord(24, negative + u"-0,5"_s)},
        {"negative fire frequency", withRecord(2, -0.5L), atRecord(2, negative + u"-0,5"_s)},
        {"no fire frequency", withRecord(2, 0.0L), {}},
        {"negative reserved value", withRecord(1, -1.0L), {}},
        {"last item", withRecord(19, 2.0L), {}},
        {"item past the last", withRecord(16, 3.0L), atRecord(16, item + u"3"_s)},
        {"no item", withRecord(19, -1.0L), atRecord(19, item + u"-1"_s)},
        {"half an item", withRecord(17, 0.5L), atRecord(17, item + u"0,5"_s)},
        {"last class", withRecord(21, 7.0L), {}},
        {"class -3", withRecord(21, -3.0L), atRecord(21, fireClass + u"-3"_s)},
        {"class past Ф5", withRecord(21, 8.0L), atRecord(21, fireClass + u"8"_s)},
        {"class between two", withRecord(21, 3.5L), atRecord(21, fireClass + u"3,5"_s)},
        {"huge class", withRecord(21, 2147483648.0L), atRecord(21, fireClass + u"2147483648"_s)},
        {"ticked", withRecord(25, 1.0L), {}},
        {"two ticks", withRecord(25, 2.0L), atRecord(25, mark + u"2"_s)},
        {"half a tick", withRecord(28, 0.5L), atRecord(28, mark + u"0,5"_s)},
        {"the older layout reads no class", withRecord(21, -3.0L).left(200), {}},
        {"a cut file stops at a bad record first", withRecord(2, -limits::infinity()).left(150),
         atRecord(2, notFinite)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.bytes), c.error) << c.what;
}

TEST(ObjectFile, FilesWrittenWholeOrNotAtAllAndReadOnly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"object.rro"_s);
    StoredObject object;
    object.FireRoomAr = 1.5L;
    writeObjectFile(target, object);
    QFile file(target);
    // Opening read-only is enough for readObject.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)); // the reader never needs more
    EXPECT_EQ(readObject(file, target).FireRoomAr, 1.5L);

    // Unwritable by their shape (the tests may run as root): a parent that is a file, a folder
    // at the target's name. Neither changes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.rro"_s));
    // The first path has a file as its parent folder; the second names an existing folder.
    for (const QString& path : {target + u"/object.rro"_s, dir.filePath(u"folder.rro"_s)}) {
        try {
            writeObjectFile(path, StoredObject());
            ADD_FAILURE() << "written: " << path.toStdString();
        } catch (const EFileError& e) {
            // The message names the path first and gives the reason after the colon.
            EXPECT_TRUE(e.message().startsWith(u"Не удалось сохранить файл «"_s + path + u"»: "_s))
                << e.message().toStdString();
        }
    }
    // A full disk fails the save while the 280 bytes still sit in Qt's buffer.
    {
        // A limit of 100 bytes is below the 280 a save writes, so the write fails.
        ScopedFileSizeLimit full(100);
        EXPECT_THROW(writeObjectFile(target, StoredObject()), EFileError);
    }
    // Neither failed save changed the file written first, and no other file, hidden ones included,
    // was left in the folder.
    EXPECT_EQ(readObjectFile(target).FireRoomAr, 1.5L);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"object.rro"_s});
    EXPECT_TRUE(QFileInfo(dir.filePath(u"folder.rro"_s)).isDir());
    EXPECT_THROW(readObjectFile(dir.filePath(u"missing.rro"_s)), EFileError);
}

// A save decodes what it would write and refuses, before it touches the file, whatever the load
// would refuse, with the load's reason after the record it stands in.
TEST(ObjectFile, SaveRefusesWhatTheLoadRefuses)
{
    ScopedDecimalSeparator comma(u',');
    QTemporaryDir dir;
    const QString old = dir.filePath(u"old.rro"_s);
    // Content that no load would accept, so any write over it would show.
    writeFile(old, "old");
    const QString notFinite = u"Запись не содержит конечного числа"_s;
    struct Case {
        const char* what;
        std::function<void(StoredObject&)> put;
        int record;
        QString reason;
    };
    const Case cases[] = {
        {"NaN people", [](StoredObject& o) { o.Ne = limits::quiet_NaN(); }, 23, notFinite},
        {"protection item -5", [](StoredObject& o) { o.SystemItems.at(1) = -5; }, 17,
         u"Номер пункта должен быть целым числом от 0 до 2, а не -5"_s},
        {"class 9", [](StoredObject& o) { o.FClass = 9; }, 21,
         u"Класс должен быть целым числом от 0 до 7, а не 9"_s},
        {"infinite area", [](StoredObject& o) { o.FireRoomAr = limits::infinity(); }, 20,
         notFinite},
        {"negative evacuation start time", [](StoredObject& o) { o.Par[ParSlot::Tne] = -0.5L; }, 9,
         u"Значение не может быть отрицательным: -0,5"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredObject object;
        c.put(object);
        try {
            writeObjectFile(old, object);
            ADD_FAILURE() << "written";
        } catch (const EUnloadableObject& error) {
            // Save errors name the record and say that the program would not open such a file,
            // then give the load's reason on the next line.
            EXPECT_EQ(error.message(), u"Файл объекта, запись "_s + QString::number(c.record) +
                                           u": такого файла программа не открывает\n"_s + c.reason);
        }
        // Each refusal leaves the old bytes in place and adds no file beside them.
        EXPECT_TRUE(fileContents(old) == "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"old.rro"_s});
    }
}

// A file that opens but fails while it is read says so, apart from one that does not open.
TEST(ObjectFile, ReadFailureIsNotAnOpenFailure)
{
    try {
        readObjectFile(u"/proc/self/mem"_s); // opens; reading its first page fails
        ADD_FAILURE() << "read";
    } catch (const EFileError& error) {
        // The message speaks of reading, which tells this failure apart from one where the file
        // would not open.
        EXPECT_TRUE(error.message().startsWith(u"Не удалось прочитать файл «/proc/self/mem»: "_s))
            << error.message().toStdString();
    }
}
