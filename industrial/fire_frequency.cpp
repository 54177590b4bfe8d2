/*
 * Computes the object's yearly fire frequency Q by one of three methods: a sum of area times λ
 * over the area table, the a·S^b formula for one area, or a fixed value per object kind. Each
 * method calls setMarkers to record which one produced Q, and JoinAreas packs the area texts into
 * one string.
 */
#include "industrial/fire_frequency.h"

#include "common/errors.h"
#include "common/number_parse.h"
#include "industrial/control_places.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

const std::array<FreqLambdaEntry, 9> FreqLambda = {{
    {u"Электростанции", 2.2e-5L},
    {u"Склады химической продукции", 1.2e-5L},
    {u"Склады многономенклатурной продукции", 9e-5L},
    {u"Инструментально-механические цеха", 6e-6L},
    {u"Цеха по обработке синтетического каучука и искусственных волокон", 2.7e-5L},
    {u"Литейные и плавильные цеха", 1.9e-5L},
    {u"Цеха по переработке мясных и рыбных продуктов", 1.5e-5L},
    {u"Цеха горячей прокатки металлов", 1.9e-5L},
    {u"Текстильные производства", 1.5e-5L},
}};

const std::array<FreqAreaCoef, 8> FreqAreaCoefs = {{
    {u"Здания пищевой, табачной промышленности", 0.0011L, 0.6L},
    {u"Переработка горючих веществ, химическая промышленность", 0.0069L, 0.46L},
    {u"Размещение электротехнического оборудования", 0.0061L, 0.59L},
    {u"Обслуживание транспортных средств", 0.00012L, 0.86L},
    {u"Текстильная промышленность", 0.0075L, 0.35L},
    {u"Полиграфические предприятия, издательское дело", 0.0007L, 0.91L},
    {u"Административные здания производственных объектов", 0.00006L, 0.9L},
    {u"Другие виды зданий производственных объектов", 0.0084L, 0.41L},
}};

namespace
{

constexpr long double ProductionBuildings = 0.044L;
constexpr long double Warehouses = 0.013L;

// The marker pattern tells the methods apart: (1, 0, 0) for the table, (0, a, b) for the formula,
// and all zero for the fixed values.
void setMarkers(TZdanie& record, long double tableMark, long double a, long double b)
{
    record.FreqTableMark = tableMark;
    record.FreqCoefA = a;
    record.FreqExpB = b;
}

} // namespace

// {"12", "", "3.5"} becomes "12;;3.5;", and each step passes through ShortText.
QString JoinAreas(const QStringList& areaTexts)
{
    ShortText joined;
    for (const QString& text : areaTexts)
        joined = joined.text() + text + u';';
    return joined;
}

long double FreqByAreaTable(TZdanie& record, const QStringList& areaTexts)
{
    long double q = 0.0L;
    // A row past the known building types has no λ and counts for nothing.
    const qsizetype rows = std::min<qsizetype>(areaTexts.size(), FreqLambda.size());
    for (qsizetype r = 0; r < rows; ++r) {
        // str2r, not the locale's reader: "12.5" and "12,5" are the same area under any locale.
        const long double area =
            atPlace(form1Cell(u"ValueListEditor1"_s, 1, static_cast<int>(r) + 1), [&] {
                const long double value = str2r(areaTexts.at(r));
                // Only a file or a paste brings one: left out, it would lower Q unseen.
                if (value < 0.0L)
                    throw ENegativeValue(areaTexts.at(r));
                return value;
            });
        // For "100", "0", "50": 100·2.2e-5 + 50·9e-5 = 0.0067, with the zero row skipped.
        if (area > 0.0L)
            q += area * FreqLambda.at(static_cast<size_t>(r)).lambda;
    }
    // This line is reached only when every row parsed, so a throw leaves the markers as they were.
    setMarkers(record, 1.0L, 0.0L, 0.0L);
    return q;
}

long double FreqByAreaFormula(TZdanie& record, int roomType)
{
    // .at throws std::out_of_range for a room type past the table, before any marker changes.
    const FreqAreaCoef coef = FreqAreaCoefs.at(static_cast<size_t>(roomType));
    setMarkers(record, 0.0L, coef.a, coef.b);
    long double s = 0.0L;
    if (!textToFloat(record.Areas, s))
        throw EConvertError::notFloat(record.Areas);
    if (s < 0.0L)
        throw ENegativeValue(record.Areas);
    // exp(b·log S) is S^b, and S = 0 returns early because log 0 is not finite. Room type 0 with S
    // = 1000 gives 0.0011·1000^0.6 ≈ 0.0011·63.1 ≈ 0.069.
    if (s == 0.0L)
        return 0.0L;
    return coef.a * std::exp(coef.b * std::log(s));
}

long double FreqByObjectKind(TZdanie& record, int objectKind)
{
    setMarkers(record, 0.0L, 0.0L, 0.0L);
    // Any kind other than 0 gives the warehouse value.
    return objectKind == 0 ? ProductionBuildings : Warehouses;
}
