/*
 * Checks the fire-frequency methods on a TZdanie record. FreqByAreaTable sums, over nine rows of
 * area text, each area times the λ of that row in FreqLambda. FreqByAreaFormula computes a·S^b
 * from record.Areas with a room type's pair from FreqAreaCoefs. FreqByObjectKind gives a fixed
 * value for each kind. The two area methods also set FreqTableMark, FreqCoefA and FreqExpB, each
 * clearing what the other set, so every case checks those fields after the call. Negative areas
 * must come back as ENegativeValue with the typed text and its place, and the last test pins both
 * coefficient tables entry by entry.
 */
#include "common/errors.h"
#include "industrial/fire_frequency.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Nine "0" rows with some of them replaced: {row, text}.
QStringList areaRows(const std::vector<std::pair<int, QString>>& values)
{
    QStringList rows(9, u"0"_s);
    // Rows count from 1 as in the window, so row 1 is index 0; a later pair for the same row
    // replaces an earlier one.
    for (const auto& [row, text] : values)
        rows[row - 1] = text;
    return rows;
}
} // namespace

TEST(FireFrequency, AreaTableCountsEveryPositiveArea)
{
    struct Case {
        QChar separator;
        QStringList rows;
        long double expected;
    };
    // Worked: 1000 in row 1 at λ 2.2e-5 gives 0.022 and 200 in row 9 at 1.5e-5 gives 0.003, so
    // 0.025 in all; 500 in row 3 at 9e-5 gives 0.045, and 12.5 in row 4 at 6e-6 adds 0.000075.
    const std::vector<Case> cases = {
        {u',', areaRows({}), 0.0L},
        {u',', areaRows({{1, u"1000"_s}, {9, u"200"_s}}), 0.025L},
        {u',', areaRows({{3, u"500"_s}}), 0.045L},
        // Either separator under either locale.
        {u',', areaRows({{3, u"500"_s}, {4, u"12.5"_s}}), 0.045075L},
        {u',', areaRows({{3, u"500"_s}, {4, u"12,5"_s}}), 0.045075L},
        {u'.', areaRows({{3, u"500"_s}, {4, u"12,5"_s}}), 0.045075L},
        // Empty and zero rows are left out.
        {u',', areaRows({{3, u"500"_s}, {4, QString()}, {5, u"-0"_s}, {6, u"0,0"_s}}), 0.045L},
        // No building type past the ninth row.
        {u',', areaRows({{3, u"500"_s}}) << u"1000"_s, 0.045L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.join(u'|').toStdString());
        ScopedDecimalSeparator scoped(c.separator);
        TZdanie record;
        // Starting at 5 rather than 0 lets the checks below show that the table method clears the
        // a·S^b coefficients as it sets the table mark.
        record.FreqCoefA = 5.0L;
        record.FreqExpB = 5.0L;
        EXPECT_NEAR(static_cast<double>(FreqByAreaTable(record, c.rows)),
                    static_cast<double>(c.expected), 1e-15);
        EXPECT_EQ(record.FreqTableMark, 1.0L);
        EXPECT_EQ(record.FreqCoefA, 0.0L);
        EXPECT_EQ(record.FreqExpB, 0.0L);
    }
}

TEST(FireFrequency, AreaFormulaAndObjectKind)
{
    ScopedDecimalSeparator comma(u',');
    struct Case {
        QString area;
        int roomType;
        long double expected;
        long double a; // stored exactly: the report compares it with its table
    };
    // Worked: type 7 has a = 0.0084 and b = 0.41, and 1000^0.41 is about 16.98, giving about
    // 0.1427; type 0 gives 0.0011 × 2500.5^0.6, about 0.1203; an area of 1 leaves just a.
    const std::vector<Case> cases = {
        {u"1000"_s, 7, 0.14265L, 0.0084L},
        {u"0"_s, 7, 0.0L, 0.0084L},
        {u"2500,5"_s, 0, 0.1202843L, 0.0011L},
        {u"1"_s, 3, 0.00012L, 0.00012L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.toStdString());
        TZdanie record;
        // Set first so the check below shows the formula method clears it.
        record.FreqTableMark = 1.0L;
        record.Areas = c.area;
        EXPECT_NEAR(static_cast<double>(FreqByAreaFormula(record, c.roomType)),
                    static_cast<double>(c.expected), 5e-6);
        EXPECT_EQ(record.FreqCoefA, c.a);
        EXPECT_EQ(record.FreqExpB, FreqAreaCoefs.at(c.roomType).b);
        EXPECT_EQ(record.FreqTableMark, 0.0L);
    }
    // Object kinds.
    TZdanie record;
    EXPECT_EQ(FreqByObjectKind(record, 0), 0.044L);
    EXPECT_EQ(FreqByObjectKind(record, 1), 0.013L);
}

// A negative area is refused with its text as typed, in its row of the table, never left out of
// the sum nor taken for an invalid operation.
TEST(FireFrequency, NegativeAreasAreRefused)
{
    ScopedDecimalSeparator comma(u',');
    // In the "-0.5" case row 1 is named twice, so the negative text replaces the 1000; "-1e-9"
    // shows that even a tiny negative in exponent form is refused.
    const struct {
        QString text;
        int row; // 0: the single area of the a·S^b method
    } cases[] = {{u"-500"_s, 5}, {u"-0.5"_s, 1}, {u"-1e-9"_s, 9}, {u"-500"_s, 0}, {u"-2,5"_s, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in row " + std::to_string(c.row));
        TZdanie record;
        try {
            if (c.row > 0) {
                FreqByAreaTable(record, areaRows({{1, u"1000"_s}, {c.row, c.text}}));
            } else {
                record.Areas = c.text;
                FreqByAreaFormula(record, 7);
            }
            ADD_FAILURE() << "not refused";
        } catch (const ENegativeValue& error) {
            EXPECT_EQ(error.reason(), u"Значение не может быть отрицательным: "_s + c.text);
            // The table method reports its control and 1-based row; the formula method gives no
            // control and row -1.
            EXPECT_EQ(error.place().control, c.row > 0 ? u"ValueListEditor1"_s : QString());
            EXPECT_EQ(error.place().row, c.row > 0 ? c.row : -1);
        }
    }
}

// The window shows each kind beside the coefficients it stands for: row i of the area table pairs
// with λ_i and item i of the room types with (a_i, b_i).
TEST(FireFrequency, EachKindBesideItsCoefficients)
{
    // Index i here is row i + 1 of the area table, so the order itself is under test.
    const std::pair<QString, long double> buildings[] = {
        {u"Электростанции"_s, 2.2e-5L},
        {u"Склады химической продукции"_s, 1.2e-5L},
        {u"Склады многономенклатурной продукции"_s, 9e-5L},
        {u"Инструментально-механические цеха"_s, 6e-6L},
        {u"Цеха по обработке синтетического каучука и искусственных волокон"_s, 2.7e-5L},
        {u"Литейные и плавильные цеха"_s, 1.9e-5L},
        {u"Цеха по переработке мясных и рыбных продуктов"_s, 1.5e-5L},
        {u"Цеха горячей прокатки металлов"_s, 1.9e-5L},
        {u"Текстильные производства"_s, 1.5e-5L},
    };
    ASSERT_EQ(std::size(buildings), FreqLambda.size());
    for (std::size_t i = 0; i < FreqLambda.size(); ++i) {
        EXPECT_EQ(FreqLambda[i].kind.toString(), buildings[i].first) << i;
        EXPECT_EQ(FreqLambda[i].lambda, buildings[i].second) << i;
    }
    const struct {
        QString roomType;
        long double a, b;
    } rooms[] = {
        {u"Здания пищевой, табачной промышленности"_s, 0.0011L, 0.6L},
        {u"Переработка горючих веществ, химическая промышленность"_s, 0.0069L, 0.46L},
        {u"Размещение электротехнического оборудования"_s, 0.0061L, 0.59L},
        {u"Обслуживание транспортных средств"_s, 0.00012L, 0.86L},
        {u"Текстильная промышленность"_s, 0.0075L, 0.35L},
        {u"Полиграфические предприятия, издательское дело"_s, 0.0007L, 0.91L},
        {u"Административные здания производственных объектов"_s, 0.00006L, 0.9L},
        {u"Другие виды зданий производственных объектов"_s, 0.0084L, 0.41L},
    };
    ASSERT_EQ(std::size(rooms), FreqAreaCoefs.size());
    for (std::size_t i = 0; i < FreqAreaCoefs.size(); ++i) {
        EXPECT_EQ(FreqAreaCoefs[i].roomType.toString(), rooms[i].roomType) << i;
        EXPECT_EQ(FreqAreaCoefs[i].a, rooms[i].a) << i;
        EXPECT_EQ(FreqAreaCoefs[i].b, rooms[i].b) << i;
    }
}
